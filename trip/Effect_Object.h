#pragma once
// An effect object that destroys itself `timeflow` seconds of game time after it is enabled.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class Effect_Object : public engine::WithFields<Effect_Object, engine::Behaviour> {
public:
    Effect_Object() { SetTypeName("Effect_Object"); }

    float Remain() const { return remain; }

    float timeflow = 0;

    static void Declare(engine::FieldsOf<Effect_Object>& f);

protected:
    void OnEnable() override { remain = timeflow; }
    void Update() override;

private:
    float remain = 0;
};
