#pragma once
// The properties an analytics SDK attaches to every event: the run's first-day flag and the
// player's coins, diamonds and hook energy as they are at the moment it asks.
#include "platform/AnalyzeManager.h"

class AnalyzeSuperProperties : public IDynamicSuperProperties {
public:
    // "channel", "login_mode" (both empty), "is_firstday" ("true"/"false"), "gold_count",
    // "diamond_count" (64 bits), "endurance_count" (32 bits), in this order.
    Properties GetDynamicSuperProperties() override;
};
