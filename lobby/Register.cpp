#include "lobby/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/CoinShop_确认购买提示.h"
#include "lobby/MapSmall_Item.h"
#include "lobby/PromoteEntry.h"
#include "lobby/SelectMap_Item.h"
#include "lobby/ToPromoteCard.h"
#include "lobby/UserInfor.h"
#include "lobby/View_CoinShop.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_SelectMap.h"
#include "lobby/View_Setting.h"
#include "lobby/View_SuitPanel.h"
#include "lobby/View_ToPromote.h"
#include "lobby/View_UserInfo.h"
#include "lobby/View_VidoeShop.h"
#include "lobby/地图拖动.h"
#include "lobby/装备套装Item_Ui.h"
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
    r.Add<View_CoinShop>();
    r.Add<CoinShop_确认购买提示>();
    r.Add<装备套装Item_Ui>();
    r.Add<View_SuitPanel>();
    r.Add<View_ToPromote>();
    r.Add<ToPromoteCard>();
    r.Add<PromoteEntry>();

    // The vibration switch is kept in the settings store, as the mute is, so it holds across
    // starts; the settings panel reads and writes it.
    Vibration::SetOffSetting(engine, [] { return View_Setting::VibrationOff(); });
}
