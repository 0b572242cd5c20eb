/*
 * Combines the platform check with the stored switch; the editor wins.
 */
#include "data/KVConfig.h"

#include "platform/PlatformUtility.h"

bool KVConfig::AntiAddiction() const { return !PlatformUtility::IsEditor() && antiAddiction_; }
