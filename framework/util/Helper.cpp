/*
 * Picks weighted indices, writes times as text, converts between screen and world points and
 * clears a hierarchy. The routines keep no state of their own: one RPG_Choose overload draws a
 * roll and leaves the picking to the other, and GetTimeStamp reads the current engine's wall
 * clock. A null transform, rect or camera has a defined result.
 */
#include "framework/util/Helper.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

float Helper::RPG_Choose(std::span<const float> probs) {
    return RPG_Choose(probs, engine::Random::Play().Value());
}

float Helper::RPG_Choose(std::span<const float> probs, float roll) {
    double total = 0;
    int lastPickable = -1;
    for (size_t i = 0; i < probs.size(); ++i)
        if (probs[i] > 0) {
            total += probs[i];
            lastPickable = static_cast<int>(i);
        }
    if (probs.empty()) {
        engine::Log::Warning("RPG_Choose: no weights to pick from");
        return -1.f;
    }
    if (lastPickable < 0) {
        engine::Log::Warning(engine::Str("RPG_Choose: no weight above 0 among ", probs.size(), "; the last is picked"));
        return static_cast<float>(probs.size() - 1);
    }
    // Scales the roll to the total, then walks the weights, subtracting as it goes. With weights
    // 1, 0, 3 and roll 0.5, r starts at 2, drops to 1 after index 0, skips index 1 and picks index
    // 2, since 1 < 3.
    double r = static_cast<double>(roll) * total;
    for (size_t i = 0; i < probs.size(); ++i) {
        // Must skip the same weights as the summing loop, NaN included, or r and total would not
        // match.
        if (!(probs[i] > 0)) continue;
        if (r < probs[i]) return static_cast<float>(i);
        r -= probs[i];
    }
    // A roll of exactly 1 (or rounding) runs past the end: the last weight that can be picked.
    return static_cast<float>(lastPickable);
}

std::string Helper::GetTimeStamp() {
    engine::Engine* e = engine::Engine::Current();
    engine::DateTime now = e ? e->GetWallClock().Now() : engine::DateTime::FromUnixSeconds(0);
    constexpr int64_t perSecond = engine::TimeSpan::TicksPerSecond;
    int64_t ticks = now.Ticks() - engine::DateTime::UnixEpochTicks;
    int64_t seconds = ticks / perSecond;
    int64_t rest = ticks % perSecond;
    // Division truncates toward zero, so times before 1970 leave a negative rest: -0.3 s becomes
    // -1 s plus 0.7 s, which then rounds to 0.
    if (rest < 0) {
        rest += perSecond;
        --seconds;
    }
    // 2.5 stays 2 and 3.5 becomes 4; comparing with != 0 also catches negative odd seconds, whose
    // remainder is -1.
    if (rest * 2 > perSecond || (rest * 2 == perSecond && seconds % 2 != 0)) ++seconds;
    return std::to_string(seconds);
}

std::string Helper::SecondsToContent(float seconds) {
    if (!(seconds >= 0)) return "0 seconds";  // NaN included
    double s = seconds;
    double days = s / 86400.0;
    double value;
    const char* unit;
    if (s < 60) {
        value = s;
        unit = " second";
    } else if (s < 3600) {
        value = s / 60.0;
        unit = " minute";
    } else if (s < 86400) {
        value = s / 3600.0;
        unit = " hour";
    } else if (s < 604800) {
        value = days;
        unit = " day";
    } else if (s < 2678400) {
        value = days / 7.0;
        unit = " week";
    } else if (s < 31536000) {
        // Months count as 31 days, so 364 days give 11 months and 12 is never shown.
        value = days / 31.0;
        unit = " month";
    } else {
        value = days / 365.0;
        unit = " year";
    }
    // Floats reach ~1e31 years; the count is shown whole, never overflowing.
    double whole = std::floor(value);
    // Casting a double beyond the int64_t range is undefined, hence the bound just below its
    // maximum.
    std::string number = whole < 9e18 ? std::to_string(static_cast<int64_t>(whole)) : engine::Str(whole);
    return number + unit + (whole == 1 ? " " : "s");
}

void Helper::DestroyAllChild(engine::Transform* transform) {
    if (!transform) return;
    // Collected first, so the walk by index does not depend on what Destroy does to the child
    // list.
    std::vector<engine::GameObject*> children;
    int count = transform->ChildCount();
    for (int i = 0; i < count; ++i) children.push_back(&transform->GetChild(i).gameObject());
    for (engine::GameObject* child : children) engine::Destroy(child);
}

engine::Vector2 Helper::WorldToCanvas(const engine::Camera* camera, engine::Vector3 worldPos) {
    if (!camera) return {worldPos.x, worldPos.y};
    engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return {screen.x, screen.y};
}

engine::Vector3 Helper::ScreenToWorld(const engine::Camera* camera, const engine::RectTransform* rect,
                                      engine::Vector2 screenPos) {
    if (!rect) return engine::Vector3::zero();
    engine::Ray ray = camera ? camera->ScreenPointToRay({screenPos.x, screenPos.y, 0})
                             : engine::Ray{{screenPos.x, screenPos.y, -100.f}, engine::Vector3::forward()};
    const engine::Transform& t = rect->transform();
    engine::Vector3 normal = t.Rotation() * engine::Vector3::back();
    float along = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(along) < 1e-6f) return engine::Vector3::zero();
    // Distance along the ray at which it meets the plane; the normal's sign cancels out, so either
    // side of the rect can be hit.
    float enter = engine::Vector3::Dot(t.Position() - ray.origin, normal) / along;
    if (!(enter > 0)) return engine::Vector3::zero();
    return ray.GetPoint(enter);
}

std::string Helper::PercentEncode(const std::string& text) { return engine::PercentEncode(text); }
