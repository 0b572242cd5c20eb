#pragma once
// iOS bridge events; the native iOS side is not on this machine, so events only reach the log.
#include <string>

#include "engine/base/Log.h"

class IOS_SDK {
public:
    static void Event(const std::string& name) { engine::Log::Info("IOS_SDK.Event " + name); }
};
