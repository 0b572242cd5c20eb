/*
 * Turns presses and drags into calls on the trip and animates the control that takes them. The
 * trip writes `state`, which Update turns into a rotation of the handle, while the pointer
 * handlers and Update share `isDown` and `isdrag`. Started routines work on the same object: drags
 * and shakes both write the anchored position around `originPosi`, and scale fades replace one
 * another through `scaleCts`. Drags and the guide step do nothing until SetGame has supplied a
 * trip.
 */
#include "trip/ReelController.h"

#include <cmath>
#include <exception>

#include "data/EquipInfo.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/UiInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/PlatformUtility.h"
#include "trip/InGameInfo.h"
#include "trip/TripGame.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {
constexpr const char* kContinueView = "View_Continue";
constexpr const char* kGuidePopup = "View_Popup_Guide";
}  // namespace

// The sign gives the direction: clockwise steps are negative, anticlockwise ones positive. The 0
// for Struggle is not what the handle shows, because Update handles that state itself before it
// would ask here.
float ReelController::SpinStep(ReelState s) {
    switch (s) {
        case ReelState::Idel: return 0;
        case ReelState::Clockwise_Slow: return -1;
        case ReelState::Clockwise_Normal: return -8;
        case ReelState::Clockwise_Fast: return -16;
        case ReelState::Clockwise_High: return -32;
        // The directions are not mirror images: slow is 4 against 1, the fastest 25 against 32.
        case ReelState::AntiClockwise_Slow: return 4;
        case ReelState::AntiClockwise_Normal: return 8;
        case ReelState::AntiClockwise_Fast: return 16;
        case ReelState::AntiClockwise_High: return 25;
        case ReelState::Struggle: return 0;
    }
    // Reached only by a value outside the listed states; the handle then stands still.
    return 0;
}

RectTransform& ReelController::Rect() const { return RectTransform::Of(gameObject()); }

// Accepts null so that callers can pass the result of Get() straight in; a control without one of
// its images skips it.
void ReelController::Show(Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}

// Read once, before a drag or shake moves the control. Drag thresholds, shakes and the return to
// rest are all measured from this point, so the control must stand at its resting place when it
// awakes.
void ReelController::Awake() { originPosi = Rect().AnchoredPosition(); }

// --- looks -----------------------------------------------------------------------------------

void ReelController::Reset() {
    isDown = false;
    isdrag = false;
    state = ReelState::Idel;
    // From here on these two values hold, whatever the template fields had loaded.
    fightRange = 4;
    fightTimeLength = 0.1f;
    fightTime = 0;
    angle = 0;
    if (GameObject* handle = reel.Get()) handle->GetTransform().SetLocalRotation(Quaternion::identity());
    for (Image* image : {pointDownMark.Get(), tensionHeighMark.Get(), innerGlow.Get(), 起竿img.Get(), guaidImage.Get(),
                         reelImage.Get()})
        Show(image, false);
    if (GameObject* effect = relaceEnergyEffect.Get()) effect->SetActive(false);
    if (GameObject* b = button.Get()) b->SetActive(false);
    Show(甩竿img.Get(), true);
}

void ReelController::甩竿后显示起竿() {
    if (GameObject* b = button.Get()) b->SetActive(false);
    Show(甩竿img.Get(), false);
    if (Image* strike = 起竿img.Get()) {
        Show(strike, true);
        // Dimmed but visible until 恢复起竿按钮显示 raises the alpha to 1.
        strike->SetAlpha(0.6f);
    }
}

void ReelController::恢复起竿按钮显示() {
    if (Image* strike = 起竿img.Get()) strike->SetAlpha(1);
}

void ReelController::起竿后显示渔轮() {
    Show(起竿img.Get(), false);
    Show(reelImage.Get(), true);
    Show(guaidImage.Get(), true);
    if (GameObject* b = button.Get()) b->SetActive(true);
}

void ReelController::TensionHeigh() {
    Show(tensionHeighMark.Get(), true);
    // The wait of 300 ms runs in a routine of its own, so the caller goes on at once.
    StartRoutine([this]() -> Task<> {
        co_await Delay(300);
        Show(tensionHeighMark.Get(), false);
    });
}

// --- pointer ---------------------------------------------------------------------------------

void ReelController::OnPointerDown(PointerEventData& eventData) {
    (void)eventData;
    if (isDown) return;  // a second finger gives no second press
    isDown = true;
    // Holding the reel in the fight is what reels the fish in; the screen leaves it to the press.
    if (game && game->GetFightState() == FightState::Fight) ReelDrag(true);
    // The hold is set before the listeners run, so one that asks GetOrder already sees it.
    onClickReelBtn.Invoke();
    // A listener may have destroyed this control; no routine may start and no image may be touched
    // after that.
    if (IsDestroyed()) return;
    StartRoutine([this]() -> Task<> { co_await ToBig(); });
    Show(pointDownMark.Get(), true);
    Show(innerGlow.Get(), true);
}

