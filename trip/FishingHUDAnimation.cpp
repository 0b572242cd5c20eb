/*
 * Shows and hides the fight's screen effects on objects bound through the declared fields. Init
 * puts them in their hidden starting state, after which the tired and combo pop-ups each run as a
 * timed sequence that ends by hiding its own object. The breaking overlay has no timer and simply
 * follows the last ratio given. Unbound objects are skipped.
 */
#include "trip/FishingHUDAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/Tweening.h"

using namespace engine;

namespace {
void Hide(GameObject* g) {
    if (g) g->SetActive(false);
}
}  // namespace

void FishingHUDAnimation::Init() {
    Hide(Item0.Get());
    Hide(Item1.Get());
    Hide(Item2.Get());
    if (GameObject* tired = tiredObj.Get()) {
        tired->SetActive(false);
        // SetTired activates only the object itself, which would stay invisible under an inactive
        // parent.
        if (Transform* parent = tired->GetTransform().Parent()) parent->gameObject().SetActive(true);
    }
    if (GameObject* combo = Item0.Get()) {
        Transform& t = combo->GetTransform();
        for (int k = 0; k < t.ChildCount(); ++k) t.GetChild(k).gameObject().SetActive(false);
    }
}

void FishingHUDAnimation::设置拉线耐久条比例屏幕特效(float ratio) {
    // NaN reads as "not above": no false alarm from a line without a durability.
    if (GameObject* breaking = 拉线屏幕特效快断了Obj.Get()) breaking->SetActive(ratio > kBreakingRatio);
}

void FishingHUDAnimation::设置屏幕特效Parent(Transform* parent) {
    屏幕特效Parent_ = parent ? &parent->gameObject() : nullptr;
}

Transform* FishingHUDAnimation::Get屏幕特效Parent() const {
    GameObject* g = 屏幕特效Parent_.Get();
    return g ? &g->GetTransform() : nullptr;
}

void FishingHUDAnimation::SetTired() {
    GameObject* tired = tiredObj.Get();
    if (!tired) return;
    using namespace Tweening;
    Transform& t = tired->GetTransform();
    DOKill(t);
    tired->SetActive(true);
    // The scale tween starts from the current scale, so it is zeroed first; the pop-up grows for
    // 0.5 s, holds for 1 s and is hidden at about 1.5 s.
    t.SetLocalScale(Vector3::zero());
    // The callback runs later, when the object may be gone, so it holds a Ref and checks it rather
    // than keeping the raw pointer.
    Ref<GameObject> self(tired);
    NewSequence(*tired)
        .Append(DOScale(t, 1.f, 0.5f).SetEase(Ease::OutBounce))
        .AppendInterval(1.f)
        .AppendCallback([self] {
            if (GameObject* g = self.Get()) g->SetActive(false);
        });
}

void FishingHUDAnimation::ComboAnimation(int index, int comboNum) {
    if (index != 0) return;
    GameObject* combo = Item0.Get();
    if (!combo) return;
    Transform& t = combo->GetTransform();
    // comboNum is a zero-based child index: with 3 children, 0 to 2 are accepted, while 3 is
    // logged and leaves the display as it was.
    if (comboNum < 0 || comboNum >= t.ChildCount()) {
        Log::Warning(Str("FishingHUDAnimation: no combo step ", comboNum, " among ", t.ChildCount()));
        return;
    }
    combo->SetActive(true);
    for (int k = 0; k < t.ChildCount(); ++k) t.GetChild(k).gameObject().SetActive(k == comboNum);
    using namespace Tweening;
    RectTransform& rect = RectTransform::Of(*combo);
    DOKill(rect);
    // The slide starts 183 units right of its resting place at x = 0 and takes 0.5 s; the counter
    // then rests for 0.5 s before hiding.
    rect.SetAnchoredPosition({183, 0});
    Ref<GameObject> self(combo);
    NewSequence(*combo)
        .Append(DOAnchorPosX(rect, 0, 0.5f).SetEase(Ease::OutBounce))
        .AppendInterval(0.5f)
        .AppendCallback([self] {
            if (GameObject* g = self.Get()) g->SetActive(false);
        });
}

void FishingHUDAnimation::Declare(FieldsOf<FishingHUDAnimation>& f) {
    f.Field("Item0", &FishingHUDAnimation::Item0);
    f.Field("Item1", &FishingHUDAnimation::Item1);
    f.Field("Item2", &FishingHUDAnimation::Item2);
    f.Field("tiredObj", &FishingHUDAnimation::tiredObj);
    f.Field("拉线屏幕特效普通Obj", &FishingHUDAnimation::拉线屏幕特效普通Obj);
    f.Field("拉线屏幕特效快断了Obj", &FishingHUDAnimation::拉线屏幕特效快断了Obj);
}
