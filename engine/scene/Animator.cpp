/*
 * Runs a controller's state machine: parameter setters write into `values_`, and `Advance` reads
 * those values to choose transitions, move the state time and raise clip events. `Restart` must
 * have entered a state before `Advance` does anything; until then `state_` is -1. `EnterState` is
 * the one way into a state, whether from a restart, `Play` or a transition. Transitions reach
 * parameters through pointers into `values_`, so code that clears or adds to that map must also
 * set `bindingsStale_`. Event handlers can call back into the animator while `FireEvents` is
 * looping, which `stateSerial_` lets it notice.
 */
#include "engine/scene/Animator.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const char* ParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}
}  // namespace

// --- controller ----------------------------------------------------------------------------

void Animator::SetController(AnimatorController controller) {
    controller_ = std::make_shared<const AnimatorController>(std::move(controller));
    bindingsStale_ = true;
    // An index into the previous controller's states means nothing in the new one. While the
    // component is inactive it stays -1, and `OnEnable` enters the default state later.
    state_ = -1;
    if (IsActiveAndEnabled()) Restart();
}

// Throws away the current parameter values, including ones set before the controller arrived, and
// rebuilds them from the defaults. Without a controller it returns first, so values stored on a
// bare animator survive being enabled.
void Animator::Restart() {
    if (!controller_) return;
    values_.clear();
    // Clearing the map has freed the nodes that `conditionValues_` points to.
    bindingsStale_ = true;
    for (auto& p : controller_->parameters) {
        Value v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset even when its record carries a true default; only a Bool takes
        // it.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        values_[p.name] = v;
    }
    state_ = -1;
    // An empty controller leaves `state_` at -1, which makes `Advance` return at once.
    if (!controller_->Empty()) EnterState(controller_->defaultState, 0);
}

void Animator::OnEnable() { Restart(); }

// --- parameters ----------------------------------------------------------------------------

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type, const char* operation) {
    // Looks a parameter up for writing. With a controller, both name and type must match,
    // otherwise the caller gets null and skips its write. The warning appears once per name, not
    // per operation: after a failed `SetBool` on "run", a failed `SetFloat` on "run" is silent.
    auto it = values_.find(name);
    if (!controller_) {
        // No controller: keep what was asked, so a bare animator still answers it back.
        if (it == values_.end()) {
            it = values_.emplace(std::string(name), Value{type}).first;
            bindingsStale_ = true;
        }
        // A bare animator has no declared types, so the latest setter decides: `SetInteger` after
        // `SetBool` on one name makes `GetBool` answer false.
        it->second.type = type;
        return &it->second;
    }
    if (it == values_.end() || it->second.type != type) {
        if (warned_.insert(std::string(name)).second)
            Log::Warning(Str("Animator on '", gameObject().Name(), "': ", operation, " '", name, "': ",
                             it == values_.end() ? "no such parameter"
                                                 : Str("parameter is a ", ParameterTypeName(it->second.type))));
        return nullptr;
    }
    return &it->second;
}

