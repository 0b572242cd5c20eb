/*
 * Runs the engine's frame loop and feeds it commands from a script, from standard input or from
 * both. Each line is parsed into a Command; script commands play in a coroutine that waits between
 * them, while console commands run at once, between frames. Both go through Execute and share
 * stop_, which ends the loop, and exitCode_, which Run returns. Attach has to come before Run, and
 * LoadScript too if there is a script, since Run decides at its start whether it is scripted. An
 * optional trace writes one line of an inspector's text per fixed step.
 */
#include "app/Driver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspectors.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/input/UiRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "framework/DebugAction.h"
#include "platform/AndroidSDKTool.h"
#include "platform/IOS_SDK.h"
#include "platform/MiniGameADSDK.h"

namespace app {
namespace {

// Any other word, the empty one included, means Play; ParseCommand has already refused words that
// are neither hold nor slack.
AutoplayStyle AutoplayStyleOf(const std::string& word) {
    return word == "hold" ? AutoplayStyle::Hold : word == "slack" ? AutoplayStyle::Slack : AutoplayStyle::Play;
}
// Every blank of the C locale (space, tab, vertical tab, form feed, CR, LF) separates words.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words are views into the given text, not copies: they hold only as long as its characters
// do, and ParseCommand relies on their position in it to find where a message's text begins.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // Trailing blanks leave start at the end of the text, and no empty word is added for them.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Names of the keys a script may press: those the game reads and the usual ones beside them.
bool IsKeyName(std::string_view key) {
    // Built once, on first use. The transparent comparison lets a string_view be looked up without
    // making a string. Names match by case: "A" and "Alpha1" are keys, "a" and "1" are not.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> n{"Escape",  "Back",      "Return",    "Space",     "Tab",       "Backspace",
                                             "Delete",  "UpArrow",   "DownArrow", "LeftArrow", "RightArrow"};
        for (char c = 'A'; c <= 'Z'; ++c) n.insert(std::string(1, c));
        for (char c = '0'; c <= '9'; ++c) n.insert(std::string("Alpha") + c);
        for (int f = 1; f <= 12; ++f) n.insert(std::string("F").append(std::to_string(f)));
        return n;
    }();
    return names.count(key) > 0;
}

// Only the touch commands need their verb back, for the messages that say why a touch was refused.
const char* VerbOf(Command::Kind kind) {
    switch (kind) {
        case Command::Kind::Tap: return "tap";
        case Command::Kind::Press: return "press";
        case Command::Kind::Drag: return "drag";
        case Command::Kind::TapAt: return "tap-at";
        case Command::Kind::DragAt: return "drag-at";
        default: return "";
    }
}

// Where a native message goes: the platform bridge of the run's profile (Android's elsewhere).
std::string BridgeObject(engine::Engine& engine) {
    // Stays null while the profile's bridge does not exist; the empty name returned then makes
    // Execute report the command as failed.
    engine::GameObject* bridge = nullptr;
    switch (engine.GetDevice().Profile()) {
        case engine::BuildProfile::WebGL:
        case engine::BuildProfile::MiniGame:
            if (MiniGameADSDK* b = MiniGameADSDK::Instance()) bridge = &b->gameObject();
            break;
        case engine::BuildProfile::IOS:
            if (IOS_SDK* b = IOS_SDK::Instance()) bridge = &b->gameObject();
            break;
        default:
            if (AndroidSDKTool* b = AndroidSDKTool::Instance()) bridge = &b->gameObject();
            break;
    }
    return bridge ? bridge->Name() : std::string();
}

// A touch often lands on a child, such as the label inside a button, and still belongs to the
// object a script named.
bool IsSelfOrBelow(const engine::GameObject& g, const engine::GameObject& top) {
    for (const engine::GameObject* a = &g; a; a = a->ParentObject())
        if (a == &top) return true;
    return false;
}

// A holder of nothing but its rectangle: the layers views sit in, which paths need not name.
bool IsBare(const engine::GameObject& g) {
    // An object without components counts as bare too; a single one of another kind makes it worth
    // naming.
    for (auto& c : g.Components())
        if (!dynamic_cast<const engine::RectTransform*>(c.get())) return false;
    return true;
}

