#pragma once
// Flags of one run that the game's flow sets and the folders below it read: the device class
// from the screen shape, whether this is the first run on the device, whether the player level
// may be written directly, the lobby's wishes carried across a change of state, and whether
// developer actions are offered. One object per engine run, in its services, so every run
// starts from the defaults below; GlobalData forwards the ones it carries by name.
#include <optional>

#include "framework/DeviceInfo.h"

class RunFlags {
public:
    // The run's flags, made on first use; needs a running engine (see RunServices.h).
    static RunFlags& Instance();

    DeviceInfo::DeviceType iOS = DeviceInfo::DeviceType::IPHONE;  // set by GlobalData::AppleDevice
    bool isNewPlay = false;  // first run on the device; set by the save-data load
    bool isTest = true;      // allows direct writes of the player level
    // Wishes for the lobby's next entry, set before the change to the lobby state.
    bool Lobby开启每日福利 = false;
    bool Lobby开启渔场 = false;
    bool Lobby开启水族馆 = false;
    bool Lobby鱼王现世 = false;
    // The fight's shared marks: the hooked fish is at 80 % of the line or more (the danger
    // text reads it), and the drag skills that succeeded in this trip (the settlement reports
    // it). The trip controller clears both at every trip start and return.
    bool isDangerous = false;
    int jerkScuCountOnce = 0;
    // One heartbeat of the stamina heart, in seconds, at high, middle and low stamina.
    float jumpvGreen = 1;
    float jumpvYellow = 1.5f;
    float jumpvRed = 2;

    // Developer builds. These work without an engine too (the build option alone then).
    // A development build: the build option FISHING_DEVELOPMENT_BUILD (on by default in Debug
    // builds, off in Release ones) unless the running engine overrides it.
    static bool IsDevelopmentBuild();
    // Overrides the build's answer for the running engine only (tests of both kinds of build).
    static void SetDevelopmentBuild(bool on);
    // The editor profile or a development build: developer actions are offered only then.
    static bool CanDebug();

private:
    std::optional<bool> developmentBuild_;  // this run's override of the build option
};
