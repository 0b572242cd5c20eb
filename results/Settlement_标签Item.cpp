/*
 * Fills one slot and stamps it in. The show builds a single sequence that waits, switches the slot
 * on with its effects, and then lands the picture; a missing image or effect drops only its own
 * part.
 */
#include "results/Settlement_标签Item.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

void Settlement_标签Item::Declare(FieldsOf<Settlement_标签Item>& f) {
    f.Field("底特效", &Settlement_标签Item::底特效);
    f.Field("顶特效", &Settlement_标签Item::顶特效);
    f.Field("img", &Settlement_标签Item::img);
    f.Field("显示img", &Settlement_标签Item::显示img);
    f.Field("cav", &Settlement_标签Item::cav);
}

void Settlement_标签Item::设置标签Sprite(const std::string& sprite) {
    if (Image* i = img.Get()) i->SetSprite(sprite);
    if (Image* i = 显示img.Get()) i->SetSprite(sprite);
}

void Settlement_标签Item::播放显示动画(float delay, const AnimationCurve& curve) {
    show_.Kill();
    Image* shown = 显示img.Get();
    // Hidden until its turn comes, so the row fills slot after slot.
    if (shown) shown->gameObject().SetActive(false);
    Ref<Settlement_标签Item> self(this);
    // Holds a Ref and looks the slot up when the callback fires, as it may be gone after the
    // delay.
    show_ = Tweening::NewSequence(*this).AppendInterval(delay).AppendCallback([self] {
        Settlement_标签Item* item = self.Get();
        if (!item) return;
        item->gameObject().SetActive(true);
        for (Animation* effect : {item->底特效.Get(), item->顶特效.Get()})
            if (effect) {
                effect->Stop();
                effect->Play();
            }
        if (Image* pic = item->显示img.Get()) pic->gameObject().SetActive(true);
    });
    if (!shown) return;
    Transform& t = shown->transform();
    // Taken once: a show replaced midway can leave the picture enlarged, and reading that as its
    // rest size would make the next one start larger still.
    if (!restScale_) restScale_ = t.LocalScale();
    t.SetLocalScale(*restScale_ * kStartScale);
    shown->SetAlpha(0);
    // Joined, so the fade starts with the landing and ends at 0.15 s of its 0.28 s.
    show_.Append(Tweening::DOScale(t, *restScale_, kLandSeconds).SetEase(curve))
        .Join(Tweening::DOFade(*shown, 1, kFadeSeconds));
}
