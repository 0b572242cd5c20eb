/*
 * Builds a new property list on each call from the UserData and RunFlags singletons.
 */
#include "data/AnalyzeSuperProperties.h"

#include "data/UserData.h"
#include "framework/RunFlags.h"

IDynamicSuperProperties::Properties AnalyzeSuperProperties::GetDynamicSuperProperties() {
    UserData& user = UserData::Instance();
    Properties p;
    p.emplace_back("channel", std::string());
    p.emplace_back("login_mode", std::string());
    p.emplace_back("is_firstday", std::string(RunFlags::Instance().isNewPlay ? "true" : "false"));
    // Braces reject narrowing, so a count type that might not fit the named width stops the build.
    p.emplace_back("gold_count", int64_t{user.CoinCount()});
    p.emplace_back("diamond_count", int64_t{user.DiamondCount()});
    p.emplace_back("endurance_count", int32_t{user.Hook()});
    return p;
}
