#pragma once
// iOS bridge events; the native iOS side is not on this machine, so events go nowhere.
#include <string>

class IOS_SDK {
public:
    static void Event(const std::string& name) { (void)name; }
};