// The path a script names the object by, as the dump shows it: from below the UI root,
// without the leading bare holders, as long as the shorter path still finds the same object.
std::string ShownPath(const engine::GameObject& g, const engine::UiInput& input) {
    const engine::UiRoot* root = engine::UiRoot::Current();
    const engine::GameObject* stop = root ? &root->gameObject() : nullptr;
    std::vector<const engine::GameObject*> chain;  // the object first
    for (const engine::GameObject* a = &g; a && a != stop; a = a->ParentObject()) chain.push_back(a);
    // Only the UI root itself gives an empty chain, since the walk stops before adding it.
    if (chain.empty()) return g.Name();
    auto joined = [&](size_t from) {  // from the chain's top down, leaving out `from` holders
        std::string path;
        // For the chain Button, Panel, Layer, joined(0) is "Layer/Panel/Button" and joined(1) is
        // "Panel/Button". Only the object itself, at index 0, gets no slash after it.
        for (size_t i = chain.size() - from; i-- > 0;) path += chain[i]->Name() + (i ? "/" : "");
        return path;
    };
    size_t from = 0;
    // Goes down from the top and stops at the first holder that is not bare. The first test keeps
    // at least the object's own name, and the Resolve test stops the shortening where the shorter
    // path would lead to another object or to none.
    while (from + 1 < chain.size() && IsBare(*chain[chain.size() - 1 - from]) && input.Resolve(joined(from + 1)) == &g)
        ++from;
    return joined(from);
}

// The inspector's text on one line: each line break a blank, none at the end.
std::string Folded(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Each character is replaced on its own, so a CR LF inside the text becomes two blanks.
    for (char& ch : text)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return text;
}

// Lists the names that would have worked, so a mistyped one can be put right from the message
// alone. A null registry reads the same as an empty one.
std::string UnknownInspector(const std::string& name, const engine::Inspectors* inspectors) {
    std::string known;
    if (inspectors)
        for (const std::string& n : inspectors->Names()) known += (known.empty() ? "" : ", ") + n;
    return "no inspector '" + name + "' registered (" + (known.empty() ? "none is" : "known: " + known) + ")";
}
}  // namespace

