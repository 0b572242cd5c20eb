/*
 * Turns one look at the trip per frame into at most one move of a simulated finger. Step first
 * checks the reasons to end, then either carries on a swipe already under way or gathers a sight,
 * lets Decide choose from it and hands the choice to Act. The finger's state, the time of its last
 * press and the swipe in progress carry over from frame to frame. The game's events only raise
 * flags, which a later Step reads. Once ended, an instance does not play again.
 */
#include "app/Autoplay.h"

#include <cmath>
#include <utility>

#include "data/EquipInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/UiInput.h"
#include "engine/input/UiRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "platform/PlatformUtility.h"
#include "trip/InGameInfo.h"
#include "trip/ReelController.h"

using engine::Log;
using engine::Str;
using engine::Vector2;

namespace app {

namespace {

// The walk starts at the object itself, so a hit on the control or on a child drawn inside it both
// count.
bool IsSelfOrBelow(const engine::GameObject& g, const engine::GameObject& top) {
    for (const engine::GameObject* a = &g; a; a = a->ParentObject())
        if (a == &top) return true;
    return false;
}

}  // namespace

AutoplayMove Autoplay::Decide(const AutoplaySight& s) {
    // Lift is chosen only while the finger is down, so idle frames answer None instead of queueing
    // a release each time.
    const AutoplayMove letGo = s.fingerDown ? AutoplayMove::Lift : AutoplayMove::None;
    switch (s.phase) {
        case FightState::Idel:
            // The first press starts the cast; the casting bar then runs a while before the throw.
            if (s.reelStep == 0) return s.sincePress >= kPressAgain ? AutoplayMove::Tap : letGo;
            // Timed from the press that started the cast: at 0.5 s this still waits, at 0.6 s it
            // throws.
            if (s.reelStep == 1) return s.sincePress >= kThrowAfter ? AutoplayMove::Tap : letGo;
            return letGo;
        case FightState::Pull:
            // Counted from the last press whatever it was for, so a strike comes at least half a
            // second after the throw.
            return s.sincePress >= kPressAgain ? AutoplayMove::Tap : letGo;
        case FightState::Fight:
            if (s.style == AutoplayStyle::Hold) return s.fingerDown ? AutoplayMove::None : AutoplayMove::Hold;
            if (s.style == AutoplayStyle::Slack) return letGo;
            // A prompt's swipe counts only toward its side; the release only without a prompt.
            if (s.dragDir < 0) return AutoplayMove::SwipeLeft;
            if (s.dragDir > 0) return AutoplayMove::SwipeRight;
            // Without the releasing test a second upward swipe could start while the release still
            // plays.
            if (s.energyEnough && !s.releasing) return AutoplayMove::SwipeUp;
            // A ratio that is not a number holds nothing: letting go never breaks the line.
            if (s.ratio < kHoldBelow) return s.fingerDown ? AutoplayMove::None : AutoplayMove::Hold;
            return letGo;
        default:
            return letGo;
    }
}

// A time that is negative, infinite or not a number becomes 0, and the first Step then ends the
// autoplay.
Autoplay::Autoplay(double seconds, std::function<Game*()> findGame, AutoplayStyle style)
    : seconds_(std::isfinite(seconds) && seconds > 0 ? seconds : 0), findGame_(std::move(findGame)), style_(style) {
    if (!findGame_)
        findGame_ = [] {
            FishingFlow* flow = FishingFlow::Current();
            return flow ? &flow->GetGame() : nullptr;
        };
}

Autoplay::~Autoplay() {
    if (!ended_) Lift();
}

void Autoplay::Note(const std::string& what) {
    if (what == lastNote_) return;
    lastNote_ = what;
    Log::Info(Str("autoplay: ", what));
}

// Only the first call has an effect, so the first reason is the one kept. The swipe is cleared
// along with the lift, since the finger it was moving is gone.
void Autoplay::Stop(const std::string& why) {
    if (ended_) return;
    ended_ = true;
    endReason_ = why;
    swipe_ = {};
    Lift();
    onResult_ = {};
    lackedHook_ = {};
    Log::Info(Str("autoplay: stopped: ", why));
}

// The flag drops before the input is looked up, so one press gives at most one release, and a call
// with the finger up does nothing.
void Autoplay::Lift() {
    if (!fingerDown_) return;
    fingerDown_ = false;
    if (engine::UiInput* input = engine::UiInput::Current()) input->PointerUp(fingerAt_, kFinger);
}

// Called on each look, but listens anew only when the controller is a different object.
void Autoplay::Listen(Game& game) {
    if (listenedTo_ == &game) return;
    listenedTo_ = &game;
    // The handlers only set flags. Stop, which resets these connections, therefore runs from the
    // next Step and not from inside the event being raised.
    onResult_ = game.onResult.AddListener(owner_, [this](bool landed) {
        resultHeard_ = true;
        landed_ = landed;
    });
    lackedHook_ = game.lackedHook.AddListener(owner_, [this] { hooksLacked_ = true; });
}

bool Autoplay::Step() {
    if (ended_) return false;
    const double now = engine::Time::RealtimeSinceStartup();
    if (start_ < 0) start_ = now;
    // The small tolerance lets a clock built from summed frame times end on the intended frame
    // even if the sum falls a hair short.
    if (now - start_ >= seconds_ - 1e-9) {
        Stop(Str("after ", seconds_, " s"));
        return false;
    }
    if (resultHeard_) {
        Stop(landed_ ? "the trip ended: onResult(true)" : "the trip ended: onResult(false)");
        return false;
    }
    if (hooksLacked_) {
        Stop("a cast was refused for want of hooks");
        return false;
    }
    // A swipe owns the finger until it is done, so no new choice is made meanwhile. The checks
    // above still run, and can cut it short.
    if (swipe_.active) {
        StepSwipe();
        return true;
    }

    Game* found = findGame_();
    if (!found) {
        Note("waiting for the trip controller");
        return true;
    }
    Game& game = *found;
    Listen(game);
    const FightState phase = game.GetFightState();
    // Only a change into an end phase counts: a trip already won or lost at the first look does
    // not end the autoplay. A change during a swipe is noticed after it, as lastPhase_ is not
    // updated meanwhile.
    if (sawPhase_ && phase != lastPhase_ && (phase == FightState::Success || phase == FightState::Failed)) {
        Stop(phase == FightState::Success ? "the trip ended: the fish is landed" : "the trip ended: the fish got away");
        return false;
    }
    sawPhase_ = true;
    lastPhase_ = phase;

    // Found by its path once and then kept: a new screen's control is looked up again.
    ReelController* reel = reel_.Get();
    if (!reel) {
        engine::UiInput* input = engine::UiInput::Current();
        engine::GameObject* control = input ? input->Resolve(kReelPath) : nullptr;
        reel = control ? control->GetComponent<ReelController>() : nullptr;
        // A failed lookup stores null, so the next Step looks again.
        reel_ = reel;
    }
    if (!reel || !reel->gameObject().ActiveInHierarchy()) {
        Lift();
        Note(Str("waiting for the reel control at ", kReelPath));
        return true;
    }

    AutoplaySight sight;
    sight.phase = phase;
    sight.reelStep = game.reel点击状态;
    sight.ratio = EquipInfo::Instance().CurrTensionRatio();
    sight.dragDir = InGameInfo::DragDir();
    sight.energyEnough = game.EnergyEnough();
    sight.releasing = InGameInfo::isRelaceEnergyPerform();
    sight.fingerDown = fingerDown_;
    // lastPress_ starts at -1e9, so the first press need not wait.
    sight.sincePress = now - lastPress_;
    sight.style = style_;
    Act(Decide(sight), *reel);
    return true;
}

bool Autoplay::Reachable(ReelController& reel) {
    const Vector2 at = engine::UiInput::CentreOf(reel.gameObject());
    const engine::GameObject* top = engine::UiRaycaster::Raycast(at);
    if (top && IsSelfOrBelow(*top, reel.gameObject())) return true;
    Note(top ? Str("the reel control is covered by ", top->Name()) : std::string("nothing at the reel control takes a touch"));
    return false;
}

void Autoplay::Act(AutoplayMove move, ReelController& reel) {
    engine::UiInput* input = engine::UiInput::Current();
    if (!input || move == AutoplayMove::None) return;
    const double now = engine::Time::RealtimeSinceStartup();
    const float share = PlatformUtility::IsWebGL() ? 0.15f : 0.35f;  // the control's sideways threshold
    switch (move) {
        case AutoplayMove::Lift: Lift(); return;
        case AutoplayMove::Tap:
            // Tap uses the same pointer as a hold, so that one has to be up first.
            Lift();
            if (!Reachable(reel)) return;
            fingerAt_ = engine::UiInput::CentreOf(reel.gameObject());
            input->Tap(fingerAt_, kFinger);
            lastPress_ = now;
            break;
        case AutoplayMove::Hold:
            // Returning leaves lastPress_ alone, so the press is tried again on the next look, and
            // keeps lastNote_, so the same cover is not logged again.
            if (!Reachable(reel)) return;
            fingerAt_ = engine::UiInput::CentreOf(reel.gameObject());
            input->PointerDown(fingerAt_, kFinger);
            fingerDown_ = true;
            lastPress_ = now;
            break;
        case AutoplayMove::SwipeLeft: StartSwipe(reel, {-1, 0}, share); break;
        case AutoplayMove::SwipeRight: StartSwipe(reel, {1, 0}, share); break;
        case AutoplayMove::SwipeUp: StartSwipe(reel, {0, 1}, 0.45f); break;
        case AutoplayMove::None: return;
    }
    lastNote_.clear();  // a wait after this move is worth a line again
}

// Only presses if needed and sets the course; the moves come from StepSwipe in the Steps after
// this one.
void Autoplay::StartSwipe(ReelController& reel, Vector2 direction, float threshold) {
    engine::UiInput* input = engine::UiInput::Current();
    if (!fingerDown_) {
        if (!Reachable(reel)) return;
        fingerAt_ = engine::UiInput::CentreOf(reel.gameObject());
        input->PointerDown(fingerAt_, kFinger);
        fingerDown_ = true;
        lastPress_ = engine::Time::RealtimeSinceStartup();
    }
    // The control measures from its rest position, which a shake may have left: aim from there.
    engine::RectTransform& rect = reel.Rect();
    const engine::Rect onScreen = rect.WorldRect();
    // Screen pixels per unit of the control's own layout: 300 pixels for a width of 200 gives 1.5,
    // so a shake of 10 units is 15 pixels. A width of zero falls back to 1 and avoids the
    // division.
    const float scale = rect.Width() > 0 ? onScreen.width / rect.Width() : 1.f;
    const Vector2 rest = onScreen.center() + (reel.originPosi - rect.AnchoredPosition()) * scale;
    const float size = direction.x != 0 ? onScreen.width : onScreen.height;
    swipe_.active = true;
    swipe_.from = fingerAt_;
    // For a control 200 pixels wide and a threshold of 0.35 the target lies 2 * 0.35 * 200 = 140
    // pixels from the rest position.
    swipe_.to = rest + direction * (kSwipeReach * threshold * size);
    swipe_.frame = 0;
}

void Autoplay::StepSwipe() {
    engine::UiInput* input = engine::UiInput::Current();
    if (!input) {
        swipe_ = {};
        return;
    }
    // The count rises first, so the six moves go from t = 1/6 to t = 1, the target itself; the
    // seventh call lifts the finger.
    if (++swipe_.frame <= kSwipeFrames) {
        const float t = static_cast<float>(swipe_.frame) / static_cast<float>(kSwipeFrames);
        fingerAt_ = swipe_.from + (swipe_.to - swipe_.from) * t;
        input->PointerMove(fingerAt_, kFinger);
        return;
    }
    // Lifted after a swipe, as a hand is: the hold comes back with the next look.
    swipe_ = {};
    Lift();
}

}  // namespace app