// Lookup for the getters: it neither logs nor adds an entry, and each getter checks the type
// itself and falls back to false or 0.
const Animator::Value* Animator::Peek(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(std::string_view name) {
    // Recorded before the lookup, so the history also holds triggers the controller does not know.
    triggerHistory_.emplace_back(name);
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Find(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Peek(name);
    return v && v->type == AnimatorParameterType::Trigger && v->b;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Find(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Value* v = Peek(name);
    return v && v->type == AnimatorParameterType::Bool && v->b;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Find(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Peek(name);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Find(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Peek(name);
    return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}

// --- states --------------------------------------------------------------------------------

void Animator::EnterState(int index, float normalizedTime) {
    // Callers must pass a valid index with a controller set; nothing is checked here.
    const AnimatorStateData& s = controller_->states[index];
    state_ = index;
    // The offset is a fraction of the length: 0.5 in a 2 second state starts at 1.0 second.
    // Negative offsets become 0, while those above 1 are kept and start past the end.
    stateTime_ = Mathf::Max(normalizedTime, 0.0f) * s.length;
    eventsIncludeStart_ = true;
    // Bumped even when the same state is entered again, a change that comparing `state_` alone
    // would miss.
    ++stateSerial_;
    stateHistory_.push_back(s.name);
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning(Str("Animator on '", gameObject().Name(), "': Play '", state, "': no such state"));
        return false;
    }
    EnterState(index, normalizedTime);
    return true;
}

bool Animator::CrossFade(std::string_view state, float fadeSeconds, float normalizedTime) {
    (void)fadeSeconds;
    return Play(state, normalizedTime);
}

float Animator::NormalizedTime() const {
    const float length = controller_->states[state_].length;
    // A state without length counts as finished, so an exit time of 1 or less is met at once and
    // nothing divides by zero.
    return length > 0 ? stateTime_ / length : 1.0f;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorStateData& s = controller_->states[state_];
    info.name = s.name;
    info.clip = s.clip;
    info.normalizedTime = NormalizedTime();
    info.length = s.length;
    // Combines the state's own speed with the animator's, as `Advance` does.
    info.speed = s.speed * speed_;
    info.loop = s.loop;
    return info;
}

void Animator::BindTransitions() {
    bindingsStale_ = false;
    const auto& transitions = controller_->transitions;
    conditionValues_.clear();
    firstCondition_.clear();
    for (auto& t : transitions) {
        // Conditions of all transitions lie in one flat array. With 2, 0 and 1 conditions,
        // `firstCondition_` becomes 0, 2, 2, 3, so transition `i` owns the entries from `[i]` up
        // to but not including `[i + 1]`.
        firstCondition_.push_back(conditionValues_.size());
        for (auto& c : t.conditions) {
            auto it = values_.find(c.parameter);
            conditionValues_.push_back(it == values_.end() ? nullptr : &it->second);
        }
    }
    // The closing entry lets `TryTransition` read `[i + 1]` for the last transition too.
    firstCondition_.push_back(conditionValues_.size());
    // Each list keeps the controller's transition order, and that order is the priority, since the
    // first transition that passes is taken.
    stateTransitions_.assign(controller_->states.size(), {});
    for (size_t s = 0; s < stateTransitions_.size(); ++s)
        for (size_t i = 0; i < transitions.size(); ++i)
            if (transitions[i].from == AnimatorTransitionData::kAnyState || transitions[i].from == static_cast<int>(s))
                stateTransitions_[s].push_back(static_cast<int>(i));
}

// All conditions must hold, so an empty list passes; that is how a transition with only an exit
// time gets through.
bool Animator::ConditionsHold(size_t transition) const {
    const auto& conditions = controller_->transitions[transition].conditions;
    const size_t first = firstCondition_[transition];
    for (size_t k = 0; k < conditions.size(); ++k) {
        const AnimatorCondition& c = conditions[k];
        const Value* v = conditionValues_[first + k];
        // A parameter with no value blocks the transition in every mode, `IfNot` and `NotEqual`
        // included.
        if (!v) return false;
        const float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v->b; break;
            case AnimatorConditionMode::IfNot: ok = !v->b; break;
            case AnimatorConditionMode::Greater: ok = number > c.threshold; break;
            case AnimatorConditionMode::Less: ok = number < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = number == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = number != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call. `state_` must be valid, which `Advance` checks first.
bool Animator::TryTransition() {
    if (bindingsStale_) BindTransitions();
    for (const int i : stateTransitions_[state_]) {
        const AnimatorTransitionData& t = controller_->transitions[i];
        // Only any-state transitions are held back here; one that names its own state as source
        // may always re-enter it.
        if (t.to == state_ && t.from == AnimatorTransitionData::kAnyState && !t.canTransitionToSelf) continue;
        // Exit time is a threshold on the source state's normalized time.
        if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
        if (!ConditionsHold(i)) continue;
        const size_t first = firstCondition_[i];
        // Triggers are cleared only after every check has passed, so a transition that fails
        // leaves them set for a later one or a later frame.
        for (size_t k = first; k < firstCondition_[i + 1]; ++k)
            if (Value* v = conditionValues_[k]; v && v->type == AnimatorParameterType::Trigger)
                v->b = false;  // a trigger is used up by the transition that took it
        EnterState(t.to, t.offset);
        return true;
    }
    return false;
}

// --- time and events -----------------------------------------------------------------------

void Animator::Update() {
    Advance(updateMode_ == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0 || IsDestroyed()) return;
    TryTransition();
    // Read after the first `TryTransition`, so a state entered just now advances at its own speed.
    // With 0.1 seconds, animator speed 2 and state speed 0.5, the delta is 0.1.
    const float delta = seconds * speed_ * controller_->states[state_].speed;
    if (delta > 0) {
        const float from = stateTime_;
        // Stored before the events fire: handlers then see the new time, and a handler that calls
        // `Play` is not overwritten afterwards.
        stateTime_ += delta;
        // After a state change or destruction inside a handler, the second transition try must not
        // run in this update.
        if (!FireEvents(from, stateTime_)) return;
    } else if (delta < 0) {
        // Played backwards: time runs down to the start; events fire only going forward.
        stateTime_ = Mathf::Max(stateTime_ + delta, 0.0f);
    }
    // Also reached with a delta of 0, so a paused animator still answers its parameters.
    TryTransition();
}

bool Animator::FireEvents(float from, float to) {
    const AnimatorStateData& s = controller_->states[state_];
    const unsigned serial = stateSerial_;
    const bool includeStart = eventsIncludeStart_;
    // Cleared before any handler runs, because a handler that enters a state sets it again for
    // that state's first window.
    eventsIncludeStart_ = false;
    if (s.events.empty()) return true;
    // The window leaves out `from` so that an event exactly on a frame boundary is not raised
    // twice. A fresh state includes it, otherwise an event at time 0 would never fire on entry.
    auto inWindow = [&](float t) { return (includeStart ? t >= from : t > from) && t <= to; };
    auto fire = [&](const AnimationEventData& e) {
        Dispatch(e);
        return serial == stateSerial_ && !IsDestroyed();
    };
    // A looping state of length 0 is handled here too, which avoids dividing by it below.
    if (!s.loop || s.length <= 0) {
        for (auto& e : s.events)
            if (inWindow(e.time) && !fire(e)) return false;
        return true;
    }
    // A looping clip raises its events once per pass.
    const long first = static_cast<long>(std::floor(from / s.length));
    // State time is not wrapped, so each pass is shifted by its number. With length 1, an event at
    // 0.25 and a step from 0.9 to 2.3, passes 0 to 2 give 0.25, 1.25 and 2.25; the last two fire.
    const long last = static_cast<long>(std::floor(to / s.length));
    for (long k = first; k <= last; ++k)
        for (auto& e : s.events)
            if (inWindow(e.time + static_cast<float>(k) * s.length) && !fire(e)) return false;
    return true;
}

void Animator::Dispatch(const AnimationEventData& e) {
    // Recorded before any handler runs, while `state_` still names the state that raised the
    // event. The time is the one within the clip, the same for each loop pass.
    firedEvents_.push_back({controller_->states[state_].name, e.function, e.argument, e.time});
    // Copies: a handler may change the state (and so the controller's event list it came from).
    const std::string function = e.function, argument = e.argument;
    // Listeners hear the event before the components do. If one changes the state, this event
    // still goes on to the components; only the later events are dropped.
    animationEvent_.Invoke(function, argument);
    // Handlers may add or remove components: walk a snapshot, check each entry.
    std::vector<Ref<Component>> receivers;
    for (auto& c : gameObject().Components())
        if (c.get() != this && !c->IsDestroyed()) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get()) c->ReceiveMessage(function, argument);
}

// Leaves `warned_` alone, so names already reported stay silent after the records are cleared.
void Animator::ClearHistory() {
    triggerHistory_.clear();
    stateHistory_.clear();
    firedEvents_.clear();
}

// --- template data -------------------------------------------------------------------------

void Animator::Declare(FieldsOf<Animator>& f) {
    // The controller (see AnimatorController.h) under "controller", or the fields themselves
    // when they have "states". A copy shares the original's controller.
    f.Custom(
        "controller",
        [](Animator& a, const Json& v, const FieldScope& s) {
            if (!v.is_null()) a.SetController(AnimatorController::FromJson(v, s.Where()));
        },
        [](const Animator& from, Animator& to) {
            // Unlike `SetController`, this enters no state; the copy gets its values and default
            // state when `Restart` runs. Sharing works because the controller is held as const.
            to.controller_ = from.controller_;
            to.bindingsStale_ = true;
        });
    // With inline data the whole field set is read as the controller. An explicit "controller"
    // field wins, so the two cannot overwrite each other.
    f.Custom("states", [](Animator& a, const Json&, const FieldScope& s) {
        if (!FindField(s.AllFields(), "controller"))
            a.SetController(AnimatorController::FromJson(s.AllFields(), s.Where()));
    });
    f.Field("speed", &Animator::speed_);
    f.Enum("updateMode", &Animator::updateMode_, {"Normal", "UnscaledTime"});
}

}  // namespace engine
