/*
 * Times each stay in the foreground from focusTime and reports it with a reason on losing focus or
 * quitting; isPause keeps a quit in the background from reporting the same stay twice.
 */
#include "flow/CheckExit.h"

#include "data/UserData.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "platform/AnalyzeManager.h"

namespace {
engine::DateTime LocalNow() { return engine::Engine::Current()->GetWallClock().Now(); }
}  // namespace

// The first stay counts from construction, without waiting for a focus event.
CheckExit::CheckExit() : focusTime(LocalNow()) {}

void CheckExit::ApplicationFocus(bool hasFocus) {
    AnalyzeManager::TryInitAnalyze();
    if (hasFocus) {
        isPause = false;
        focusTime = LocalNow();
    } else {
        ReportLeave("杀后台");
        isPause = true;
    }
}

void CheckExit::ApplicationQuit() {
    engine::Log::Info("手动退");
    if (!isPause) ReportLeave("手动退");
}

void CheckExit::ReportLeave(const char* reason) {
    // The cast drops the fraction: 59.9 s is reported as 59.
    auto seconds = static_cast<int>((LocalNow() - focusTime).TotalSeconds());
    AnalyzeManager::ReportUserOut(UserData::Instance().UserId(), reason, seconds);
    engine::Log::Info(engine::Str("CheckExit: leave reported (", reason, ", ", seconds, " s)"));  // no user id
}