// Adds one command to out for a valid line and none for a blank line or a comment, both of which
// return true. On false, error holds the whole message with its line number and out is unchanged.
bool ParseCommand(const std::string& raw, int line, std::vector<Command>& out, std::string& error) {
    const std::string_view all(raw);
    size_t first = 0, last = all.size();
    while (first < last && IsBlank(all[first])) ++first;
    while (last > first && IsBlank(all[last - 1])) --last;
    const std::string_view text = all.substr(first, last - first);
    // Answers false so that a branch can report and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(line) + ": " + why + ": " + std::string(text);
        return false;
    };
    // Measured on the raw line, outer blanks included, and before it is split. The message leaves
    // the line out, unlike the others, which quote it.
    if (raw.size() > kMaxLineLength) {
        error = "line " + std::to_string(line) + ": longer than " + std::to_string(kMaxLineLength) + " characters";
        return false;
    }
    // A # starts a comment only as the first character after any blanks: "tap a # note" is four
    // words and is refused.
    if (text.empty() || text[0] == '#') return true;
    // The text is not empty and starts with a non-blank here, so there is at least one word and
    // w[0] exists.
    const std::vector<std::string_view> w = Words(text);
    const std::string_view verb = w[0];
    // These index w without a check of their own. The callers test the word count first in the
    // same condition, and || stops there when it is wrong.
    auto seconds = [&](size_t i) { return ParseDecimal(w[i], 0, kMaxSeconds); };
    auto pixels = [&](size_t i) { return ParseDecimal(w[i], -kMaxDragPixels, kMaxDragPixels); };
    auto point = [&](size_t i) { return ParseDecimal(w[i], 0, kMaxScreenPixels); };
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
        // The values are assigned within the condition, so once past it all three are known to be
        // set and can be read.
        if (w.size() != 5 || !(a = pixels(2)) || !(b = pixels(3)) || !(s = seconds(4)))
            return fail("drag takes PATH DX DY SECONDS, pixels from -100000 to 100000, seconds from 0 to 86400");
        c.kind = Command::Kind::Drag;
        c.path = w[1];
        c.dx = static_cast<float>(*a);
        c.dy = static_cast<float>(*b);
        c.seconds = *s;
    } else if (verb == "tap-at") {
        std::optional<double> x, y;
        if (w.size() != 3 || !(x = point(1)) || !(y = point(2)))
            return fail("tap-at takes X Y, screen pixels from 0 to 100000");
        c.kind = Command::Kind::TapAt;
        c.x = static_cast<float>(*x);
        c.y = static_cast<float>(*y);
    } else if (verb == "drag-at") {
        std::optional<double> x, y, a, b, s;
        // X and Y are a place on the screen and cannot be negative; DX and DY are a movement and
        // can. The screen's real size is checked only when the command runs.
        if (w.size() != 6 || !(x = point(1)) || !(y = point(2)) || !(a = pixels(3)) || !(b = pixels(4)) ||
            !(s = seconds(5)))
            return fail(
                "drag-at takes X Y DX DY SECONDS, X and Y screen pixels from 0 to 100000, DX and DY from -100000 to "
                "100000, seconds from 0 to 86400");
        c.kind = Command::Kind::DragAt;
        c.x = static_cast<float>(*x);
        c.y = static_cast<float>(*y);
        c.dx = static_cast<float>(*a);
        c.dy = static_cast<float>(*b);
        c.seconds = *s;
    } else if (verb == "key") {
        if (w.size() != 2) return fail("key takes NAME");
        if (!IsKeyName(w[1])) return fail("unknown key '" + std::string(w[1]) + "'");
        c.kind = Command::Kind::Key;
        c.path = w[1];
    } else if (verb == "dump") {
        if (w.size() > 2) return fail("dump takes nothing or an inspector's NAME");
        c.kind = Command::Kind::Dump;
        // With no name the path stays empty, which Execute takes as a dump of the UI.
        if (w.size() == 2) c.path = w[1];
    } else if (verb == "action") {
        // The name is the rest of the line: action names may hold spaces ("state login").
        if (w.size() < 2) return fail("action takes NAME");
        // The text begins with the verb, so its length is where the search starts: "action   state
        // login" skips three blanks and keeps "state login". Blanks inside the name are kept as
        // typed.
        size_t name = verb.size();
        while (IsBlank(text[name])) ++name;  // the line ends in a word, so this stops in it
        c.kind = Command::Kind::Action;
        c.path = text.substr(name);
    } else if (verb == "native") {
        // The text is the rest of the line: a JSON body holds blanks.
        if (w.size() < 2) return fail("native takes MESSAGE and an optional TEXT");
        c.kind = Command::Kind::Native;
        c.path = w[1];
        // The end of the message's name, as an offset into the text. In "native Msg {"a": 1}" the
        // name starts at 7 and is 3 long, giving 10; one blank on, the body starts at 11. Without
        // a body this is the text's length, where substr gives an empty string.
        size_t rest = static_cast<size_t>(w[1].data() - text.data()) + w[1].size();
        while (rest < text.size() && IsBlank(text[rest])) ++rest;
        c.text = text.substr(rest);
    } else if (verb == "autoplay") {
        std::optional<double> s;
        if (w.size() < 2 || w.size() > 3 || !(s = seconds(1)) || (w.size() == 3 && w[2] != "hold" && w[2] != "slack"))
            return fail("autoplay takes SECONDS, from 0 to 86400, then hold or slack if given");
        c.kind = Command::Kind::Autoplay;
        c.seconds = *s;
        // Left empty when no style is given, which AutoplayStyleOf reads as Play.
        if (w.size() == 3) c.text = w[2];
    } else if (verb == "quit") {
        if (w.size() != 1) return fail("quit takes nothing");
        c.kind = Command::Kind::Quit;
    } else {
        return fail("unknown command '" + std::string(verb) + "'");
    }
    out.push_back(c);
    return true;
}

// Keeps a plain pointer, so the engine has to outlive the run. A second call does not listen
// twice, and an action announced again under the same name replaces the earlier one.
void Driver::Attach(engine::Engine& engine) {
    engine_ = &engine;
    if (!actionListener_.Connected())
        actionListener_ = DebugAction::AddActionEvent().AddListener(
            listeners_, [this](const std::string& name, std::function<void()> action) { actions_[name] = std::move(action); });
}

