/*
 * Turns the values the trip controller hands in into texts, icons, a panel position and popping
 * numbers. Most calls take effect at once, but SetHpPercentage only stores a target in
 * currentPersent, and Update moves the slider towards it frame by frame. Fish hits and skill hits
 * share one path: MakePools makes sure the pools exist, then PopNumber dresses a pooled copy like
 * its template and gives it back when the pop ends. ShowCritDamageBox works without a pool and
 * animates the box that holds its number. Parts missing from the template are skipped.
 */
#include "trip/FishIcon.h"

#include <cmath>
#include <cstdio>

#include "data/EquipInfo.h"
#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/pool/MonoGamePoolObj.h"
#include "trip/FishState.h"
#include "trip/InGameInfo.h"
#include "trip/TripParts.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/NumberSprite.h"

using namespace engine;
using Common::Pool::MonoGamePoolObj;
using Common::Pool::ObjectPool;

namespace {

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
void Show(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

// The longest finite float needs a sign, 39 digits, the point, one decimal and the terminator, 43
// bytes in all, so the buffer cannot cut a number short.
std::string OneDecimal(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
    return buf;
}

// The hooked fish behind a transform the controller hands in.
const IHookedFish* FishOf(const Transform* fish) {
    if (!fish) return nullptr;
    // IHookedFish is an interface beside the component classes, so each component is tried with a
    // cast and the first that implements it is taken.
    for (const auto& c : fish->gameObject().Components())
        if (auto* hooked = dynamic_cast<const IHookedFish*>(c.get())) return hooked;
    return nullptr;
}

}  // namespace

// --- texts -----------------------------------------------------------------------------------

std::string FishIcon::DistanceText(float fishVirtualDist) {
    if (!std::isfinite(fishVirtualDist)) fishVirtualDist = 0;
    // The distance is shown at a tenth of the fish's own units: 125 becomes 12.5, followed by the
    // localized unit.
    return OneDecimal(fishVirtualDist / 10) + LocalizationManager::Instance().GetStrByIdNew(kDistanceTextId);
}

std::string FishIcon::SkillTimeText(float seconds) {
    if (!(seconds > 0)) return "";  // NaN too: nothing rather than a garbled time
    // Infinity ends here too, before it could be printed as a number. 100 gives ∞, while 99.5
    // gives 99.5s.
    if (seconds > 99.99f) return "∞";
    return OneDecimal(seconds) + "s";
}

// --- set-up ----------------------------------------------------------------------------------

void FishIcon::Start() { MakePools(); }

// Called from Start and again before each pooled pop, because a hit may be shown before Start has
// run. A pool that exists is kept; one whose template is missing stays empty and is tried again on
// the next call.
void FishIcon::MakePools() {
    if (!damagePool)
        if (NumberSprite* t = damageTemp.Get()) damagePool = ObjectPool<NumberSprite>::Creat(std::make_shared<MonoGamePoolObj<NumberSprite>>(t));
    if (!critDamagePool)
        if (NumberSprite* t = critDamageTemp.Get())
            critDamagePool = ObjectPool<NumberSprite>::Creat(std::make_shared<MonoGamePoolObj<NumberSprite>>(t));
}

void FishIcon::Init() {
    SetState(FishAnalysisStateType::Normal);
    gameObject().SetActive(false);
    // Only the target goes back to full; the slider itself is not written here and catches up in
    // Update.
    currentPersent = hpSliderMax;
    EquipUtil::SetEquipInfo();
    Show(go_DamageBox.Get(), false);
    Show(go_CritDamageBox.Get(), false);
    if (NumberSprite* t = damageTemp.Get()) t->HideObjListNum();
    if (NumberSprite* t = critDamageTemp.Get()) t->HideObjListNum();
}

// --- what the controller shows ---------------------------------------------------------------

void FishIcon::显示鱼Icon(int kind) {
    // Any other kind leaves the picture as it was, but the panel is still shown.
    const std::string* sprite = kind == 2 ? &鱼王sprite : kind == 1 ? &稀有sprite : kind == 0 ? &普通sprite : nullptr;
    if (sprite)
        if (FishState* icon = fishState_Normal.Get()) icon->设置Sprite(*sprite);
    gameObject().SetActive(true);
}

void FishIcon::隐藏鱼Icon() { gameObject().SetActive(false); }

void FishIcon::ShowPos(Transform* fish, Vector3 position) {
    // Written before the camera checks, so the distance stays current even when the panel cannot
    // be placed.
    if (Text* text = 距离Txt.Get())
        if (const IHookedFish* hooked = FishOf(fish)) text->SetText(DistanceText(hooked->GetFishVirtualDist()));
    Camera* main = Camera::Main();
    if (!main) return;
    // The panel aims half a unit above the given position.
    const Vector3 screen = main->WorldToScreenPoint(position + Vector3{0, 0.5f, 0});
    // Behind the camera or off the numbers: the panel stays where it was.
    if (!(screen.z > 0) || !std::isfinite(screen.x) || !std::isfinite(screen.y)) return;
    RectTransform* parent = RectTransform::Of(gameObject()).ParentRect();
    if (!parent) return;
    // The panel is placed inside its parent, so the screen point has to be turned into the
    // parent's local space first. The check after it keeps a NaN out of the panel's position,
    // which Position() hands on to others.
    const Vector2 local = parent->ScreenToLocalPoint({screen.x, screen.y});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    RectTransform::Of(gameObject()).SetAnchoredPosition(local);
}

Vector3 FishIcon::Position() const { return transform().Position(); }

void FishIcon::设置鱼技能时间(float seconds) {
    if (Text* text = 技能txt.Get()) text->SetText(SkillTimeText(seconds));
}

void FishIcon::SetHpPercentage(float ratio) {
    if (!std::isfinite(ratio)) return;  // a fish without stamina data keeps the last target
    // With the default limits, half health gives 0.08 + 0.84 * 0.5 = 0.5. The ratio is not clamped
    // here; Update keeps the slider within 0 to 1.
    currentPersent = hpSliderMin + (hpSliderMax - hpSliderMin) * ratio;
}

void FishIcon::Update() {
    Slider* slider = hpSlider.Get();
    if (!slider) return;
    const float value = slider->Value();
    // The share of the remaining gap closed this frame. At 0.02 s it is 0.06, so a slider at 0.92
    // heading for 0.5 moves to about 0.895. The clamp makes a frame longer than a third of a
    // second land on the target instead of overshooting it.
    const float step = Mathf::Clamp01(3 * Time::DeltaTime());
    slider->SetValue(Mathf::Clamp01(value + (currentPersent - value) * step));
}

// Hides all six icons before showing one, so no icon of the previous state is left on.
// fishState_Fight is a plain GameObject and not a FishState, which is why it is hidden outside the
// loop.
void FishIcon::SetState(FishAnalysisStateType state) {
    for (Component* icon : {static_cast<Component*>(fishState_Normal.Get()), static_cast<Component*>(fishState_Dead.Get()),
                            static_cast<Component*>(fishState_FightYellow.Get()),
                            static_cast<Component*>(fishState_Jerk.Get()),
                            static_cast<Component*>(fishState_JerkScu.Get())})
        Show(icon, false);
    Show(fishState_Fight.Get(), false);
    switch (state) {
        case FishAnalysisStateType::Normal: Show(fishState_Normal.Get(), true); break;
        case FishAnalysisStateType::Fight: Show(fishState_Fight.Get(), true); break;
        case FishAnalysisStateType::FightYellow: Show(fishState_FightYellow.Get(), true); break;
        case FishAnalysisStateType::Jerk: Show(fishState_Jerk.Get(), true); break;
        // Blue and JerkFail also change shared fight flags, so calling SetState with them is more
        // than a change of picture. Blue ends the rod jerk time and leaves the success flag alone;
        // JerkFail clears both and borrows the yellow icon.
        case FishAnalysisStateType::Blue:
            Show(fishState_JerkScu.Get(), true);
            InGameInfo::m_bRodJerkTime() = false;
            break;
        case FishAnalysisStateType::JerkFail:
            Show(fishState_FightYellow.Get(), true);
            InGameInfo::m_bRodJerkTime() = false;
            InGameInfo::m_bRodJerkSuccess() = false;
            break;
        case FishAnalysisStateType::Dead: Show(fishState_Dead.Get(), true); break;
        default: break;  // None: every icon hidden
    }
}

void FishIcon::ShowBigObj(bool isShow) { Show(bigObj.Get(), isShow); }

// --- hit numbers -----------------------------------------------------------------------------

void FishIcon::PopNumber(const std::shared_ptr<ObjectPool<NumberSprite>>& pool, NumberSprite* temp,
                         GameObject& holder, int damage, float offsetX) {
    auto item = pool ? pool->SpawnObj() : nullptr;
    NumberSprite* number = item ? item->Target() : nullptr;
    // Without a copy no end callback would ever hide the holder, so it is hidden here rather than
    // left open and empty.
    if (!number || !temp) {
        Log::Warning(Str("FishIcon on '", Name(), "': no number to show a hit of ", damage));
        holder.SetActive(false);
        return;
    }
    Transform& t = number->transform();
    t.SetParent(&holder.GetTransform(), false);
    const Transform& from = temp->transform();
    // A reused copy still has the placement of its last pop, so position, scale, rotation and size
    // are all set again. The offset is added to the template's position and therefore does not
    // build up from hit to hit.
    t.SetLocalPosition(from.LocalPosition() + Vector3{offsetX, 0, 0});
    t.SetLocalScale(from.LocalScale());
    t.SetLocalRotation(Quaternion::identity());
    RectTransform::Of(number->gameObject()).SetSizeDelta(RectTransform::Of(temp->gameObject()).SizeDelta());
    // Held weakly so that a number still popping does not keep the pool alive after the panel has
    // gone.
    std::weak_ptr<ObjectPool<NumberSprite>> home = pool;
    Ref<GameObject> box(&holder);
    number->SetNum(damage, NumberSprite::Transverse::LEFT, kDamageSpace, true, false, [home, item, box] {
        if (auto p = home.lock()) p->RecycleObj(item);
        if (GameObject* b = box.Get()) b->SetActive(false);
    });
}

void FishIcon::显示鱼伤害(int damage) {
    GameObject* box = go_DamageBox.Get();
    if (!box) return;
    box->SetActive(true);
    // A hit of 0 pops no number and also closes a box still open from an earlier hit.
    if (damage == 0) {
        box->SetActive(false);
        return;
    }
    MakePools();
    // Where a number lands is cosmetic: the UI's stream.
    PopNumber(damagePool, damageTemp.Get(), *box, damage, static_cast<float>(Random::UI().Range(-25, 25)));
}

void FishIcon::显示技能伤害Box(int damage) {
    SkeletonAnimation* frame = 伤害动画ParentTrs.Get();
    if (!frame) return;
    frame->gameObject().SetActive(true);
    // Setting the current animation again on track 0 plays the frame from its start for this hit,
    // with its loop setting kept.
    if (auto current = frame->GetCurrent(0)) frame->SetAnimation(0, current->animation, current->loop);
    if (damage == 0) {
        frame->gameObject().SetActive(false);
        return;
    }
    MakePools();
    PopNumber(critDamagePool, critDamageTemp.Get(), frame->gameObject(), damage, 0);
}

void FishIcon::ShowCritDamageBox(int damage, bool isShowBg) {
    GameObject* box = go_CritDamageBox.Get();
    if (!box) return;
    box->SetActive(true);
    Transform& t = box->GetTransform();
    // The background is found by its place as the box's second child, so the order of the children
    // in the template matters.
    if (t.ChildCount() > 1) t.GetChild(1).gameObject().SetActive(isShowBg);
    t.SetLocalScale(Vector3::zero());
    // The number here is the template itself, not a copy, so there is nothing to recycle and the
    // end callback is empty.
    if (NumberSprite* number = critDamageTemp.Get())
        number->SetNum(damage, NumberSprite::Transverse::LEFT, kDamageSpace, true, isShowBg, {}, false);
    using namespace Tweening;
    // Tweens left from an earlier call would pull the same scale against the new ones.
    DOKill(t);
    Ref<GameObject> self(box);
    Sequence s = NewSequence(*box);
    // Grows from 0 to 1.5 in 0.2 s, settles to 1 by 0.4 s, holds until 0.6 s and then hides. The
    // Ref covers a box destroyed in the meantime.
    s.Append(DOScale(t, 1.5f, 0.2f)).Append(DOScale(t, 1.f, 0.2f)).AppendInterval(0.2f).AppendCallback([self] {
        if (GameObject* b = self.Get()) b->SetActive(false);
    });
}

// --- template --------------------------------------------------------------------------------

void FishIcon::Declare(FieldsOf<FishIcon>& f) {
    // The strings are the field names used by the template, so renaming a member must not change
    // them. The sprites are read as names, not as references. The pools and currentPersent are
    // run-time state and are not declared.
    f.Field("普通sprite", &FishIcon::普通sprite, read::Name);
    f.Field("稀有sprite", &FishIcon::稀有sprite, read::Name);
    f.Field("鱼王sprite", &FishIcon::鱼王sprite, read::Name);
    f.Field("距离Txt", &FishIcon::距离Txt);
    f.Field("hpSliderMin", &FishIcon::hpSliderMin);
    f.Field("hpSliderMax", &FishIcon::hpSliderMax);
    f.Field("hpSlider", &FishIcon::hpSlider);
    f.Field("fishState_Normal", &FishIcon::fishState_Normal);
    f.Field("fishState_Dead", &FishIcon::fishState_Dead);
    f.Field("fishState_FightYellow", &FishIcon::fishState_FightYellow);
    f.Field("fishState_Jerk", &FishIcon::fishState_Jerk);
    f.Field("fishState_JerkScu", &FishIcon::fishState_JerkScu);
    f.Field("go_DamageBox", &FishIcon::go_DamageBox);
    f.Field("go_CritDamageBox", &FishIcon::go_CritDamageBox);
    f.Field("damageTemp", &FishIcon::damageTemp);
    f.Field("critDamageTemp", &FishIcon::critDamageTemp);
    f.Field("技能txt", &FishIcon::技能txt);
    f.Field("fishState_Fight", &FishIcon::fishState_Fight);
    f.Field("bigObj", &FishIcon::bigObj);
    f.Field("伤害动画ParentTrs", &FishIcon::伤害动画ParentTrs);
}