void ReelController::OnPointerUp(PointerEventData& eventData) {
    (void)eventData;
    // `isdrag` is left alone here: Update ends the hold from the state of the input.
    isDown = false;
    // Outside Idel the button jumps back from wherever a drag left it; in Idel its position is not
    // touched.
    if (state != ReelState::Idel) Rect().SetAnchoredPosition(originPosi);
    Show(pointDownMark.Get(), false);
    Show(innerGlow.Get(), false);
    if (GameObject* effect = relaceEnergyEffect.Get()) effect->SetActive(false);
}

// A prompted direction makes this a sideways drag for the skill; with none (0) it is an upward
// drag for the stored energy. One event never serves both, because the sideways branch returns.
void ReelController::OnDrag(PointerEventData& eventData) {
    if (!game) return;
    RectTransform& rect = Rect();
    RectTransform* parent = rect.ParentRect();
    if (!parent) return;
    // The pointer is brought into the parent's space, where `originPosi` and kDragLimit are
    // measured.
    const Vector2 local = parent->ScreenToLocalPoint(eventData.position);
    // A value that is not finite would otherwise end up in the control's position.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return;
    const int dir = InGameInfo::DragDir();
    if (dir != 0) {
        // The clamp keeps the button on the prompted side: a drag the other way cannot fire.
        const float x = dir < 0 ? Mathf::Clamp(local.x, -kDragLimit, originPosi.x)
                                : Mathf::Clamp(local.x, originPosi.x, kDragLimit);
        rect.SetAnchoredPosition({x, originPosi.y});
        const float share = PlatformUtility::IsWebGL() ? 0.15f : 0.35f;
        // The threshold is a share of the control's own width. At a width of 200 the button must
        // travel more than 70 units from rest, or more than 30 on WebGL, before the skill fires.
        if (std::fabs(x - originPosi.x) > share * rect.Width()) {
            game->DoDrag(Vector3{dir < 0 ? -1.f : 1.f, 0, 0});
            Shake(false);
        }
        return;
    }
    // Without enough energy, or while a release is still performing, the button does not even
    // follow the finger.
    if (!game->EnergyEnough() || InGameInfo::isRelaceEnergyPerform()) return;
    rect.SetAnchoredPosition({originPosi.x, local.y});
    // The difference is signed, so only upward travel counts: at a height of 200 the release needs
    // more than 90 units above rest.
    if (local.y - originPosi.y > 0.45f * rect.Height()) {
        game->RelaceEnergy();
        if (GameObject* effect = relaceEnergyEffect.Get()) effect->SetActive(true);
        Shake(true);
    }
}

// --- per frame -------------------------------------------------------------------------------

void ReelController::Update() {
    if (isdrag) {
        UiInput* input = UiInput::Current();
        // Every held pointer counts, the mouse's primary button too: a held mouse keeps the hold.
        if (!input || input->PointersDown() == 0 || input->PointerWentUp(0)) isdrag = false;
    }

    // Rocks the handle by flipping the sign of the step. With the reset values and frames of 0.03
    // s, `fightTime` reaches 0.12 on the fourth frame, so three steps of +4 degrees are followed
    // by four of -4, then four of +4. The first direction is that of the last spin: coming from a
    // clockwise state, `angle` is negative and the rocking starts at -4.
    if (state == ReelState::Struggle) {
        angle = (angle >= 0 ? 1.f : -1.f) * fightRange;
        if (fightTime < fightTimeLength) fightTime += Time::DeltaTime();
        if (fightTime >= fightTimeLength) {
            fightTime = 0;
            angle = -angle;
        }
    } else {
        // Also keeps the sign that a following Struggle starts from.
        angle = SpinStep(state);
    }
    // Per frame, not per second: the visible speed follows the frame rate, and a time scale of
    // 0 stops the handle.
    if (GameObject* handle = reel.Get()) {
        // The step is added to the present rotation, so the handle turns on from where it is. At a
        // time scale of 0.5, Clockwise_Normal turns it 4 degrees in a frame instead of 8.
        Transform& t = handle->GetTransform();
        t.SetLocalRotation(t.LocalRotation() * Quaternion::AngleAxis(angle * Time::TimeScale(), Vector3::forward()));
    }

    // Last, so the handle has already turned when the guide changes the fight state.
    GuideStep();
}

