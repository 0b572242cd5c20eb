#pragma once
// The camera of a fishing ground's scene. Its moves for the cast, the strike, the fight and
// the landing grow here; the trip controller keeps it once the ground has loaded.
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"

class CameraController : public engine::Behaviour {
public:
    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;
};
