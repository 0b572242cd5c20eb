#pragma once
// Which kind of build is running. The build profile is chosen when the game starts (the
// desktop game runs as the Android build), so every route can be exercised in tests.
class PlatformUtility {
public:
    static bool IsEditor();
    static bool IsIOS();
    static bool IsAndroid();
    static bool IsWebGL();
    static bool isWX();


    // A development build (the build option FISHING_DEVELOPMENT_BUILD, on by default in Debug
    // builds and off in Release ones). Kept with the run's flags (RunFlags), below this folder.
    static bool IsDevelopmentBuild();
    // Overrides the build's answer for the running engine only (tests of both kinds of build).
    static void SetDevelopmentBuild(bool on);
};
