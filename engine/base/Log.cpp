/*
 * Sends each line to standard output and then to the registered sinks, all through one state
 * object shared by the process. Sinks sit in a map under rising ids, and a connection holds just
 * the id, by which it finds and removes its sink later. LogCapture is such a sink: it stores
 * copies of the lines, and its queries search them in the order written.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct LogState {
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
    bool writing = false;  // a sink that logs must not recurse forever
};
LogState& State() {
    // Built on first use, so logging works even from the initializers of other static objects.
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.console) {
        std::string line = Prefix(level);
        line.append(text);
        line.push_back('\n');
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    }
    // A line logged from inside a sink still reaches the console, but no sink.
    if (s.writing || s.sinks.empty()) return;
    s.writing = true;
    LogLine entry{level, std::string(text)};
    // Walk ids: a sink may add or remove sinks (itself included) while it runs; a removed one
    // is not called again, and its closure lives until its call returns.
    std::vector<int> ids;
    ids.reserve(s.sinks.size());
    for (auto& [id, sink] : s.sinks) ids.push_back(id);
    // Ids rise, so sinks run in the order they were added; one added during the walk misses this
    // line.
    for (int id : ids) {
        auto it = s.sinks.find(id);
        if (it == s.sinks.end()) continue;
        Log::Sink call = it->second;
        call(entry);
    }
    s.writing = false;
}

void Log::SetConsoleEnabled(bool on) { State().console = on; }
bool Log::ConsoleEnabled() { return State().console; }

Log::SinkConnection Log::AddSink(Sink sink) {
    if (!sink) return SinkConnection();
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return SinkConnection(id);
}

int Log::SinkCount() { return static_cast<int>(State().sinks.size()); }

void Log::SinkConnection::Disconnect() {
    // id_ becomes 0 before the erase, so a repeated call does nothing; real ids start at 1.
    if (id_ != 0) State().sinks.erase(std::exchange(id_, 0));
}

bool Log::SinkConnection::Connected() const { return id_ != 0 && State().sinks.count(id_) != 0; }

LogCapture::LogCapture() : sink_(Log::AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

// sink_ is declared after lines_ and so destroyed first: the closure is disconnected before the
// vector it fills goes away.
LogCapture::~LogCapture() = default;

bool LogCapture::Contains(std::string_view fragment) const { return IndexOf(fragment) >= 0; }

bool LogCapture::Has(std::string_view exact) const {
    for (auto& l : lines_)
        if (l.text == exact) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

// An empty fragment matches the first line, if there is one.
int LogCapture::IndexOf(std::string_view fragment) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
}

std::string LogCapture::Dump() const {
    std::string out;
    for (auto& l : lines_) {
        out += Prefix(l.level);
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace engine
