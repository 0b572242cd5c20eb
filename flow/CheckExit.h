#pragma once
// Foreground-time tracker: reports how long each stay in the foreground lasted when the
// application goes to the background or quits.
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

class CheckExit : public engine::Behaviour {
public:
    CheckExit();
    void ApplicationFocus(bool hasFocus);
    void ApplicationQuit();

    bool isPause = false;         // in the background: the current stay was reported
    engine::DateTime focusTime;   // local time the current stay began

private:
    void ReportLeave(const char* reason);
};
