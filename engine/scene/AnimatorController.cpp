/*
 * Builds an animator controller from JSON and looks up its states and parameters by name.
 * `FromJson` reads parameters, clips, states, the default state and transitions in that order,
 * because the later parts refer to the earlier ones by name. Entries it cannot use are left out,
 * mostly with a warning, so one bad record does not cost the rest. States are stored as indices in
 * transitions and in `defaultState`, so `states` must not be reordered once those are resolved.
 */
#include "engine/scene/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Matches the exact spelling, case included; on failure `out` keeps its old value and the caller
// must drop the record.
bool ParseType(const std::string& text, AnimatorParameterType& out) {
    if (text == "Trigger") out = AnimatorParameterType::Trigger;
    else if (text == "Bool") out = AnimatorParameterType::Bool;
    else if (text == "Int") out = AnimatorParameterType::Int;
    else if (text == "Float") out = AnimatorParameterType::Float;
    else return false;
    return true;
}

bool ParseMode(const std::string& text, AnimatorConditionMode& out) {
    if (text == "If") out = AnimatorConditionMode::If;
    else if (text == "IfNot") out = AnimatorConditionMode::IfNot;
    else if (text == "Greater") out = AnimatorConditionMode::Greater;
    else if (text == "Less") out = AnimatorConditionMode::Less;
    else if (text == "Equals") out = AnimatorConditionMode::Equals;
    else if (text == "NotEqual") out = AnimatorConditionMode::NotEqual;
    else return false;
    return true;
}

// Reads a field as text and gives "" for a missing key as well as for null, booleans, lists and
// objects, so callers test only for empty. Numbers are accepted: 3 becomes "3", while 0.5 becomes
// "0.500000".
std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return std::to_string(it->get<double>());
    return "";
}

