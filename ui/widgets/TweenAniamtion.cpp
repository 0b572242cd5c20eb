#include "ui/widgets/TweenAniamtion.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void TweenAniamtion::Update() {
    if (!(closeTime > time_)) return;
    time_ += engine::Time::DeltaTime();
    if (time_ >= closeTime) gameObject().SetActive(false);
}

const FieldList& TweenAniamtion::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<TweenAniamtion> f(BehaviourFields());
        f.Field("closeTime", &TweenAniamtion::closeTime);
        return f;
    }();
    return table;
}

const FieldTable* TweenAniamtion::Fields() const { return &DeclaredFields(); }