// Answers 0 when the script is ready or none was asked for, else 2 after printing why. Everything
// is parsed before anything plays, so a mistake on the last line is found before the first command
// runs.
int Driver::LoadScript() {
    if (options_.script.empty()) return 0;
    const char* name = options_.script.c_str();
    auto fail = [&](const std::string& why) {
        std::fprintf(err_, "fishing: script %s: %s\n", name, why.c_str());
        return 2;
    };
    // A device or a folder would read as empty or never end; only a file is a script.
    std::error_code ec;
    // With an error code passed in, a path that cannot be examined gives a message instead of an
    // exception.
    const auto status = std::filesystem::status(options_.script, ec);
    if (ec || !std::filesystem::exists(status)) return fail("cannot read it");
    if (!std::filesystem::is_regular_file(status)) return fail("not a regular file");
    // Read as raw bytes; the CR of a file with CR LF line ends stays on the line and is trimmed as
    // a blank by ParseCommand.
    std::ifstream in(options_.script, std::ios::binary);
    if (!in) return fail("cannot read it");
    std::string line, error;
    // Blank lines and comments count too, so the numbers match those an editor shows.
    for (int n = 1; std::getline(in, line); ++n)
        if (!ParseCommand(line, n, script_, error)) {
            std::fprintf(err_, "fishing: %s: %s\n", name, error.c_str());
            return 2;
        }
    // getline stops in the same way at the end of the file and at a read error; only this check
    // tells a cut-off script from a complete one.
    if (in.bad()) return fail("cannot read it");
    // Without a command the run would go on for ever in simulated time.
    if (script_.empty()) return fail("has no command");
    return 0;
}

Driver::~Driver() {
    // Still open only if Run did not get to StopTrace, which sets the pointer to null when it
    // closes the file.
    if (trace_) std::fclose(trace_);
}

void Driver::Dump() {
    engine::UiRoot* root = engine::UiRoot::Current();
    std::string text = root ? root->Dump() : std::string("(no UI root)\n");
    std::fputs(text.c_str(), out_);
    // Flushed at once, so a program reading the output through a pipe sees the dump when it is
    // asked for.
    std::fflush(out_);
}

// On false nothing has been printed, and why holds the reason for the caller to report.
bool Driver::DumpInspector(const std::string& name, std::string& why) {
    engine::Inspectors* inspectors = engine::Inspectors::Current();
    std::optional<std::string> text = inspectors ? inspectors->Print(name) : std::nullopt;
    if (!text) {
        why = UnknownInspector(name, inspectors);
        return false;
    }
    // Emptiness is tested first because back() on an empty string is undefined. An empty text
    // still prints one line end.
    if (text->empty() || text->back() != '\n') text->push_back('\n');
    std::fputs(text->c_str(), out_);
    std::fflush(out_);
    return true;
}

// Answers an empty string once the touch is queued, else the reason it was not. The target has to
// be found, then pressable, then reachable at its centre.
std::string Driver::PressByPath(const Command& c, engine::UiInput& input) {
    engine::GameObject* target = input.Resolve(c.path);
    if (!target) return "no object at '" + c.path + "'";
    if (std::string why = input.WhyNotPressable(*target, c.kind == Command::Kind::Tap); !why.empty()) return why;
    // A finger on the object's centre touches whatever is on top there.
    const engine::Vector2 at = engine::UiInput::CentreOf(*target);
    const engine::GameObject* top = engine::UiRaycaster::Raycast(at);
    const std::string shown = std::string(VerbOf(c.kind)) + " " + c.path;
    if (!top) return shown + ": nothing under its centre takes a touch";
    // A hit on a child is fine. Anything else on top would take the touch instead, so it is named
    // by the path a script could use for it.
    if (!IsSelfOrBelow(*top, *target)) return shown + ": covered by " + ShownPath(*top, input);
    const auto seconds = static_cast<float>(c.seconds);
    // A press is sent as a drag with no movement, held for its seconds.
    if (c.kind == Command::Kind::Tap)
        input.TapAt(at);
    else
        input.DragAt(at, c.kind == Command::Kind::Drag ? engine::Vector2{c.dx, c.dy} : engine::Vector2{}, seconds);
    return {};
}

