/*
 * Turns argv into one Options value, or into an error text at the first bad word. ParseOptions
 * walks the words in order and hands numbers and times to the strict parsers above it, which take
 * a whole text or nothing. What depends on several options at once, the choice of clock, is
 * settled after the walk. DefaultDataDir is separate: an empty dataDir stays empty here and is
 * filled in by the caller.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/base/Str.h"

namespace app {

std::optional<double> ParseDecimal(std::string_view text, double lo, double hi) {
    double v = 0;
    // from_chars reads decimal only, whatever the locale; it still takes "inf" and "nan".
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing text: for "1.5s" from_chars stops at the s, one short of the
    // end. NaN needs isfinite, because it compares false with both bounds and would pass them. The
    // bounds themselves are accepted.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi)
        return std::nullopt;
    return v;
}

std::optional<uint64_t> ParseUnsigned64(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    uint64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // 18446744073709551616 is all digits and gets this far, but is one past the largest value, so
    // from_chars reports it out of range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;  // beyond 64 bits
    return v;
}

// Reads by position: the date fills characters 0 to 9, a separator sits at 10 and the time fills
// 11 to 18, with an optional Z at 19. The shape is checked first, the ranges afterwards.
std::optional<engine::DateTime> ParseClock(std::string_view t) {
    // Fixed-width fields of digits only, so no sign, blank or short field slips through.
    auto digits = [&](size_t at, size_t n, int& out) {
        // Makes a field that runs past the end a plain refusal, so callers may ask for one before
        // they know the length.
        if (at + n > t.size()) return false;
        out = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The length test must stay ahead of t[4] and t[7], since indexing a string_view is unchecked.
    // The || chain stops at the first failure, so a short text never reaches them.
    if (!digits(0, 4, y) || t.size() < 10 || t[4] != '-' || !digits(5, 2, mo) || t[7] != '-' || !digits(8, 2, d))
        return std::nullopt;
    bool utc = false;
    if (t.size() > 10) {
        // Character 10 exists because the text is longer than 10; the test against 19 likewise
        // guards t[13] and t[16]. A date alone skips this block and keeps 00:00:00.
        if ((t[10] != 'T' && t[10] != ' ') || !digits(11, 2, h) || t.size() < 19 || t[13] != ':' ||
            !digits(14, 2, mi) || t[16] != ':' || !digits(17, 2, s))
            return std::nullopt;
        // Two lengths pass: 19 without a zone and 20 ending in Z or z. An offset such as +02:00
        // makes the text longer and is refused.
        utc = t.size() == 20 && (t[19] == 'Z' || t[19] == 'z');
        if (t.size() != 19 && !utc) return std::nullopt;
    }
    static constexpr int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    // The month's range is tested before it indexes kDaysIn. The leap flag adds one day to
    // February only, so 2024-02-29 passes (28 + 1) and 2026-02-29 does not. A leap second, 60, is
    // refused.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > kDaysIn[mo - 1] + (mo == 2 && leap) || h > 23 || mi > 59 ||
        s > 59)
        return std::nullopt;
    return engine::DateTime(y, mo, d, h, mi, s, utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified);
}

// The limits 86400 and 100000, the accepted names and the defaults are written out in this text,
// not taken from the code. A change to kMaxSeconds, the drag and screen limits, an Options default
// or one of the name sets below must be repeated here.
std::string HelpText() {
    return R"(fishing - a casual 3D fishing game (headless build)

Usage: fishing [options]

  --data-dir DIR        where the settings store and the player's files live
                        (default: $XDG_DATA_HOME/fishing or ~/.local/share/fishing)
  --assets DIR          the shipped data folder (default: the build's assets/)
  --profile NAME        build profile: editor, android, ios, webgl, minigame (default android)
  --device NAME         screen profile: phone, notched, tablet (default phone)
  --seed N              seed of the random source, a whole number from 0 to 2^64-1
                        (default: from the clock)
  --clock TIME          fixed start of the wall clock, UTC, e.g. 2026-12-30T08:00:00Z
  --time MODE           simulated (frames back to back, fixed frame time) or real (default
                        simulated with --script or --run-for, else real)
  --run-for SECONDS     stop after this many seconds of the run's clock (at most 86400)
  --script FILE         input commands, one per line:
                          wait SECONDS | tap PATH | press PATH SECONDS |
                          drag PATH DX DY SECONDS | tap-at X Y | drag-at X Y DX DY SECONDS |
                          key NAME | dump | dump NAME (a registered inspector) |
                          action NAME (a registered developer action) |
                          native MESSAGE TEXT (a message to the platform bridge) |
                          autoplay SECONDS [hold|slack] (plays the running trip on the
                          reel control: casts, throws, strikes, reels, swipes; ends with
                          the trip or after SECONDS; hold keeps the reel held through the
                          fight, slack never reels) | quit
                        a PATH is pressed at its centre as a finger would be: refused when
                        something else is on top there; X and Y are screen pixels from the
                        bottom-left corner, on the screen;
                        lines starting with # are comments; seconds run from 0 to 86400,
                        DX and DY from -100000 to 100000 pixels; a script needs a command;
                        keys: Escape, Back, Return, Space, Tab, Backspace, Delete, UpArrow,
                        DownArrow, LeftArrow, RightArrow, A-Z, Alpha0-Alpha9, F1-F12
  --console             read the same commands from standard input while running in real time
  --login RESULT        answer of the stand-in channel login: success, fail, never, late
  --scene NAME          first scene to load (default Start; Sample is the driver's sample screen)
  --trace NAME FILE     write one line per fixed step to FILE (a regular file, made anew):
                        the step's index from 0, the run's clock in seconds, and the text of
                        the inspector NAME as the step begins, its newlines folded to blanks
                        (it reads (no inspector) once its owner is gone); given once
  --development         offer the developer actions (the script's action NAME) as a
                        development build does, whatever the build type
  --help                this text

Exit codes: 0 normal end, 1 the trace file could not be written, 2 bad option, script line,
inspector or trace file (message names it).
)";
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would become the
    // relative "fishing", under whatever the current folder is.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "fishing";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "fishing";
    // Last resort when neither variable gives a folder.
    return std::filesystem::temp_directory_path() / "fishing";
}

// A repeated option overwrites the earlier one, so "--seed 1 --seed 2" leaves 2; --trace is the
// exception. --help does not end the walk, so a bad word after it still makes the whole parse
// fail.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    bool timeGiven = false;
    // Advances the caller's index, so the loop does not read the value as an option too. The next
    // word is taken whatever it looks like: "--script --console" names a script file called
    // --console.
    auto need = [&](int& i, const std::string& name) -> const char* {
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return nullptr;
        }
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* v = nullptr;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--console") {
            o.console = true;
        } else if (a == "--development") {
            o.development = true;
        } else if (a == "--data-dir") {
            if (!(v = need(i, a))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!(v = need(i, a))) return std::nullopt;
            o.assetDir = v;
        } else if (a == "--profile") {
            if (!(v = need(i, a))) return std::nullopt;
            static const std::set<std::string> ok{"editor", "android", "ios", "webgl", "minigame"};
            // GameRun::Start dereferences the parsed profile, so a name added here must also be
            // known to engine::ParseBuildProfile.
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
            auto seed = ParseUnsigned64(v);
            if (!seed) {
                error = std::string("--seed takes a whole number from 0 to 18446744073709551615, not '") + v + "'";
                return std::nullopt;
            }
            o.seed = *seed;
            // Tells "--seed 0" from no seed at all, as the field's default is 0 too; without it
            // GameRun would seed from the clock.
            o.seedGiven = true;
        } else if (a == "--clock") {
            if (!(v = need(i, a))) return std::nullopt;
            o.clock = ParseClock(v);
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
            if (!(v = need(i, a))) return std::nullopt;
            // 0 is accepted and equals leaving the option out: the clock choice below treats a
            // runFor of 0 as no limit given.
            auto seconds = ParseDecimal(v, 0, kMaxSeconds);
            if (!seconds) {
                error = engine::Str(a, " takes a number of seconds from 0 to ", kMaxSeconds, ", not '", v, "'");
                return std::nullopt;
            }
            o.runFor = *seconds;
        } else if (a == "--script") {
            if (!(v = need(i, a))) return std::nullopt;
            o.script = v;
        } else if (a == "--trace") {
            // A non-empty name is the mark of an earlier --trace, which holds because empty names
            // are refused below.
            if (!o.traceInspector.empty()) {
                error = "--trace is given once";
                return std::nullopt;
            }
            const char* file = nullptr;
            // The second word is asked for after the first was found. Either failure replaces the
            // general message from need with one naming both words.
            if (!(v = need(i, a)) || !(file = need(i, a))) {
                error = "--trace needs an inspector NAME and a FILE";
                return std::nullopt;
            }
            // An empty inspector name means no trace in Options, so accepting one would silently
            // switch the trace off.
            if (!*v || !*file) {
                error = "--trace needs an inspector NAME and a FILE, not empty words";
                return std::nullopt;
            }
            o.traceInspector = v;
            o.traceFile = file;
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
    // Decided after the loop, so the order of the options does not matter. With no options the run
    // is in real time; "--script f" or "--run-for 5" makes it simulated; adding --console makes it
    // real again.
    if (!timeGiven) o.realTime = o.console || (o.script.empty() && o.runFor <= 0);
    // Reached just by an explicit "--time simulated", since the default above gives a console real
    // time.
    if (o.console && !o.realTime) {
        error = "--console runs in real time; drop --time simulated";
        return std::nullopt;
    }
    return o;
}

}  // namespace app
