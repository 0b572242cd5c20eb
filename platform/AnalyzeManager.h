#pragma once
// Analytics facade. No analytics SDK is attached: reports have no effect.
#include <any>
#include <map>
#include <string>

class AnalyzeManager {
public:
    static void TryInitAnalyze() {}
    static void ReportEvent(const std::string& eventName, const std::map<std::string, std::any>& args = {}) {
        (void)eventName;
        (void)args;
    }
    static void ReportUserLogin(const std::string& userId) { (void)userId; }
    static void ReportUserOut(const std::string& userId, const std::string& reasion, int duration) {
        (void)userId;
        (void)reasion;
        (void)duration;
    }
};
