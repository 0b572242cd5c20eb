#include "app/Driver.h"

#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/input/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "framework/DebugAction.h"

namespace app {
namespace {
// Every blank of the C locale (space, tab, vertical tab, form feed, CR, LF) separates words.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Names of the keys a script may press: those the game reads and the usual ones beside them.
bool IsKeyName(std::string_view key) {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> n{"Escape",  "Back",      "Return",    "Space",     "Tab",       "Backspace",
                                             "Delete",  "UpArrow",   "DownArrow", "LeftArrow", "RightArrow"};
        for (char c = 'A'; c <= 'Z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) n.insert(std::string("Alpha") + c);
        for (int f = 1; f <= 12; ++f) n.insert("F" + std::to_string(f));
        return n;
    }();
    return names.count(key) > 0;
}
}  // namespace

bool ParseCommand(const std::string& raw, int line, std::vector<Command>& out, std::string& error) {
    const std::string_view all(raw);
    size_t first = 0, last = all.size();
    while (first < last && IsBlank(all[first])) ++first;
    while (last > first && IsBlank(all[last - 1])) --last;
    const std::string_view text = all.substr(first, last - first);
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why + ": " + std::string(text);
        return false;
    };
    if (raw.size() > kMaxLineLength) {
        error = "line " + std::to_string(line) + ": longer than " + std::to_string(kMaxLineLength) + " characters";
        return false;
    }
    if (text.empty() || text[0] == '#') return true;
    const std::vector<std::string_view> w = Words(text);
    const std::string_view verb = w[0];
    auto seconds = [&](size_t i) { return ParseDecimal(w[i], 0, kMaxSeconds); };
    auto pixels = [&](size_t i) { return ParseDecimal(w[i], -kMaxDragPixels, kMaxDragPixels); };
    Command c{};
    c.line = line;
    if (verb == "wait") {
        std::optional<double> s;
        if (w.size() != 2 || !(s = seconds(1))) return fail("wait takes SECONDS, from 0 to 86400");
        c.kind = Command::Kind::Wait;
        c.seconds = *s;
    } else if (verb == "tap") {
        if (w.size() != 2) return fail("tap takes PATH");
        c.kind = Command::Kind::Tap;
        c.path = w[1];
    } else if (verb == "press") {
        std::optional<double> s;
        if (w.size() != 3 || !(s = seconds(2))) return fail("press takes PATH SECONDS, from 0 to 86400");
        c.kind = Command::Kind::Press;
        c.path = w[1];
        c.seconds = *s;
    } else if (verb == "drag") {
        std::optional<double> a, b, s;
        if (w.size() != 5 || !(a = pixels(2)) || !(b = pixels(3)) || !(s = seconds(4)))
            return fail("drag takes PATH DX DY SECONDS, pixels from -100000 to 100000, seconds from 0 to 86400");
        c.kind = Command::Kind::Drag;
        c.path = w[1];
        c.dx = static_cast<float>(*a);
        c.dy = static_cast<float>(*b);
        c.seconds = *s;
    } else if (verb == "key") {
        if (w.size() != 2) return fail("key takes NAME");
        if (!IsKeyName(w[1])) return fail("unknown key '" + std::string(w[1]) + "'");
        c.kind = Command::Kind::Key;
        c.path = w[1];
    } else if (verb == "dump") {
        if (w.size() != 1) return fail("dump takes nothing");
        c.kind = Command::Kind::Dump;
    } else if (verb == "action") {
        // The name is the rest of the line: action names may hold spaces ("state login").
        if (w.size() < 2) return fail("action takes NAME");
        size_t name = verb.size();
        while (IsBlank(text[name])) ++name;  // the line ends in a word, so this stops in it
        c.kind = Command::Kind::Action;
        c.path = text.substr(name);
    } else if (verb == "quit") {
        if (w.size() != 1) return fail("quit takes nothing");
        c.kind = Command::Kind::Quit;
    } else {
        return fail("unknown command '" + std::string(verb) + "'");
    }
    out.push_back(c);
    return true;
}

void Driver::Attach(engine::Engine& engine) {
    engine_ = &engine;
    if (!actionListener_.Connected())
        actionListener_ = DebugAction::AddActionEvent().AddListener(
            listeners_, [this](const std::string& name, std::function<void()> action) { actions_[name] = std::move(action); });
}

int Driver::LoadScript() {
    if (options_.script.empty()) return 0;
    const char* name = options_.script.c_str();
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "fishing: script %s: %s\n", name, why.c_str());
        return 2;
    };
    // A device or a folder would read as empty or never end; only a file is a script.
    std::error_code ec;
    const auto status = std::filesystem::status(options_.script, ec);
    if (ec || !std::filesystem::exists(status)) return fail("cannot read it");
    if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
    std::ifstream in(options_.script, std::ios::binary);
    if (!in) return fail("cannot read it");
    std::string line, error;
    for (int n = 1; std::getline(in, line); ++n)
        if (!ParseCommand(line, n, script_, error)) {
            std::fprintf(stderr, "fishing: %s: %s\n", name, error.c_str());
            return 2;
        }
    if (in.bad()) return fail("cannot read it");
    // Without a command the run would go on for ever in simulated time.
    if (script_.empty()) return fail("has no command");
    return 0;
}

