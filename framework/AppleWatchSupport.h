#pragma once
// The paired-watch bridge. No watch companion exists here: it reports no support and does nothing.
#include <string>

class AppleWatchSupport {
public:
    static void Init() {}
    static void UpdateContext(const std::string& key, const std::string& value) {
        (void)key;
        (void)value;
    }
    static void ShowContextChange() {}
    static bool IsSupported() { return false; }
};
