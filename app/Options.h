#pragma once
// Command-line options of the game executable.
#include <filesystem>
#include <optional>
#include <string>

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
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string HelpText();
std::filesystem::path DefaultDataDir();

}  // namespace app
