/*
 * Stores keyframes sorted by time and evaluates the cubic between the two that surround a given
 * time. The constructor and AddKey both keep times strictly increasing, and Evaluate depends on
 * that for its binary search and for a non-zero interval. FromJson builds through the same
 * constructor, so keys in a file may come in any order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
bool EarlierThan(const Keyframe& k, float time) { return k.time < time; }

// null stands for an infinite tangent; anything else must be a number.
bool ReadTangent(const Json& j, float& out) {
    // Evaluate checks only whether a tangent is finite, so the sign lost by writing null makes no
    // difference to the result.
    if (j.is_null()) {
        out = std::numeric_limits<float>::infinity();
        return true;
    }
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}

// The shortest decimal that reads back as the same float, so files say 0.1 and not
// 0.10000000149011612.
Json WriteFloat(float f) {
    char text[32];
    // to_chars writes no terminator; the byte held back leaves room for the one strtod needs.
    const auto end = std::to_chars(text, text + sizeof text - 1, f).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

Json WriteTangent(float tangent) { return std::isfinite(tangent) ? WriteFloat(tangent) : Json(nullptr); }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // The stable sort keeps equal times in input order, and unique keeps the first of each run:
    // times 1, 0, 1 become 0, 1 with the earlier-listed key at 1.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_.erase(std::unique(keys_.begin(), keys_.end(),
                            [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
                keys_.end());
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    // Equal times returned above, so this cannot divide by zero. Giving both inner tangents this
    // slope makes the cubic collapse to a straight line.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    // Tangents default to zero. From (0, 0) to (1, 1), time 0.25 gives 0.15625, behind the linear
    // 0.25.
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the clamps above guarantee one before it too.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    // One infinite tangent facing the segment is enough to hold k0's value until k1's time, where
    // the value jumps. It also keeps infinity out of the arithmetic below.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis; tangents are slopes per unit time, so they scale by the interval.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Linear keys (0, 0) and (2, 10) have slope 5; at time 1, s is 0.5 and the terms are 0 + 1.25
    // + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, which is both the only possible duplicate
    // and the insertion point.
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, EarlierThan);
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    // Later keys move down by one, so indices held by callers shift too.
    if (index >= 0 && index < KeyCount()) keys_.erase(keys_.begin() + index);
}

AnimationCurve AnimationCurve::FromJson(const Json& json) {
    // The order matters: indexing a const object with a missing key is undefined, so contains must
    // come first.
    if (!json.is_object() || !json.contains("keys") || !json["keys"].is_array()) {
        Log::Warning("AnimationCurve: JSON has no \"keys\" array, using an empty curve");
        return {};
    }
    std::vector<Keyframe> keys;
    int skipped = 0;
    for (const Json& entry : json["keys"]) {
        Keyframe k;
        const bool shapeOk = entry.is_array() && (entry.size() == 2 || entry.size() == 4) &&
                             entry[0].is_number() && entry[1].is_number();
        // Tangents are read only from four-element entries; a two-element entry keeps the zero
        // defaults. A failed read discards the whole key.
        if (!shapeOk || (entry.size() == 4 && !(ReadTangent(entry[2], k.inTangent) &&
                                                 ReadTangent(entry[3], k.outTangent)))) {
            ++skipped;
            continue;
        }
        k.time = entry[0].get<float>();
        k.value = entry[1].get<float>();
        keys.push_back(k);
    }
    if (skipped > 0)
        Log::Warning(Str("AnimationCurve: skipped ", skipped, " malformed key(s); each must be [time, value] or [time, value, in, out]"));
    return AnimationCurve(std::move(keys));
}

Json AnimationCurve::ToJson() const {
    Json keys = Json::array();
    for (const Keyframe& k : keys_)
        keys.push_back(Json::array({WriteFloat(k.time), WriteFloat(k.value), WriteTangent(k.inTangent), WriteTangent(k.outTangent)}));
    return Json{{"keys", std::move(keys)}};
}

}  // namespace engine
