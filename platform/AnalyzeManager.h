#pragma once
// Analytics facade. No analytics SDK is attached, so nothing leaves the machine: each report is
// only kept, with what it was asked, in the run's sink (Reports()), where tests and a developer
// tool can read it. The sink keeps the newest kMaxReports.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <variant>

#include "framework/singleton/Singleton.h"

class AnalyzeManager : public Common::Singleton::Singleton<AnalyzeManager> {
public:
    // Property values are whole numbers (32 or 64 bits) or texts.
    using Value = std::variant<int32_t, int64_t, std::string>;
    using Properties = std::map<std::string, Value>;

    enum class ReportKind { Event, UserLogin, UserOut };
    // What one call was asked. An event keeps its name and properties; a login keeps
    // "userId"; a leave keeps "userId", "reason" and "duration" (whole seconds).
    struct Report {
        ReportKind kind;
        std::string eventName;  // empty but for events
        Properties properties;
    };
    static constexpr size_t kMaxReports = 1000;

    // Whether reports are sent anywhere: never here.
    static bool canAnalyze() { return false; }
    // Would start the analytics SDK; there is none.
    static void TryInitAnalyze() {}

    // Reports do nothing without a running engine.
    static void ReportEvent(const std::string& eventName, const Properties& args = {});
    static void ReportUserLogin(const std::string& userId);
    static void ReportUserOut(const std::string& userId, const std::string& reasion, int duration);

    // The run's reports, oldest first (empty without a running engine).
    static const std::deque<Report>& Reports();

    bool inited = false;  // analytics were started; stays false

private:
    friend class Common::Singleton::Singleton<AnalyzeManager>;
    AnalyzeManager() = default;
    static void Keep(Report report);

    std::deque<Report> reports_;
};
