#pragma once
// Command-line options of the game executable.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace app {

struct Options {
    std::filesystem::path dataDir;    // empty: the user's data folder
    std::filesystem::path assetDir;   // empty: the shipped assets folder
    std::string profile = "android";  // editor, android, ios, webgl, minigame
    std::string device = "phone";     // phone, notched, tablet
    uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<engine::DateTime> clock;  // fixed start of the wall clock (UTC)
    bool realTime = false;
    double runFor = 0;                // seconds; 0: until the script ends or the game quits
    std::filesystem::path script;
    bool console = false;
    std::string login = "success";    // what the stand-in channel login answers
    std::string scene = "Start";      // the first scene
    std::string traceInspector;       // empty: no trace
    std::filesystem::path traceFile;  // one line per fixed step from traceInspector
    bool development = false;         // offer the developer actions, as a development build does
    bool help = false;
};

// Longest span an option or a script line may ask for: one day of the run's clock.
constexpr double kMaxSeconds = 86400;

// A finite decimal number in [lo, hi]: nothing for hex, inf, nan, blanks or trailing text.
std::optional<double> ParseDecimal(std::string_view text, double lo, double hi);
// An unsigned decimal number within 64 bits: digits only, no sign, no blank.
std::optional<uint64_t> ParseUnsigned64(std::string_view text);
// "2026-12-30T08:00:00Z" (also with a blank for the T, without the Z, or the date alone) of a
// day that exists; nothing for anything else.
std::optional<engine::DateTime> ParseClock(std::string_view text);

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string HelpText();
std::filesystem::path DefaultDataDir();

}  // namespace app
