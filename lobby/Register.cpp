#include "lobby/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/MapSmall_Item.h"
#include "lobby/SelectMap_Item.h"
#include "lobby/UserInfor.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_SelectMap.h"
#include "lobby/View_Setting.h"
#include "lobby/View_UserInfo.h"
#include "lobby/View_VidoeShop.h"
#include "lobby/地图拖动.h"
#include "platform/Vibration.h"

void RegisterLobby(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<View_Lobby>();
    r.Add<View_VidoeShop>();
    r.Add<UserInfor>();
    r.Add<Bag详情Panel>();
    r.Add<View_UserInfo>();
    r.Add<View_Setting>();
    r.Add<View_SelectMap>();
    r.Add<SelectMap_Item>();
    r.Add<MapSmall_Item>();
    r.Add<地图拖动>();

    // The vibration switch is kept in the settings store, as the mute is, so it holds across
    // starts; the settings panel reads and writes it.
    Vibration::SetOffSetting(engine, [] { return View_Setting::VibrationOff(); });
}
