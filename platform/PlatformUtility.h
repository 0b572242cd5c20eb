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
};