// False means the command ended the session: either it failed, which sets exit code 2, or it was a
// quit. Both set stop_, so RunScript can leave without saying more.
bool Driver::Execute(const Command& c) {
    engine::UiInput* input = engine::UiInput::Current();
    auto missing = [&](const std::string& why) {
        std::fprintf(err_, "fishing: line %d: %s\n", c.line, why.c_str());
        exitCode_ = 2;
        stop_ = true;
        return false;
    };
    switch (c.kind) {
        case Command::Kind::Wait:
        case Command::Kind::Autoplay:
            return true;  // the script task waits, or plays
        case Command::Kind::Tap:
        case Command::Kind::Press:
        case Command::Kind::Drag: {
            if (!input) return missing("no UI input");
            if (std::string why = PressByPath(c, *input); !why.empty()) return missing(why);
            return true;
        }
        case Command::Kind::TapAt:
        case Command::Kind::DragAt: {
            if (!input) return missing("no UI input");
            // A finger touches the screen only; where it moves after is its own affair.
            const engine::ScreenProfile& screen = engine_->GetDevice().Screen();
            // The size itself is already outside: on a screen 1080 wide, 1079.5 is accepted and
            // 1080 is not. ParseCommand has ruled out negative values.
            if (c.x >= static_cast<float>(screen.width) || c.y >= static_cast<float>(screen.height)) {
                char why[160];
                std::snprintf(why, sizeof why, "%s %g %g: off the %dx%d screen", VerbOf(c.kind), static_cast<double>(c.x),
                              static_cast<double>(c.y), screen.width, screen.height);
                return missing(why);
            }
            if (c.kind == Command::Kind::TapAt)
                input->TapAt({c.x, c.y});
            else
                input->DragAt({c.x, c.y}, {c.dx, c.dy}, static_cast<float>(c.seconds));
            return true;
        }
        case Command::Kind::Key:
            if (input) input->KeyDown(c.path);
            return true;
        case Command::Kind::Dump: {
            if (c.path.empty()) {
                Dump();
                return true;
            }
            std::string why;
            // A printed inspector ends the expression at true; otherwise missing reports the
            // reason and its false becomes the result.
            return DumpInspector(c.path, why) || missing(why);
        }
        case Command::Kind::Quit:
            stop_ = true;
            return false;
        case Command::Kind::Action: {
            // Looked up only now, so an action registered while the script runs can be used by a
            // later line.
            auto it = actions_.find(c.path);
            if (it == actions_.end()) return missing("no developer action '" + c.path + "' registered");
            it->second();
            return true;
        }
        case Command::Kind::Native: {
            std::string object = BridgeObject(*engine_);
            if (object.empty()) return missing("no platform bridge for native " + c.path);
            // Delivered by the engine in the next frame's input phase, as the phone's would be.
            engine_->GetDevice().Native().SendMessage(object, c.path, c.text);
            return true;
        }
    }
    return true;
}

// Runs inside the engine's frames, which Run keeps stepping. The loop refers into script_, so the
// list must not change while this is suspended.
engine::Task<> Driver::RunScript() {
    for (const Command& c : script_) {
        if (stop_) co_return;
        if (c.kind == Command::Kind::Wait) {
            // Counts on the engine's realtime clock, the same one Run measures the length of the
            // run by.
            co_await engine::DelaySeconds(c.seconds, engine::DelayType::Realtime);
            continue;
        }
        if (c.kind == Command::Kind::Autoplay) {
            // Lives in the coroutine across the frames. When the loop ends because stop_ was set,
            // leaving the block destroys it and so lets go of the reel.
            Autoplay play(c.seconds, {}, AutoplayStyleOf(c.text));
            while (!stop_ && play.Step()) co_await engine::NextFrame();
            continue;
        }
        if (!Execute(c)) co_return;
        // Holds and drags take their time before the next command.
        if (c.kind == Command::Kind::Press || c.kind == Command::Kind::Drag || c.kind == Command::Kind::DragAt)
            co_await engine::DelaySeconds(c.seconds, engine::DelayType::Realtime);
        co_await engine::NextFrame();  // the input lands in the next input phase, before this resumes
    }
    // Reached only when the whole script has played; the early returns above happen with stop_
    // set, which ends the run by itself.
    scriptDone_ = true;
}

