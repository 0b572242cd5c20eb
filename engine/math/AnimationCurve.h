#pragma once
// Keyframed float curve for tuning data (reel tension, bite strength over time, UI easing).
// Between keys it is a cubic Hermite spline; outside the keys it holds the end values.
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per unit time) arriving at this key
    float outTangent = 0.0f;  // slope leaving it; an infinite tangent holds the value (stepped)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);  // sorted by time; later duplicates dropped
    // Straight line between two points; a single key when the times are equal.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // --- evaluation ---
    float Evaluate(float time) const;  // 0 with no keys

    // --- editing ---
    // Returns the new key's index, or -1 (nothing added) when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);  // out-of-range indices are ignored
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int KeyCount() const { return static_cast<int>(keys_.size()); }

    // --- data files: {"keys": [[time, value, inTangent, outTangent], ...]} ---
    // A stepped (infinite) tangent is written as null, since JSON has no infinity. Reading
    // accepts [time, value] with flat tangents. Malformed keys are skipped with one warning;
    // anything without a "keys" array gives an empty curve and a warning.
    static AnimationCurve FromJson(const nlohmann::json& json);
    nlohmann::json ToJson() const;

private:
    std::vector<Keyframe> keys_;  // strictly increasing time
};

}  // namespace engine