void ReelController::GuideStep() {
    // The guide's views and steps belong to the screens around the fight: a fault there must
    // not stop the reel.
    try {
        ViewManager* views = ViewManager::Instance();
        if (!game || !views) return;
        const float ratio = EquipInfo::Instance().CurrTensionRatio();
        const bool inGuide = game->IsInGuide();
        // Closes the continue view if it is open. The fight is unpaused and set back to Fight only
        // from Failed; in other states nothing else changes.
        auto resume = [&] {
            if (views->IsOpenedView(kContinueView)) views->CloseView(kContinueView);
            if (game->GetFightState() == FightState::Failed) {
                game->PauseTur(false);
                game->SetFightState(FightState::Fight);
            }
        };
        // In the guide, a slack line is answered by holding and a tight one by letting go. At a
        // ratio of 0.1 a held reel resumes; at 0.85 it resumes once the hold has ended; from 0.2
        // up to 0.8 neither does.
        if (isdrag && ratio < 0.2f && inGuide) {
            resume();
        } else {
            if (!isdrag && ratio >= 0.8f && inGuide) resume();
            UserData& user = UserData::Instance();
            // Completing step 9 makes this condition false from then on, so the popup is answered
            // by one hold only.
            if (isdrag && user.IsTouristInfoCompleteNew(8) && !user.IsTouristInfoCompleteNew(9) &&
                views->IsOpenedView(kGuidePopup)) {
                views->CloseView(kGuidePopup);
                game->SetFightState(FightState::Fight);
                user.CompleteTouristInfoNew(9, true);
                InGameInfo::m_bGameGuidePause() = false;
            }
        }
        // Read afresh, because the branches above may just have set the state to Fight.
        const FightState fight = game->GetFightState();
        if ((fight == FightState::Fight || fight == FightState::Success) && views->IsOpenedView(kContinueView))
            views->CloseView(kContinueView);
    } catch (const std::exception& e) {
        Log::Warning(Str("ReelController: the guide step failed: ", e.what()));
    }
}

// --- feedback --------------------------------------------------------------------------------

void ReelController::Shake(bool isUpDown) {
    // Swings the control about `originPosi` along one axis, fading out over kShakeSeconds. With
    // steps of 0.02 s the offsets run -58.8, +57.6, -56.4 and so on. While it runs it overwrites
    // the position a drag has set.
    const Vector2 direction = isUpDown ? Vector2{0, 1} : Vector2{1, 0};
    StartRoutine([this, direction]() -> Task<> {
        float timer = 0;
        float sign = 1;
        for (;;) {
            const float dt = Time::DeltaTime();
            if (dt == 0) co_return;  // paused: the shake ends where it is
            timer += dt;
            sign = -sign;
            Rect().SetAnchoredPosition(originPosi + direction * (kShakeAmplitude * (1 - timer / kShakeSeconds) * sign));
            co_await NextFixedStep();
            if (timer >= kShakeSeconds) {
                // Written explicitly because the last swing need not fall exactly on the resting
                // place.
                Rect().SetAnchoredPosition(originPosi);
                co_return;
            }
        }
    });
}

Task<> ReelController::ScaleFade(float scale, float duration, std::shared_ptr<CancellationTokenSource> cts) {
    // The newest fade owns the scale: it cancels the one before and registers its own source, so
    // two fades do not pull at the same transform.
    if (scaleCts) scaleCts->Cancel();
    scaleCts = cts;
    Transform& t = transform();
    // Starts from the present scale, so a fade that cuts another short goes on without a jump.
    const Vector3 start = t.LocalScale();
    const Vector3 end{scale, scale, scale};
    float timer = 0;
    // The last pass runs with `timer` beyond `duration`, so landing exactly on the end size
    // depends on Lerp limiting its factor to 1. A duration of 0 aims straight at the end and
    // avoids the division.
    while (timer <= duration && !cts->IsCancellationRequested()) {
        timer += Time::DeltaTime();
        t.SetLocalScale(Vector3::Lerp(start, end, duration > 0 ? timer / duration : 1.f));
        co_await NextFrame();
    }
}

// The press feedback: up to 1.3 times in 0.1 s, then back to 1 in 0.2 s. The shrink is started
// without being awaited, and a later press can cancel it through `scaleCts`.
Task<> ReelController::ToBig() {
    auto grow = std::make_shared<CancellationTokenSource>();
    co_await ScaleFade(1.3f, 0.1f, grow);
    // Its own source: a later press cancelled it and runs its own grow, which must not be cut.
    if (!grow->IsCancellationRequested()) ScaleFade(1, 0.2f, std::make_shared<CancellationTokenSource>()).Forget();
}

// The trip pointer, the spin state and the press flags are not declared; they are set at run time,
// and `originPosi` is taken in Awake.
void ReelController::Declare(FieldsOf<ReelController>& f) {
    f.Field("button", &ReelController::button);
    f.Field("reel", &ReelController::reel);
    f.Field("fightRange", &ReelController::fightRange);
    f.Field("fightTimeLength", &ReelController::fightTimeLength);
    f.Field("起竿img", &ReelController::起竿img);
    f.Field("甩竿img", &ReelController::甩竿img);
    f.Field("guaidImage", &ReelController::guaidImage);
    f.Field("reelImage", &ReelController::reelImage);
    f.Field("tensionHeighMark", &ReelController::tensionHeighMark);
    f.Field("pointDownMark", &ReelController::pointDownMark);
    f.Field("innerGlow", &ReelController::innerGlow);
    f.Field("relaceEnergyEffect", &ReelController::relaceEnergyEffect);
}
