#include "data/Register.h"

#include "data/ImageLoaclizeByName.h"
#include "data/ImageLocalizeBySo.h"
#include "data/LocalizationStr.h"
#include "data/OpenCCSqlData.h"
#include "data/SetActiveByLocation.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/SoundManager.h"
#include "data/LocalizationManager.h"
#include "platform/AndroidSDKTool.h"
#include "platform/IOS_SDK.h"
#include "platform/Vibration.h"

void RegisterData(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<LocalizationStr>();
    r.Add<ImageLoaclizeByName>();
    r.Add<ImageLocalizeBySo>();
    r.Add<SetActiveByLocation>();
    r.Add<SQL::OpenCCSqlData>();

    // What the folders below hand to the player's save data and texts: the channel's open id, the
    // mute, the vibration switch (`Shake` set means off), the iOS bridge's texts and promotion link.
    AndroidSDKTool::SetOpenIdStore(engine, [](const std::string& id) { UserData::Instance().SetOpenId(id); });
    SoundManager::SetMuteSetting(engine, {[] { return UserData::Instance().Mute(); },
                                          [](bool mute) { UserData::Instance().SetMute(mute); }});
    Vibration::SetOffSetting(engine, [] { return UserData::Instance().Shake; });
    IOS_SDK::SetPlayerSide(engine, {[](int id) { return LocalizationManager::Instance().GetStrByIdNew(id); },
                                    [](const std::string& url) { UserData::Instance().SetToPromoteURL(url); }});
}
