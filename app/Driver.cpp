#include "app/Driver.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/input/UiInput.h"
#include "engine/ui/UiRoot.h"
#include "framework/DebugAction.h"

namespace app {
namespace {
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && !s.empty();
}
}  // namespace

bool ParseCommand(const std::string& raw, int line, std::vector<Command>& out, std::string& error) {
    std::string text = raw;
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos || text[start] == '#') return true;
    std::istringstream in(text.substr(start));
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    const std::string& verb = w[0];
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why + ": " + text.substr(start);
        return false;
    };
    Command c{};
    c.line = line;
    double a = 0, b = 0, s = 0;
    if (verb == "wait") {
        if (w.size() != 2 || !ParseNumber(w[1], s) || s < 0) return fail("wait takes SECONDS");
        c.kind = Command::Kind::Wait;
        c.seconds = s;
    } else if (verb == "tap") {
        if (w.size() != 2) return fail("tap takes PATH");
        c.kind = Command::Kind::Tap;
        c.path = w[1];
    } else if (verb == "press") {
        if (w.size() != 3 || !ParseNumber(w[2], s) || s < 0) return fail("press takes PATH SECONDS");
        c.kind = Command::Kind::Press;
        c.path = w[1];
        c.seconds = s;
    } else if (verb == "drag") {
        if (w.size() != 5 || !ParseNumber(w[2], a) || !ParseNumber(w[3], b) || !ParseNumber(w[4], s) || s < 0)
            return fail("drag takes PATH DX DY SECONDS");
        c.kind = Command::Kind::Drag;
        c.path = w[1];
        c.dx = static_cast<float>(a);
        c.dy = static_cast<float>(b);
        c.seconds = s;
    } else if (verb == "key") {
        if (w.size() != 2) return fail("key takes NAME");
        c.kind = Command::Kind::Key;
        c.path = w[1];
    } else if (verb == "dump") {
        if (w.size() != 1) return fail("dump takes nothing");
        c.kind = Command::Kind::Dump;
    } else if (verb == "action") {
        // The name is the rest of the line: action names may hold spaces ("state login").
        size_t name = text.find_first_not_of(" \t", start + verb.size());
        if (w.size() < 2 || name == std::string::npos) return fail("action takes NAME");
        c.kind = Command::Kind::Action;
        c.path = text.substr(name);
    } else if (verb == "quit") {
        if (w.size() != 1) return fail("quit takes nothing");
        c.kind = Command::Kind::Quit;
    } else {
        return fail("unknown command '" + verb + "'");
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
    std::ifstream in(options_.script);
    if (!in) {
        std::fprintf(stderr, "fishing: cannot read script %s\n", options_.script.c_str());
        return 2;
    }
    std::string line, error;
    for (int n = 1; std::getline(in, line); ++n)
        if (!ParseCommand(line, n, script_, error)) {
            std::fprintf(stderr, "fishing: %s: %s\n", options_.script.c_str(), error.c_str());
            return 2;
        }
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
    while (::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
        char buf[512];
        ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            stop_ = true;  // end of input ends the session
            return;
        }
        consoleBuffer_.append(buf, static_cast<size_t>(n));
        size_t nl;
        while ((nl = consoleBuffer_.find('\n')) != std::string::npos) {
            std::string line = consoleBuffer_.substr(0, nl);
            consoleBuffer_.erase(0, nl + 1);
            std::vector<Command> cmds;
            std::string error;
            if (!ParseCommand(line, 0, cmds, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());  // a person can retype it
                continue;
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
