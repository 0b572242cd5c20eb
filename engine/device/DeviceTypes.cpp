#include "engine/device/DeviceTypes.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<BuildProfile, std::string_view>, 5> kProfiles{{
    {BuildProfile::Editor, "editor"},
    {BuildProfile::Android, "android"},
    {BuildProfile::IOS, "ios"},
    {BuildProfile::WebGL, "webgl"},
    {BuildProfile::MiniGame, "minigame"},
}};

constexpr std::array<std::pair<SystemLanguage, std::string_view>, 10> kLanguages{{
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "zh-Hant"},
    {SystemLanguage::English, "en"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::French, "fr"},
    {SystemLanguage::German, "de"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Other, "other"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

template <class Enum, size_t N>
std::string_view NameOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
    for (const auto& [entry, name] : table)
        if (entry == value) return name;
    return "?";
}

template <class Enum, size_t N>
std::optional<Enum> Parse(const std::array<std::pair<Enum, std::string_view>, N>& table,
                          std::string_view text) {
    for (const auto& [entry, name] : table)
        if (SameIgnoringCase(name, text)) return entry;
    return std::nullopt;
}

}  // namespace

std::string_view BuildProfileName(BuildProfile profile) { return NameOf(kProfiles, profile); }

std::optional<BuildProfile> ParseBuildProfile(std::string_view text) {
    return Parse(kProfiles, text);
}

std::string_view SystemLanguageName(SystemLanguage language) {
    return NameOf(kLanguages, language);
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    return Parse(kLanguages, text);
}

const std::vector<ScreenProfile>& ScreenPresets() {
    static const std::vector<ScreenProfile> presets = {
        {"phone", 1080, 1920, 440.0f, {}},
        {"notched", 1125, 2436, 458.0f, {0, 132, 0, 102}},
        {"tablet", 1536, 2048, 264.0f, {}},
    };
    return presets;
}

std::optional<ScreenProfile> FindScreenPreset(std::string_view name) {
    for (const ScreenProfile& preset : ScreenPresets())
        if (preset.name == name) return preset;
    return std::nullopt;
}

std::string_view VibrationKindName(VibrationKind kind) {
    switch (kind) {
        case VibrationKind::Buzz: return "buzz";
        case VibrationKind::Pattern: return "pattern";
        case VibrationKind::Pulse: return "pulse";
    }
    return "buzz";
}

std::string DescribeVibration(const Vibration& v) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3fs", v.time);
    std::string text = time;
    text += ' ';
    text += VibrationKindName(v.kind);
    if (v.kind == VibrationKind::Pattern) {
        for (size_t i = 0; i < v.pattern.size(); ++i) {
            text += i ? '/' : ' ';
            text += std::to_string(v.pattern[i]);
        }
    } else if (v.kind == VibrationKind::Pulse) {
        text += ' ';
        text += std::to_string(v.level);
    }
    text += ' ';
    text += std::to_string(v.durationMs);
    text += "ms";
    if (!v.played) text += " not played";
    return text;
}

}  // namespace engine
