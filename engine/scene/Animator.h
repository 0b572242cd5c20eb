#pragma once
// Animation state machine stand-in. It runs the controller's logic exactly (parameters,
// transitions, state time, clip events) but moves no bones. Transitions are instant: the
// target state starts when the transition is taken. Each update first tries one transition,
// then advances the state's time and raises the clip events passed on the way, then tries
// one more (so exit-time transitions happen on the frame the time is reached).
//
// Clip events go to the listeners added with OnAnimationEvent and, as ReceiveMessage(function,
// argument), to the other components of the object. Everything the game asked for and every
// state entered is recorded so tests can assert on it.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/scene/AnimatorController.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;  // empty when no state is playing
    std::string clip;
    float normalizedTime = 0;  // whole part counts finished loops; past 1 for a finished clip
    float length = 0;          // seconds at speed 1
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

struct FiredAnimationEvent {
    std::string state;
    std::string function;
    std::string argument;
    float time = 0;  // seconds into the clip
};

class Animator : public WithFields<Animator, Behaviour> {
public:
    using EventListener = std::function<void(const std::string& function, const std::string& argument)>;

    // Controller
    void SetController(AnimatorController controller);
    bool HasController() const { return controller_ && !controller_->Empty(); }
    const AnimatorController* Controller() const { return controller_.get(); }
    bool HasState(std::string_view name) const { return controller_ && controller_->FindState(name) >= 0; }
    bool HasParameter(std::string_view name) const { return controller_ && controller_->FindParameter(name); }

    // Parameters. A name the controller does not have logs one warning per name and is
    // ignored; without a controller the values are only stored.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // States
    // Jumps to the state at once; an unknown name logs a warning and changes nothing.
    bool Play(std::string_view state, float normalizedTime = 0);
    // Transitions are instant here, so this is Play (the fade is only recorded in the history).
    bool CrossFade(std::string_view state, float fadeSeconds, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo() const;
    bool IsInTransition() const { return false; }

    // Playback
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    // One update of `seconds` (Update calls it with the frame's scaled or unscaled time).
    void Advance(float seconds);

    // Clip events. The listener is called until the connection is dropped or its owner dies;
    // it may add or remove listeners, change the state or destroy the object while it runs.
    [[nodiscard]] Connection OnAnimationEvent(const Owner& owner, EventListener listener) {
        return animationEvent_.AddListener(owner, std::move(listener));
    }
    int AnimationEventListenerCount() const { return animationEvent_.ListenerCount(); }

    // Records
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }  // every SetTrigger
    const std::vector<std::string>& StateHistory() const { return stateHistory_; }      // every state entered
    const std::vector<FiredAnimationEvent>& FiredEvents() const { return firedEvents_; }
    void ClearHistory();

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<Animator>& f);

    // Enabling starts over in the default state with default parameters, as a real animator
    // does when its object is re-activated.
    void OnEnable() override;
    void Update() override;

private:
    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Trigger;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    void Restart();
    void EnterState(int index, float normalizedTime);
    float NormalizedTime() const;
    bool TryTransition();
    bool ConditionsHold(size_t transition) const;
    // Resolves the names the transitions test to their values once, so a frame compares no
    // strings; rebuilt after the controller or the set of values changed.
    void BindTransitions();
    // Raises the events between the two state times; false when an event handler changed the
    // state or destroyed the object, so the rest must not fire.
    bool FireEvents(float from, float to);
    void Dispatch(const AnimationEventData& e);
    Value* Find(std::string_view name, AnimatorParameterType type, const char* operation);
    const Value* Peek(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, Value, std::less<>> values_;
    int state_ = -1;                  // index into the controller's states, -1 before the first
    float stateTime_ = 0;             // seconds into the current state, growing past the length
    bool eventsIncludeStart_ = true;  // the next event window includes its start (fresh state)
    unsigned stateSerial_ = 0;        // bumped on every state entry, to notice re-entrant changes
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    Event<const std::string&, const std::string&> animationEvent_;  // function, argument
    mutable std::set<std::string, std::less<>> warned_;  // names already reported as unknown
    // Transition bindings (see BindTransitions). Map nodes do not move, so the pointers hold
    // until values_ is cleared or grows, which marks them stale.
    bool bindingsStale_ = true;
    std::vector<Value*> conditionValues_;        // per condition of every transition; null: no value
    std::vector<size_t> firstCondition_;         // per transition, into conditionValues_ (one more at the end)
    std::vector<std::vector<int>> stateTransitions_;  // per state, the transitions it may take, in order
    std::vector<std::string> triggerHistory_;
    std::vector<std::string> stateHistory_;
    std::vector<FiredAnimationEvent> firedEvents_;
};

}  // namespace engine
