#pragma once
// The fight's screen effects: the line-about-to-break overlay, the "tired" pop-up and the
// combo counter. The trip controller triggers them (IFishingHUDAnimation); the fishing screen
// hides them all at each trip. A pop-up triggered again before it ends starts over.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "trip/FightWidgets.h"

class FishingHUDAnimation : public engine::WithFields<FishingHUDAnimation, engine::Behaviour>,
                            public IFishingHUDAnimation {
public:
    static constexpr float kBreakingRatio = 0.8f;  // durability used above which the line looks about to break

    FishingHUDAnimation() { SetTypeName("FishingHUDAnimation"); }

    void Init() override;
    void SetImpact(bool) override {}
    void 设置拉线耐久条比例屏幕特效(float ratio) override;
    void 设置屏幕特效Parent(engine::Transform* parent) override;
    engine::Transform* Get屏幕特效Parent() const;
    void SetTired() override;
    void ComboAnimation(int index, int comboNum) override;

    engine::Ref<engine::GameObject> Item0, Item1, Item2;  // Item0: one child per combo step
    engine::Ref<engine::GameObject> tiredObj;
    engine::Ref<engine::GameObject> 拉线屏幕特效普通Obj, 拉线屏幕特效快断了Obj;

    static void Declare(engine::FieldsOf<FishingHUDAnimation>& f);

private:
    engine::Ref<engine::GameObject> 屏幕特效Parent_;
};
