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

    // A sink sees every line written while its connection lives; dropping the connection
    // removes it (also from inside the sink). Keep the connection in the sink's owner.
    using Sink = std::function<void(const LogLine&)>;
    class SinkConnection;
    [[nodiscard]] static SinkConnection AddSink(Sink sink);
    static int SinkCount();
};

// Removes its sink when destroyed. Movable; an empty one holds no sink. (The log sits below
// the engine's objects, so this is its own small form of a connection.)
class [[nodiscard]] Log::SinkConnection {
public:
    SinkConnection() = default;
    ~SinkConnection() { Disconnect(); }
    SinkConnection(const SinkConnection&) = delete;
    SinkConnection& operator=(const SinkConnection&) = delete;
    SinkConnection(SinkConnection&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    SinkConnection& operator=(SinkConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }

    void Disconnect();
    bool Connected() const;

private:
    friend class Log;
    explicit SinkConnection(int id) : id_(id) {}
    int id_ = 0;  // 0: none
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
    Log::SinkConnection sink_;
};

}  // namespace engine
