#include "data/KVConfig.h"

#include "platform/PlatformUtility.h"

bool KVConfig::AntiAddiction() { return !PlatformUtility::IsEditor() && antiAddiction; }
