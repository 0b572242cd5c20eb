/*
 * Turns the state of the fight into what the gauge shows, partly on call and partly per frame. The
 * controller's calls move the fill, the needle, the distance picture and text and the durability
 * bar at once, while SetreelState only stores a state that Update reads to turn the small reel.
 * ShowFlash and HideFlash share one routine handle, so at most one hide is pending. Widgets are
 * looked up at each use and skipped when absent.
 */
#include "trip/Tension.h"

#include <cmath>
#include <cstdio>

#include "data/EquipInfo.h"
#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "trip/TripParts.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {
void SetActive(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
template <class C>
void SetActive(C* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

// The sign gives the direction: clockwise steps are negative, anticlockwise ones positive.
// Struggle yields 0 here because Update replaces it with fightRange.
float Tension::SpinStep(ReelState s) {
    switch (s) {
        case ReelState::Idel: return 0;
        case ReelState::Clockwise_Slow: return -1;
        case ReelState::Clockwise_Normal: return -8;
        case ReelState::Clockwise_Fast: return -16;
        case ReelState::Clockwise_High: return -25;
        case ReelState::AntiClockwise_Slow: return 4;
        case ReelState::AntiClockwise_Normal: return 8;
        case ReelState::AntiClockwise_Fast: return 16;
        case ReelState::AntiClockwise_High: return 25;
        case ReelState::Struggle: return 0;
    }
    return 0;
}

// --- ITension --------------------------------------------------------------------------------

void Tension::Init() {
    HideFlash();
    if (Progress* fill = progress_Tension.Get()) fill->ChangeProgress(0);
    初始耐久条(EquipInfo::Instance().鱼线张力最大值);
}

// A value outside 0 to 3 leaves the gauge as it was. None keeps just the end mark, Fighting shows
// all five parts, and the remaining states hide them all.
void Tension::ChangeState(TensionState state) {
    const int value = static_cast<int>(state);
    if (value < 0 || value > 3) return;
    const bool fighting = state == TensionState::Fighting;
    SetActive(progress_鱼距离.Get(), fighting);
    SetActive(耐久条.Get(), fighting);
    SetActive(progress_Bg.Get(), fighting);
    SetActive(progress_Tension.Get(), fighting);
    SetActive(endpoint.Get(), fighting || state == TensionState::None);
}

void Tension::SetTension(float ratio) {
    if (Progress* fill = progress_Tension.Get()) fill->ChangeProgress(ratio);
}

void Tension::设置位置(Transform* fish, Vector3 iconPosition) {
    IHookedFish* hooked = fish ? fish->gameObject().GetComponent<IHookedFish>() : nullptr;
    if (!hooked) return;
    float a = hooked->距离百分比() / 100.f;
    // A non-finite share counts as 0, which picks the first picture, hides the warning and skips
    // the following at the end.
    if (!std::isfinite(a)) a = 0;
    if (Progress_Slider* needle = progress_鱼距离.Get()) needle->ChangeProgress(a);

    if (Image* picture = 鱼距离Img.Get(); picture && !鱼距离Sprites.empty()) {
        const int count = static_cast<int>(鱼距离Sprites.size());
        const float scaled = std::floor(a * static_cast<float>(count));
        // Clamped while still a float, since casting an out-of-range float to int is undefined.
        // With 5 pictures a share of 0.5 gives floor(2.5) = 2, and 1.0 gives 5, which is held to
        // index 4.
        const int k = scaled <= 0 ? 0 : scaled >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(scaled);
        if (picture->SpriteName() != 鱼距离Sprites[k]) picture->SetSprite(鱼距离Sprites[k]);
    }
    SetActive(距离炸iconTrs.Get(), a > kWarningShare);
    if (Text* text = 鱼距离Txt.Get()) text->SetText(DistanceText(hooked->GetFishVirtualDist()));

    // Only the height follows the icon, one unit above it; x and z stay.
    if (a >= kFollowShare && std::isfinite(iconPosition.y)) {
        Transform& t = transform();
        const Vector3 p = t.Position();
        t.SetPosition({p.x, iconPosition.y + 1, p.z});
    }
}

void Tension::ShowFlash() {
    SetActive(endpointFlash.Get(), true);
    // The hide of an earlier flash would cut this one short.
    StopRoutine(flash_);
    flash_ = StartRoutine([this]() -> Task<> {
        co_await Delay(kFlashMilliseconds);
        SetActive(endpointFlash.Get(), false);
    });
}

void Tension::HideFlash() {
    StopRoutine(flash_);
    SetActive(endpointFlash.Get(), false);
}

void Tension::初始耐久条(float maximum) {
    if (鱼线耐久条* bar = 耐久条.Get()) bar->初始耐久(maximum);
}

void Tension::鱼线张力过大(float amount) {
    if (鱼线耐久条* bar = 耐久条.Get()) bar->鱼线张力过大(amount);
}

std::string Tension::DistanceText(float virtualDistance) {
    // Rounds before dividing, so 123.4 becomes 123 and prints as 12.3.
    float shown = std::isfinite(virtualDistance) ? std::round(virtualDistance) / 10.f : 0.f;
    if (shown == 0) shown = 0;  // no "-0.0"
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", static_cast<double>(shown));
    return number + LocalizationManager::Instance().GetStrByIdNew(kDistanceUnitText);
}

// --- per frame -------------------------------------------------------------------------------

void Tension::Update() {
    float step = SpinStep(reelState);
    if (reelState == ReelState::Struggle) {
        step = fightRange;
        fightTime += Time::DeltaTime();
        // The flip comes after this frame's step was taken, so the new sign counts from the next
        // frame. With the defaults the reel turns 4 degrees a frame one way for about 0.1 s, then
        // back.
        if (fightTime >= fightTimeLength) {
            fightTime = 0;
            fightRange = -fightRange;
        }
    }
    // Per frame, as the reel control's handle: the time scale stops it while paused.
    if (GameObject* reel = trans_SmallReel.Get()) {
        Transform& t = reel->GetTransform();
        // Multiplying on the right turns the reel about its own forward axis. At time scale 0.5 a
        // step of -8 becomes -4 degrees.
        t.SetLocalRotation(t.LocalRotation() * Quaternion::AngleAxis(step * Time::TimeScale(), Vector3::forward()));
    }
}

// Routines stop with the gauge: a flash cut off there must not stay lit when the gauge returns.
void Tension::OnDisable() { HideFlash(); }

void Tension::Declare(FieldsOf<Tension>& f) {
    f.Field("耐久条", &Tension::耐久条);
    f.Field("progress_Bg", &Tension::progress_Bg);
    f.Field("progress_Tension", &Tension::progress_Tension);
    f.Field("progress_鱼距离", &Tension::progress_鱼距离);
    widgets::NameListField(f, "鱼距离Sprites", &Tension::鱼距离Sprites);
    f.Field("鱼距离Img", &Tension::鱼距离Img);
    f.Field("距离炸iconTrs", &Tension::距离炸iconTrs);
    f.Field("鱼距离Txt", &Tension::鱼距离Txt);
    f.Field("trans_SmallReel", &Tension::trans_SmallReel);
    f.Field("endpointFlash", &Tension::endpointFlash);
    f.Field("endpoint", &Tension::endpoint);
    f.Field("fightTimeLength", &Tension::fightTimeLength);
    f.Field("fightRange", &Tension::fightRange);
}
