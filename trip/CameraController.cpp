#include "trip/CameraController.h"

using namespace engine;

const FieldList& CameraController::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<CameraController> f(BehaviourFields());
        return f;
    }();
    return table;
}

const FieldTable* CameraController::Fields() const { return &DeclaredFields(); }
