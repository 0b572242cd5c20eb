#pragma once
// Enums of the device layer that many files name without needing Device itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which build the game runs as; a run-time value, so one binary can play every profile.
enum class BuildProfile { Editor, Android, IOS, WebGL, MiniGame };

// Text forms: "editor", "android", "ios", "webgl", "minigame". Parsing ignores case.
std::string_view BuildProfileName(BuildProfile profile);
std::optional<BuildProfile> ParseBuildProfile(std::string_view text);

enum class SystemLanguage {
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Russian,
    Other,
};

// Text forms: "zh-Hans", "zh-Hant", "en", "ja", "ko", "fr", "de", "es", "ru", "other".
std::string_view SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);

// Pixels the UI must keep clear of at each edge (notch, home indicator).
struct ScreenInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The screen the game lays itself out for, in portrait pixels.
struct ScreenProfile {
    std::string name;
    int width = 0;
    int height = 0;
    float dpi = 0;
    ScreenInsets safeInsets;
};

// What a vibration request asks for.
enum class VibrationKind {
    Buzz,     // one vibration of a length
    Pattern,  // on, off, on, ... milliseconds
    Pulse,    // a short graded tap, level 1 (light) to 3 (heavy)
};
// Text forms: "buzz", "pattern", "pulse".
std::string_view VibrationKindName(VibrationKind kind);

// One vibration request as the device recorded it.
struct Vibration {
    double time = 0;  // the run's clock when asked: unscaled seconds since the run began
    VibrationKind kind = VibrationKind::Buzz;
    int durationMs = 0;        // buzz: its length; pattern: the sum of its steps; pulse: its tap
    std::vector<int> pattern;  // pattern only
    int level = 0;             // pulse only
    bool played = true;        // false: the build profile has no such vibration
    bool operator==(const Vibration&) const = default;
};
// One line for a dump: "1.250s buzz 400ms", "2.000s pattern 100/50/100 250ms",
// "3.000s pulse 2 15ms not played".
std::string DescribeVibration(const Vibration& vibration);

// Presets: "phone" 1080x1920 @440, "notched" 1125x2436 @458 (top 132, bottom 102),
// "tablet" 1536x2048 @264. The first one, "phone", is the default.
const std::vector<ScreenProfile>& ScreenPresets();
std::optional<ScreenProfile> FindScreenPreset(std::string_view name);

}  // namespace engine
