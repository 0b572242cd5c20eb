#pragma once
// Drives the game without a screen: input scripts (--script), commands from standard input
// (--console) and the run length (--run-for).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Connection.h"
#include "engine/tasks/TaskScope.h"

namespace app {

struct Command {
    enum class Kind { Wait, Tap, Press, Drag, Key, Dump, Quit, Action } kind;
    std::string path;  // object path under the UI root, the key name, or the action name
    double seconds = 0;
    float dx = 0, dy = 0;
    int line = 0;
};

// Longest script or console line; a longer one is an error.
constexpr size_t kMaxLineLength = 4096;
// Largest DX or DY of a drag, either way, in pixels.
constexpr double kMaxDragPixels = 100000;

// Parses one script line; false with `error` naming the line for a bad one. Blank lines (any
// blank characters) and comments give no command (`out` untouched, returns true). Seconds are
// finite and from 0 to kMaxSeconds; keys are known names.
bool ParseCommand(const std::string& text, int line, std::vector<Command>& out, std::string& error);

class Driver {
public:
    explicit Driver(const Options& options) : options_(options) {}

    // Reads the script file; 0 when fine, 2 with a message on standard error.
    int LoadScript();
    // Also starts collecting the developer actions the game registers, for `action NAME`.
    void Attach(engine::Engine& engine);
    // Runs the game to the end; the process exit code. Stops collecting developer actions.
    int Run();

private:
    // Runs one command; false (and sets exitCode_) when the run must stop.
    bool Execute(const Command& c);
    engine::Task<> RunScript();
    void PollConsole();
    void ConsoleLine(const std::string& line);
    void Dump();

    Options options_;
    engine::Engine* engine_ = nullptr;
    std::vector<Command> script_;
    bool scriptDone_ = false;
    int exitCode_ = 0;
    bool stop_ = false;
    std::string consoleBuffer_;  // console text after the last complete line
    int consoleLine_ = 0;        // lines read from the console so far
    bool skippingLine_ = false;  // dropping the rest of an over-long console line
    std::map<std::string, std::function<void()>> actions_;  // developer actions by name
    engine::TaskScope listeners_;       // owns the driver's subscriptions
    engine::Connection actionListener_;  // developer actions of the run, while attached
};

}  // namespace app
