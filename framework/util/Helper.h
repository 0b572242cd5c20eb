#pragma once
// Small shared routines: shuffles, weighted picks, the login time stamp, duration texts and
// hierarchy clean-up. Draws come from the play stream (the trip's while one runs), so a seeded
// run replays exactly.
#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class Helper {
public:
    // Shuffles in place (uniform Fisher-Yates) and returns the same deck.
    template <class T>
    static std::vector<T>& RandomThis(std::vector<T>& deck) {
        Shuffle(std::span<T>(deck));
        return deck;
    }
    static std::span<int> RandomThis(std::span<int> deck) {
        Shuffle(deck);
        return deck;
    }

    // Weighted pick: index i with probability probs[i] / sum, as a float. Weights of 0 or below
    // are never picked while some weight is above 0; when none is, the last index (with a
    // warning). -1 only for an empty list: callers that index with the answer check for it.
    static float RPG_Choose(std::span<const float> probs);
    // The same for a given roll in [0, 1] instead of a random one.
    static float RPG_Choose(std::span<const float> probs, float roll);

    // Seconds from 1970-01-01 00:00:00 to now, both read on the device's local clock (so the
    // stamp is ahead of Unix time by the zone offset), rounded to the nearest second, halves to
    // even, as decimal text.
    static std::string GetTimeStamp();
    // A query value with every byte but letters, digits and "-._~" as %XX: entries and ids may
    // hold any character.
    static std::string PercentEncode(const std::string& text);

    // "1 second ", "59 seconds", "2 hours", "1 month ": the largest unit below its bound, the
    // whole number of it, "s" unless that number is 1 (then a blank). Negative: "0 seconds".
    static std::string SecondsToContent(float seconds);

    // The screen point at which `camera` sees the world point (without a camera, the point's
    // own x and y, as for an overlay canvas).
    static engine::Vector2 WorldToCanvas(const engine::Camera* camera, engine::Vector3 worldPos);
    // The world point on the plane of `rect` under the screen point, as `camera` sees it;
    // (0, 0, 0) when the ray misses the plane (parallel, or the plane is behind the camera).
    static engine::Vector3 ScreenToWorld(const engine::Camera* camera, const engine::RectTransform* rect,
                                         engine::Vector2 screenPos);

    // Destroys every child object of `transform` (destruction lands at the end of the frame).
    static void DestroyAllChild(engine::Transform* transform);

private:
    template <class T>
    static void Shuffle(std::span<T> deck) {
        for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i) {
            int j = engine::Random::Play().Range(0, i + 1);
            std::swap(deck[static_cast<size_t>(i)], deck[static_cast<size_t>(j)]);
        }
    }
};