void Driver::PollConsole() {
    // Descriptor 0 is standard input. The zero timeout below means the poll never waits, so an
    // idle console does not hold up the frames.
    pollfd p{0, POLLIN, 0};
    // POLLHUP is accepted too, so that a closed pipe gets to the read that reports the end of
    // input. After a quit, stop_ leaves further input unread.
    while (!stop_ && ::poll(&p, 1, 0) > 0 && (p.revents & (POLLIN | POLLHUP))) {
        char buf[512];
        ssize_t n = ::read(0, buf, sizeof buf);
        // An error ends the session just as the end of input does.
        if (n <= 0) {
            // End of input ends the session; a last line without its newline still counts.
            if (!consoleBuffer_.empty() && !skippingLine_) ConsoleLine(consoleBuffer_);
            consoleBuffer_.clear();
            // Set after the last line has run, not before: ConsoleLine puts stop_ back to false
            // when a command fails.
            stop_ = true;
            return;
        }
        consoleBuffer_.append(buf, static_cast<size_t>(n));
        size_t nl;
        // One read may bring several lines or part of one. Whole lines are taken off the front,
        // and the remainder waits in the buffer for the next read.
        while (!stop_ && (nl = consoleBuffer_.find('\n')) != std::string::npos) {
            std::string line = consoleBuffer_.substr(0, nl);
            consoleBuffer_.erase(0, nl + 1);
            // The first newline after a refusal ends the refused line, so the flag is cleared and
            // what precedes the newline is dropped unparsed.
            if (std::exchange(skippingLine_, false)) continue;  // the rest of a refused line
            ConsoleLine(line);
        }
        // A line that never ends is refused once and dropped up to its newline, not kept.
        if (consoleBuffer_.size() > kMaxLineLength) {
            if (!skippingLine_)
                std::fprintf(err_, "console line %d: longer than %zu characters\n", ++consoleLine_,
                             kMaxLineLength);
            consoleBuffer_.clear();
            skippingLine_ = true;
        }
    }
}

// Counts each line it is given, blank ones included. A line holds at most one command.
void Driver::ConsoleLine(const std::string& line) {
    std::vector<Command> cmds;
    std::string error;
    if (!ParseCommand(line, ++consoleLine_, cmds, error)) {
        std::fprintf(err_, "console %s\n", error.c_str());  // a person can retype it
        return;
    }
    for (auto& c : cmds) {
        // There is no coroutine here to suspend, and waiting in place would stop the frames, so a
        // wait is passed over.
        if (c.kind == Command::Kind::Wait) continue;
        if (c.kind == Command::Kind::Quit) {
            stop_ = true;
            return;
        }
        if (c.kind == Command::Kind::Autoplay) {
            // Both would use the same pointer, so the old one has to lift its finger before the
            // new one presses.
            if (consoleAutoplay_) consoleAutoplay_->Stop("a new autoplay takes over");
            consoleAutoplay_ = std::make_unique<Autoplay>(c.seconds, std::function<Game*()>{}, AutoplayStyleOf(c.text));
            continue;
        }
        Execute(c);
        // Undoes what Execute did for the failure. The session was still running when the line was
        // read, so 0 and false are the values to return to.
        if (exitCode_ == 2) {  // in the console a missing path is only reported
            exitCode_ = 0;
            stop_ = false;
        }
    }
}

// Answers 0 when the trace is running or none was asked for, else 2 after printing why.
int Driver::StartTrace() {
    if (options_.traceInspector.empty()) return 0;
    const std::string& name = options_.traceInspector;
    const std::string file = options_.traceFile.string();
    auto fail = [&](const std::string& why) {
        std::fprintf(err_, "fishing: --trace %s %s: %s\n", name.c_str(), file.c_str(), why.c_str());
        return 2;
    };
    engine::Inspectors* inspectors = engine::Inspectors::Current();
    // Checked before the file is touched, so a mistyped inspector does not empty an earlier trace.
    if (!inspectors || !inspectors->Has(name)) return fail(UnknownInspector(name, inspectors));
    // A device, a pipe or a folder is no trace: refused before opening (nothing that could block
    // or be emptied is opened), and checked again on what was opened, in case it was swapped.
    struct stat st {};
    // A failing stat is let through: the file may simply not exist yet, and open then creates it
    // or reports the failure.
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return fail("not a regular file");
    // With O_NONBLOCK, opening a pipe that has no reader fails instead of waiting. O_NOCTTY keeps
    // a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write it");
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail("not a regular file");
    }
    // From here the stream owns the descriptor and fclose closes it; only when fdopen fails does
    // it have to be closed by hand.
    trace_ = ::fdopen(fd, "w");
    if (!trace_) {
        ::close(fd);
        return fail("cannot write it");
    }
    // Whole lines reach the file as they are made: a run that is killed keeps its trace.
    std::setvbuf(trace_, nullptr, _IOLBF, 1 << 14);
    traceStep_ = 0;
    // Before each fixed step's physics.
    traceHook_ = engine_->AddHook(engine::FramePhase::FixedStep, traceOwner_, [this] { TraceStep(); });
    return 0;
}

