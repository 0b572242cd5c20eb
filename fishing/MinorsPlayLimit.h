#pragma once
// The minors' daily play-time limit of a fishing trip. A player who is not an adult, while the
// anti-addiction switch is on, the system language is simplified Chinese and (in an Android
// build) the channel asks for real-name registration, may play AntiConfig::LimitMinOfDay
// minutes from the day's first login. Past them, and as long past the time the player last went
// offline, the quit popup opens, once in the run, and the trip holds. Until both times are
// past, every tick looks again.
#include "engine/core/DateTime.h"

class MinorsPlayLimit {
public:
    // For the fishing state's update, before the trip's own step:
    //   if (MinorsPlayLimit::HoldTrip()) return;
    // True while the trip must hold: from the tick the popup opened on.
    static bool HoldTrip();
    // Opens the quit popup when the time since the last going offline is past the limit as
    // well, unless it was opened already in this run; true once it has been opened.
    static bool Open_AntiAddiction(engine::DateTime nowUtc);

    // Whether the rules apply to the current player and build.
    static bool Applies();
    // More than the limit's minutes from the day's first login (UTC) to now (UTC).
    static bool OverLimit(engine::DateTime firstLoginUtc, engine::DateTime nowUtc);

    // "View_Popup_Single" with texts 43120, 43121 and the label 43032, whose button quits the
    // application. Shared with the age gate of the system state and a developer action.
    static void OpenQuitPopup();

private:
    struct RunState;  // in the run's services: ifAntiAddiction, the popup was opened
};