// No conversion from text: a quoted "2" counts as absent and yields the fallback.
float Number(const Json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Only a real JSON boolean counts; 1 or "true" yields the fallback.
bool Flag(const Json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::vector<AnimationEventData> ParseEvents(const Json& list, float length, const std::string& where,
                                            const std::string& owner) {
    std::vector<AnimationEventData> out;
    if (!list.is_array()) {
        Log::Warning(Str(where, ": events of '", owner, "' are not a list; ignored"));
        return out;
    }
    for (auto& e : list) {
        if (!e.is_object() || Text(e, "function").empty()) {
            Log::Warning(Str(where, ": an event of '", owner, "' has no function name; left out"));
            continue;
        }
        AnimationEventData ev;
        ev.function = Text(e, "function");
        // Kept within the clip, since a state that does not loop would otherwise raise a late
        // event after its end. With length 2, a time of 5 becomes 2 and -1 becomes 0; a missing
        // time means the start.
        ev.time = Mathf::Clamp(Number(e, "time", 0), 0.0f, Mathf::Max(length, 0.0f));
        ev.argument = Text(e, "arg");
        out.push_back(std::move(ev));
    }
    // The animator raises events in list order, so they must be sorted by time. The stable sort
    // keeps events with equal times in the order they were written.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return out;
}

// Clip settings held until a state uses them. Events stay raw JSON because they are clamped to the
// length of the state, which may differ from the clip's.
struct ClipData {
    float length = 1;
    bool loop = false;
    Json events;
};

}  // namespace

// Returns the first match or -1; callers must check for -1 before using it as an index.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// The result points into `parameters` and is valid only until that vector changes.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

AnimatorController AnimatorController::FromJson(const Json& data, const std::string& where) {
    AnimatorController c;
    if (!data.is_object()) {
        Log::Warning(Str(where, ": animator controller data is not an object; animator left empty"));
        return c;
    }

    // Parameters, as a list of records or as a name -> type object.
    if (auto it = data.find("parameters"); it != data.end()) {
        // `record` is null for the name -> type form, which has no room for a default; the
        // parameter then keeps its initial values.
        auto add = [&](const std::string& name, const std::string& type, const Json* record) {
            AnimatorParameter p;
            p.name = name;
            if (name.empty() || !ParseType(type, p.type)) {
                Log::Warning(Str(where, ": parameter '", name, "' has unknown type '", type, "'; left out"));
                return;
            }
            if (record) {
                p.defaultFloat = Number(*record, "default", 0);
                // One "default" field serves both number types, and the fraction is cut off for
                // Int: 2.9 gives 2.
                p.defaultInt = static_cast<int>(Number(*record, "default", 0));
                p.defaultBool = Flag(*record, "default", false);
            }
            c.parameters.push_back(std::move(p));
        };
        if (it->is_array()) {
            for (auto& p : *it)
                if (p.is_object()) add(Text(p, "name"), Text(p, "type"), &p);
        } else if (it->is_object()) {
            // A type that is not a string is passed on as "", so `add` rejects it with the usual
            // warning.
            for (auto& [name, type] : it->items()) add(name, type.is_string() ? type.get<std::string>() : "", nullptr);
        } else {
            Log::Warning(Str(where, ": 'parameters' is neither a list nor an object; ignored"));
        }
    }

    std::map<std::string, ClipData, std::less<>> clips;
    if (auto it = data.find("clips"); it != data.end() && it->is_array()) {
        for (auto& clip : *it) {
            if (!clip.is_object() || Text(clip, "name").empty()) continue;
            ClipData d;
            d.length = Number(clip, "length", 1);
            d.loop = Flag(clip, "loop", false);
            if (auto e = clip.find("events"); e != clip.end()) d.events = *e;
            // A later clip with the same name replaces the earlier one, the reverse of the rule
            // for states below.
            clips[Text(clip, "name")] = std::move(d);
        }
    }

    if (auto it = data.find("states"); it != data.end() && it->is_array()) {
        for (auto& s : *it) {
            if (!s.is_object() || Text(s, "name").empty()) {
                Log::Warning(Str(where, ": a state has no name; left out"));
                continue;
            }
            AnimatorStateData st;
            st.name = Text(s, "name");
            st.clip = Text(s, "clip");
            // A state without a clip name uses the clip that shares its own name, if there is one.
            if (st.clip.empty()) st.clip = st.name;
            const ClipData* clip = nullptr;
            if (auto ci = clips.find(st.clip); ci != clips.end()) clip = &ci->second;
            // The state's own length comes first, then the clip's, then 1 second. With a clip of 2
            // seconds, a state that gives no length gets 2, one that gives 3 gets 3, and a
            // negative one gets 0. This must be settled before the events are parsed.
            st.length = Mathf::Max(Number(s, "length", clip ? clip->length : 1.0f), 0.0f);
            st.loop = Flag(s, "loop", clip ? clip->loop : false);
            st.speed = Number(s, "speed", 1);
            // Events on the state replace the clip's rather than adding to them, so an empty list
            // silences the clip. Clip events are fitted to the state: one at 1.8 in a state of
            // length 1.5 moves to 1.5.
            if (auto e = s.find("events"); e != s.end()) st.events = ParseEvents(*e, st.length, where, st.name);
            else if (clip && !clip->events.is_null()) st.events = ParseEvents(clip->events, st.length, where, st.clip);
            // Names must be unique because transitions and `Play` find states by name, and
            // `FindState` would never reach a second one.
            if (c.FindState(st.name) >= 0) {
                Log::Warning(Str(where, ": state '", st.name, "' appears twice; the second is left out"));
                continue;
            }
            c.states.push_back(std::move(st));
        }
    }
    if (auto name = Text(data, "defaultState"); !name.empty()) {
        // Needs the complete state list, so it cannot move above the states loop.
        int index = c.FindState(name);
        if (index >= 0) c.defaultState = index;
        else Log::Warning(Str(where, ": default state '", name, "' is not a state; using the first"));
    }

    if (auto it = data.find("transitions"); it != data.end() && it->is_array()) {
        for (auto& t : *it) {
            if (!t.is_object()) continue;
            AnimatorTransitionData tr;
            const std::string from = Text(t, "from"), to = Text(t, "to");
            // "Any" is reserved as a source: it is tested before the lookup, so a state with that
            // name cannot be singled out here.
            tr.from = from == "Any" ? AnimatorTransitionData::kAnyState : c.FindState(from);
            tr.to = c.FindState(to);
            // "Any" is excepted so that an any-state source is not mistaken for a failed lookup,
            // whatever value `kAnyState` has.
            if ((tr.from < 0 && from != "Any") || tr.to < 0) {
                Log::Warning(Str(where, ": transition '", from, "' -> '", to, "' names a missing state; left out"));
                continue;
            }
            // One bad condition drops the whole transition, since leaving out just that condition
            // would make the transition easier to take. The loop still goes on, so every bad
            // condition is reported in one load.
            bool valid = true;
            auto addCondition = [&](const std::string& parameter, const std::string& modeText, float threshold) {
                AnimatorCondition cond;
                cond.parameter = parameter;
                cond.threshold = threshold;
                // A condition without a mode means `If`, the plain "is set" test.
                if (!ParseMode(modeText.empty() ? "If" : modeText, cond.mode)) {
                    Log::Warning(Str(where, ": transition '", from, "' -> '", to, "' has unknown condition mode '",
                                     modeText, "'; left out"));
                    valid = false;
                } else if (!c.FindParameter(parameter)) {
                    Log::Warning(Str(where, ": transition '", from, "' -> '", to, "' tests missing parameter '",
                                     parameter, "'; left out"));
                    valid = false;
                }
                tr.conditions.push_back(std::move(cond));
            };
            // Shorthand for one `If` condition. It can be combined with a "conditions" list, and
            // then all of them must hold.
            if (auto trig = Text(t, "trigger"); !trig.empty()) addCondition(trig, "If", 0);
            if (auto conds = t.find("conditions"); conds != t.end() && conds->is_array())
                for (auto& cond : *conds)
                    if (cond.is_object()) addCondition(Text(cond, "parameter"), Text(cond, "mode"), Number(cond, "threshold", 0));
            tr.hasExitTime = Flag(t, "hasExitTime", false);
            // Measured in passes of the source state, so the default of 1 waits for one full pass;
            // it is ignored unless `hasExitTime` is set.
            tr.exitTime = Number(t, "exitTime", 1);
            // A fraction of the target state's length, handed to `EnterState` as its normalized
            // time.
            tr.offset = Number(t, "offset", 0);
            tr.canTransitionToSelf = Flag(t, "canTransitionToSelf", true);
            // With nothing to wait for, such a transition would pass every check and be taken as
            // soon as its source state was tried.
            if (valid && tr.conditions.empty() && !tr.hasExitTime) {
                Log::Warning(Str(where, ": transition '", from, "' -> '", to,
                                 "' has neither conditions nor exit time; left out"));
                valid = false;
            }
            if (valid) c.transitions.push_back(std::move(tr));
        }
    }
    // Any-state transitions take precedence, so keep them in front (in their own order).
    std::stable_partition(c.transitions.begin(), c.transitions.end(),
                          [](auto& t) { return t.from == AnimatorTransitionData::kAnyState; });
    return c;
}

}  // namespace engine
