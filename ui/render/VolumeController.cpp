#include "ui/render/VolumeController.h"

#include "engine/assets/Fields.h"
#include "ui/render/DualKawaseBlurVolume.h"

using namespace engine;

VolumeProfile* VolumeController::profile() const {
    Volume* v = volume.Get();
    return v ? v->Profile().get() : nullptr;
}

void VolumeController::SetBlur(bool b) {
    VolumeProfile* p = profile();
    DualKawaseBlurVolume* blur = nullptr;
    if (p && p->TryGet(blur)) blur->active = b;
}

const FieldList& VolumeController::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<VolumeController> f(BehaviourFields());
        f.Field("volume", &VolumeController::volume);
        return f;
    }();
    return table;
}

const FieldTable* VolumeController::Fields() const { return &DeclaredFields(); }
