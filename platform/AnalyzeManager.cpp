/*
 * Each reporting call packs its arguments into a Report and hands it to Keep, which appends it to
 * the singleton's queue. Without running services, neither Keep nor Reports touches the instance.
 */
#include "platform/AnalyzeManager.h"

void AnalyzeManager::Keep(Report report) {
    if (!Common::Singleton::RunServices()) return;
    std::deque<Report>& reports = Instance().reports_;
    reports.push_back(std::move(report));
    // One goes in and at most one comes out: the 1001st report drops the oldest.
    if (reports.size() > kMaxReports) reports.pop_front();
}

void AnalyzeManager::ReportEvent(const std::string& eventName, const Properties& args) {
    Keep({ReportKind::Event, eventName, args});
}

void AnalyzeManager::ReportUserLogin(const std::string& userId) {
    Keep({ReportKind::UserLogin, "", {{"userId", userId}}});
}

void AnalyzeManager::ReportUserOut(const std::string& userId, const std::string& reasion, int duration) {
    Keep({ReportKind::UserOut, "", {{"userId", userId}, {"reason", reasion}, {"duration", int32_t{duration}}}});
}

const std::deque<AnalyzeManager::Report>& AnalyzeManager::Reports() {
    // Static, so the returned reference stays valid after the call.
    static const std::deque<Report> none;
    return Common::Singleton::RunServices() ? Instance().reports_ : none;
}

void AnalyzeManager::微信事件上报(const std::string& id, int type, int count) {
    Keep({ReportKind::Placement, "", {{"id", id}, {"type", int32_t{type}}, {"count", int32_t{count}}}});
}
