#pragma once
// The data of an animation state machine: parameters, states with their clips and clip events,
// and the transitions between states. Read once from template data and shared (immutable) by
// every animator that uses it, clones included.
//
// Template shape:
//   { "parameters": [ {"name": "Start", "type": "Trigger"}, {"name": "Run", "type": "Bool", "default": false} ]
//                   (or { "Start": "Trigger", "Run": "Bool" }),
//     "clips":  [ {"name": "jump", "length": 1.2, "loop": false,
//                  "events": [ {"function": "TriggerEvent", "time": 0.4, "arg": "outWater"} ]} ],
//     "states": [ {"name": "Idle", "clip": "idle", "length": 1, "loop": true, "speed": 1, "events": [...]} ],
//     "defaultState": "Idle",
//     "transitions": [ {"from": "Any" | "Idle", "to": "Jump", "trigger": "Jump",
//                       "conditions": [ {"parameter": "Run", "mode": "If" | "IfNot" | "Greater" |
//                                        "Less" | "Equals" | "NotEqual", "threshold": 0} ],
//                       "hasExitTime": false, "exitTime": 1, "offset": 0, "canTransitionToSelf": true} ] }
// A state takes its length, loop flag and events from the clip it names (the clip defaults
// to the state's own name) unless it gives them itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimationEventData {
    std::string function;
    float time = 0;  // seconds into the clip, within 0..length
    std::string argument;
};

struct AnimatorStateData {
    std::string name;
    std::string clip;
    float length = 1;  // seconds of the clip at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEventData> events;  // ordered by time
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransitionData {
    static constexpr int kAnyState = -1;
    int from = kAnyState;  // state index, or kAnyState
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized time of the source state the transition waits for
    float offset = 0;    // normalized time the target state starts at
    bool canTransitionToSelf = true;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransitionData> transitions;  // any-state ones are tried first, then in order
    int defaultState = 0;

    int FindState(std::string_view name) const;  // -1 when absent
    const AnimatorParameter* FindParameter(std::string_view name) const;
    bool Empty() const { return states.empty(); }

    // Bad entries are logged once each (naming `where`) and left out.
    static AnimatorController FromJson(const Json& data, const std::string& where);
};

}  // namespace engine
