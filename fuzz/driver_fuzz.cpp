// Feeds any bytes to the driver's command parser, line by line as a script is read, and to the
// parsers of the number, seed and clock options. Besides crashes and sanitizer reports it checks
// what an accepted command promises: finite seconds within a day, pixels and screen points
// within their bounds.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Options.h"

namespace {

void Check(bool ok, const char* what, const std::string& input) {
    if (ok) return;
    std::fprintf(stderr, "broken promise: %s for '%s'\n", what, input.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::string line, error;
    std::vector<app::Command> commands;
    for (int n = 1; std::getline(in, line); ++n) {
        const size_t before = commands.size();
        if (!app::ParseCommand(line, n, commands, error)) {
            Check(commands.size() == before, "a refused line adds no command", line);
            Check(error.rfind("line " + std::to_string(n) + ": ", 0) == 0, "the error names the line", line);
            continue;
        }
        Check(commands.size() <= before + 1, "one command a line", line);
        if (commands.size() == before) continue;
        const app::Command& c = commands.back();
        Check(std::isfinite(c.seconds) && c.seconds >= 0 && c.seconds <= app::kMaxSeconds, "seconds within a day", line);
        Check(std::isfinite(c.dx) && std::isfinite(c.dy) && std::fabs(c.dx) <= app::kMaxDragPixels &&
                  std::fabs(c.dy) <= app::kMaxDragPixels,
              "pixels within bounds", line);
        Check(std::isfinite(c.x) && std::isfinite(c.y) && c.x >= 0 && c.y >= 0 && c.x <= app::kMaxScreenPixels &&
                  c.y <= app::kMaxScreenPixels,
              "a screen point within bounds", line);
        Check(c.kind == app::Command::Kind::Dump || c.kind == app::Command::Kind::Quit ||
                  c.kind == app::Command::Kind::Wait || c.kind == app::Command::Kind::TapAt ||
                  c.kind == app::Command::Kind::DragAt || !c.path.empty(),
              "a path or key name", line);
    }

    // The options' own parsers, on the first line.
    std::string first = input.substr(0, input.find('\n'));
    if (auto v = app::ParseDecimal(first, 0, app::kMaxSeconds))
        Check(std::isfinite(*v) && *v >= 0 && *v <= app::kMaxSeconds, "a decimal within its range", first);
    if (auto seed = app::ParseUnsigned64(first)) Check(std::to_string(*seed).size() <= first.size(), "a seed of digits", first);
    if (auto clock = app::ParseClock(first)) {
        // An accepted time reads back as the same day and time.
        std::string shown = clock->ToString();
        std::string given = first.size() == 10 ? first + " 00:00:00" : first.substr(0, 19);
        if (given.size() > 10) given[10] = ' ';
        Check(shown == given, "a clock that reads back as given", first);
    }
    return 0;
}
