#include "app/Options.h"

#include <cstdlib>
#include <set>

namespace app {

std::string HelpText() {
    return R"(fishing - a casual 3D fishing game (headless build)

Usage: fishing [options]

  --data-dir DIR        where the settings store and the player's files live
                        (default: $XDG_DATA_HOME/fishing or ~/.local/share/fishing)
  --assets DIR          the shipped data folder (default: the build's assets/)
  --profile NAME        build profile: editor, android, ios, webgl, minigame (default android)
  --device NAME         screen profile: phone, notched, tablet (default phone)
  --seed N              seed of the random source (default: from the clock)
  --clock TIME          fixed start of the wall clock, UTC, e.g. 2026-12-30T08:00:00Z
  --time MODE           simulated (frames back to back, fixed frame time) or real (default
                        simulated with --script or --run-for, else real)
  --run-for SECONDS     stop after this many seconds of the run's clock
  --script FILE         input commands, one per line:
                          wait SECONDS | tap PATH | press PATH SECONDS |
                          drag PATH DX DY SECONDS | key NAME | dump |
                          action NAME (a registered developer action) | quit
                        lines starting with # are comments
  --console             read the same commands from standard input while running in real time
  --login RESULT        answer of the stand-in channel login: success, fail, never, late
  --scene NAME          first scene to load (default Start; Sample is the driver's sample screen)
  --help                this text

Exit codes: 0 normal end, 2 bad option or script line (message names it).
)";
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "fishing";
    return std::filesystem::temp_directory_path() / "fishing";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool timeGiven = false;
    auto need = [&](int& i, const std::string& name) -> const char* {
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    auto number = [&](const char* text, double& out, const std::string& name) {
        char* end = nullptr;
        out = std::strtod(text, &end);
        if (!end || *end != '\0' || out < 0) {
            error = name + " takes a number of seconds, not '" + text + "'";
            return false;
        }
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--data-dir") {
            if (!(v = need(i, a))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!(v = need(i, a))) return std::nullopt;
            o.assetDir = v;
        } else if (a == "--profile") {
            if (!(v = need(i, a))) return std::nullopt;
            static const std::set<std::string> ok{"editor", "android", "ios", "webgl", "minigame"};
            if (!ok.count(v)) {
                error = std::string("unknown profile '") + v + "' (editor, android, ios, webgl, minigame)";
                return std::nullopt;
            }
            o.profile = v;
        } else if (a == "--device") {
            if (!(v = need(i, a))) return std::nullopt;
            static const std::set<std::string> ok{"phone", "notched", "tablet"};
            if (!ok.count(v)) {
                error = std::string("unknown device '") + v + "' (phone, notched, tablet)";
                return std::nullopt;
            }
            o.device = v;
        } else if (a == "--seed") {
            if (!(v = need(i, a))) return std::nullopt;
            char* end = nullptr;
            o.seed = std::strtoull(v, &end, 10);
            if (!end || *end != '\0') {
                error = std::string("--seed takes a whole number, not '") + v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--clock") {
            if (!(v = need(i, a))) return std::nullopt;
            o.clock = engine::DateTime::Parse(v);
            if (!o.clock) {
                error = std::string("--clock takes a time such as 2026-12-30T08:00:00Z, not '") + v + "'";
                return std::nullopt;
            }
        } else if (a == "--time") {
            if (!(v = need(i, a))) return std::nullopt;
            std::string m = v;
            if (m != "simulated" && m != "real") {
                error = "--time is simulated or real, not '" + m + "'";
                return std::nullopt;
            }
            o.realTime = m == "real";
            timeGiven = true;
        } else if (a == "--run-for") {
            if (!(v = need(i, a)) || !number(v, o.runFor, a)) return std::nullopt;
        } else if (a == "--script") {
            if (!(v = need(i, a))) return std::nullopt;
            o.script = v;
        } else if (a == "--scene") {
            if (!(v = need(i, a))) return std::nullopt;
            o.scene = v;
        } else if (a == "--login") {
            if (!(v = need(i, a))) return std::nullopt;
            static const std::set<std::string> ok{"success", "fail", "never", "late"};
            if (!ok.count(v)) {
                error = std::string("unknown login answer '") + v + "' (success, fail, never, late)";
                return std::nullopt;
            }
            o.login = v;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (!timeGiven) o.realTime = o.console || (o.script.empty() && o.runFor <= 0);
    if (o.console && !o.realTime) {
        error = "--console runs in real time; drop --time simulated";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
