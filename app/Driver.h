#pragma once
// Drives the game without a screen: input scripts (--script), commands from standard input
// (--console), the run length (--run-for) and a per-step trace of an inspector (--trace).
//
// Presses by path go where a finger on the object's centre would: the topmost raycast target
// there must be the object or one of its children, else the line is refused naming what
// covers it. Presses by position (tap-at, drag-at) go to whatever is on top at the point.
// `autoplay SECONDS` plays the running trip (app/Autoplay.h); a script goes on once it ends,
// the console's runs beside the next lines (a new one takes over).
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Connection.h"
#include "engine/tasks/TaskScope.h"

namespace engine {
class UiInput;
}

namespace app {

struct Command {
    enum class Kind { Wait, Tap, Press, Drag, TapAt, DragAt, Key, Dump, Quit, Action, Native, Autoplay } kind;
    // Object path under the UI root, the key name, the action name or the inspector's name
    // (empty for the dump of the UI tree); the message's name for native.
    std::string path;
    std::string text;  // native: the message's text, the rest of the line (may be empty)
    double seconds = 0;
    float x = 0, y = 0;  // screen point of tap-at and drag-at
    float dx = 0, dy = 0;
    int line = 0;
};

// Longest script or console line; a longer one is an error.
constexpr size_t kMaxLineLength = 4096;
// Largest DX or DY of a drag, either way, in pixels.
constexpr double kMaxDragPixels = 100000;
// Largest X or Y of a screen point a script may name; at run time it must lie on the screen.
constexpr double kMaxScreenPixels = 100000;

// Parses one script line; false with `error` naming the line for a bad one. Blank lines (any
// blank characters) and comments give no command (`out` untouched, returns true). Seconds are
// finite and from 0 to kMaxSeconds; keys are known names.
bool ParseCommand(const std::string& text, int line, std::vector<Command>& out, std::string& error);

class Driver {
public:
    // Dumps go to `out`, messages to `err` (the process's standard streams by default).
    explicit Driver(const Options& options, std::FILE* out = stdout, std::FILE* err = stderr)
        : options_(options), out_(out), err_(err) {}
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Reads the script file; 0 when fine, 2 with a message on standard error.
    int LoadScript();
    // Also starts collecting the developer actions the game registers, for `action NAME`.
    void Attach(engine::Engine& engine);
    // Runs the game to the end; the process exit code. Starts the trace first (2 at once for
    // an unknown inspector or a bad file); stops collecting developer actions and tracing.
    int Run();

private:
    // Runs one command; false (and sets exitCode_) when the run must stop.
    bool Execute(const Command& c);
    // Queues a press by path where a finger would land; the reason when it cannot.
    std::string PressByPath(const Command& c, engine::UiInput& input);
    engine::Task<> RunScript();
    void PollConsole();
    void ConsoleLine(const std::string& line);
    void Dump();
    bool DumpInspector(const std::string& name, std::string& why);
    int StartTrace();
    void TraceStep();
    void StopTrace();

    Options options_;
    std::FILE* out_;
    std::FILE* err_;
    engine::Engine* engine_ = nullptr;
    std::vector<Command> script_;
    bool scriptDone_ = false;
    int exitCode_ = 0;
    bool stop_ = false;
    std::string consoleBuffer_;  // console text after the last complete line
    int consoleLine_ = 0;        // lines read from the console so far
    bool skippingLine_ = false;  // dropping the rest of an over-long console line
    std::map<std::string, std::function<void()>> actions_;  // developer actions by name
    std::unique_ptr<Autoplay> consoleAutoplay_;  // started from the console, stepped by Run
    engine::TaskScope listeners_;       // owns the driver's subscriptions
    engine::Connection actionListener_;  // developer actions of the run, while attached
    std::FILE* trace_ = nullptr;         // the --trace file while the run goes
    engine::TaskScope traceOwner_;       // what the trace hook belongs to
    engine::Connection traceHook_;       // the loop's fixed-step hook writing it
    long long traceStep_ = 0;            // index of the next fixed step
};

}  // namespace app
