#pragma once
// Engine log: info, warning and error lines to standard output, plus capture sinks for tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Str.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Standard output can be silenced (benchmarks, noisy tests); sinks still see every line.
    static void SetConsoleEnabled(bool on);
    static bool ConsoleEnabled();

    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);  // returns an id for RemoveSink
    static void RemoveSink(int id);
};

// Collects every line written while it lives. Tests assert on exact lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;  // any line containing the fragment
    bool Has(std::string_view exact) const;          // a line equal to the text
    int Count(LogLevel level) const;
    int IndexOf(std::string_view fragment) const;     // first line containing it, or -1
    void Clear() { lines_.clear(); }
    std::string Dump() const;                         // all lines, for assertion messages

private:
    std::vector<LogLine> lines_;
    int sink_ = -1;
};

}  // namespace engine
