#include "engine/base/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
    bool writing = false;  // a sink that logs must not recurse forever
};
LogState& State() {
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
    if (s.writing || s.sinks.empty()) return;
    s.writing = true;
    LogLine entry{level, std::string(text)};
    // Copy: a sink may remove itself while being called.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(entry);
    s.writing = false;
}

void Log::SetConsoleEnabled(bool on) { State().console = on; }
bool Log::ConsoleEnabled() { return State().console; }

int Log::AddSink(Sink sink) {
    int id = State().nextId++;
    State().sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) { State().sinks.erase(id); }

LogCapture::LogCapture() {
    sink_ = Log::AddSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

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