void Driver::TraceStep() {
    // After a failed write the hook stays connected until StopTrace, so further fixed steps of the
    // same frame end here.
    if (!trace_) return;
    engine::Inspectors* inspectors = engine::Inspectors::Current();
    std::optional<std::string> text = inspectors ? inspectors->Print(options_.traceInspector) : std::nullopt;
    char head[64];
    // The step number, then the clock in seconds to three decimals: step 12 at 0.24 s starts its
    // line with "12 0.240 ". The number rises with each line, even when the inspector is gone and
    // a placeholder is written.
    std::snprintf(head, sizeof head, "%lld %.3f ", traceStep_++, engine_->GetTime().realtime);
    const std::string line = head + Folded(text ? std::move(*text) : std::string("(no inspector)")) + "\n";
    if (std::fputs(line.c_str(), trace_) < 0 || std::ferror(trace_)) {
        std::fprintf(err_, "fishing: --trace %s: writing failed\n", options_.traceFile.string().c_str());
        std::fclose(trace_);
        trace_ = nullptr;
        // An earlier failure keeps its own code; only a run that was fine so far becomes 1.
        if (exitCode_ == 0) exitCode_ = 1;
        stop_ = true;  // a trace with a hole in it would mislead
    }
}

void Driver::StopTrace() {
    // Disconnected before the file is closed, so no later step can write to it.
    traceHook_.Disconnect();
    if (!trace_) return;
    // Closing writes out what is still buffered and can fail, which counts as a failed trace. The
    // pointer is already null by then, so the destructor does not close it again.
    if (std::fclose(std::exchange(trace_, nullptr)) != 0) {
        std::fprintf(err_, "fishing: --trace %s: writing failed\n", options_.traceFile.string().c_str());
        if (exitCode_ == 0) exitCode_ = 1;
    }
}

int Driver::Run() {
    engine::Engine& e = *engine_;
    // A trace that cannot start sets stop_ instead of returning, so the loop ends at once but the
    // clean-up below still runs.
    if (int code = StartTrace(); code != 0) {
        exitCode_ = code;
        stop_ = true;
    }
    bool scripted = !script_.empty();
    if (scripted && !stop_) RunScript().Forget();
    const double start = e.GetTime().realtime;
    for (;;) {
        if (stop_ || e.QuitRequested()) break;
        double elapsed = e.GetTime().realtime - start;
        // A runFor of 0 or less means no time limit. The tolerance absorbs rounding in the summed
        // clock.
        bool runForOver = options_.runFor > 0 && elapsed >= options_.runFor - 1e-9;
        // With both a script and a time, the longer one decides: with runFor at 10, a script done
        // at 4 s runs on to 10, and one that takes 12 s ends at 12.
        if (scripted && scriptDone_ && (options_.runFor <= 0 || runForOver)) break;
        // Without a script or a time limit, only stop_ or the engine's own quit request ends the
        // loop.
        if (!scripted && runForOver) break;
        if (options_.console) PollConsole();
        // Steps after the console has been read and before the engine's frame, so an autoplay just
        // typed starts in this pass and its touches are queued before that frame begins.
        if (consoleAutoplay_ && !consoleAutoplay_->Step()) consoleAutoplay_.reset();
        e.Step();
    }
    // While the engine still runs: the actions, the hook and the finger belong to it.
    consoleAutoplay_.reset();
    StopTrace();
    actionListener_.Disconnect();
    actions_.clear();
    // Read last, since StopTrace can still turn a 0 into 1.
    return exitCode_;
}

}  // namespace app