void Driver::Dump() {
    engine::UiRoot* root = engine::UiRoot::Current();
    std::string text = root ? root->Dump() : std::string("(no UI root)\n");
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

bool Driver::Execute(const Command& c) {
    engine::UiInput* input = engine::UiInput::Current();
    auto missing = [&](const std::string& why) {
        std::fprintf(stderr, "fishing: line %d: %s\n", c.line, why.c_str());
        exitCode_ = 2;
        stop_ = true;
        return false;
    };
    switch (c.kind) {
        case Command::Kind::Wait:
            return true;  // the script task waits
        case Command::Kind::Tap:
        case Command::Kind::Press:
        case Command::Kind::Drag: {
            if (!input) return missing("no UI input");
            engine::UiPressResult r =
                c.kind == Command::Kind::Tap     ? input->Press(c.path)
                : c.kind == Command::Kind::Press ? input->Hold(c.path, static_cast<float>(c.seconds))
                                                 : input->Drag(c.path, c.dx, c.dy, static_cast<float>(c.seconds));
            if (!r.ok) return missing(r.reason.empty() ? "'" + c.path + "' not found" : r.reason);
            return true;
        }
        case Command::Kind::Key:
            if (input) input->KeyDown(c.path);
            return true;
        case Command::Kind::Dump:
            Dump();
            return true;
        case Command::Kind::Quit:
            stop_ = true;
            return false;
        case Command::Kind::Action: {
            auto it = actions_.find(c.path);
            if (it == actions_.end()) return missing("no developer action '" + c.path + "' registered");
            it->second();
            return true;
        }
    }
    return true;
}

engine::Task<> Driver::RunScript() {
    for (const Command& c : script_) {
        if (stop_) co_return;
        if (c.kind == Command::Kind::Wait) {
            co_await engine::DelaySeconds(c.seconds, engine::DelayType::Realtime);
            continue;
        }
        if (!Execute(c)) co_return;
        // Holds and drags take their time before the next command.
        if (c.kind == Command::Kind::Press || c.kind == Command::Kind::Drag)
            co_await engine::DelaySeconds(c.seconds, engine::DelayType::Realtime);
        co_await engine::NextFrame();  // the input lands in the next input phase, before this resumes
    }
    scriptDone_ = true;
}

void Driver::PollConsole() {
    pollfd p{0, POLLIN, 0};
    while (!stop_ && ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
        char buf[512];
        ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            // End of input ends the session; a last line without its newline still counts.
            if (!consoleBuffer_.empty() && !skippingLine_) ConsoleLine(consoleBuffer_);
            consoleBuffer_.clear();
            stop_ = true;
            return;
        }
        consoleBuffer_.append(buf, static_cast<size_t>(n));
        size_t nl;
        while (!stop_ && (nl = consoleBuffer_.find('\n')) != std::string::npos) {
            std::string line = consoleBuffer_.substr(0, nl);
            consoleBuffer_.erase(0, nl + 1);
            if (std::exchange(skippingLine_, false)) continue;  // the rest of a refused line
            ConsoleLine(line);
        }
        // A line that never ends is refused once and dropped up to its newline, not kept.
        if (consoleBuffer_.size() > kMaxLineLength) {
            if (!skippingLine_)
                std::fprintf(stderr, "console line %d: longer than %zu characters\n", ++consoleLine_,
                             kMaxLineLength);
            consoleBuffer_.clear();
            skippingLine_ = true;
        }
    }
}

void Driver::ConsoleLine(const std::string& line) {
    std::vector<Command> cmds;
    std::string error;
    if (!ParseCommand(line, ++consoleLine_, cmds, error)) {
        std::fprintf(stderr, "console %s\n", error.c_str());  // a person can retype it
        return;
    }
    for (auto& c : cmds) {
        if (c.kind == Command::Kind::Wait) continue;
        if (c.kind == Command::Kind::Quit) {
            stop_ = true;
            return;
        }
        Execute(c);
        if (exitCode_ == 2) {  // in the console a missing path is only reported
            exitCode_ = 0;
            stop_ = false;
        }
    }
}

int Driver::Run() {
    engine::Engine& e = *engine_;
    bool scripted = !script_.empty();
    if (scripted) RunScript().Forget();
    const double start = e.GetTime().realtime;
    for (;;) {
        if (stop_ || e.QuitRequested()) break;
        double elapsed = e.GetTime().realtime - start;
        bool runForOver = options_.runFor > 0 && elapsed >= options_.runFor - 1e-9;
        if (scripted && scriptDone_ && (options_.runFor <= 0 || runForOver)) break;
        if (!scripted && runForOver) break;
        if (options_.console) PollConsole();
        e.Step();
    }
    // While the engine still runs: the actions belong to it.
    actionListener_.Disconnect();
    actions_.clear();
    return exitCode_;
}

}  // namespace app
