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

// Presets: "phone" 1080x1920 @440, "notched" 1125x2436 @458 (top 132, bottom 102),
// "tablet" 1536x2048 @264. The first one, "phone", is the default.
const std::vector<ScreenProfile>& ScreenPresets();
std::optional<ScreenProfile> FindScreenPreset(std::string_view name);

}  // namespace engine
