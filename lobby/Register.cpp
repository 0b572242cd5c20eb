/*
 * Adds the lobby's component types to the engine's component registry and gives the vibration code
 * a way to read the player's saved switch.
 */
#include "lobby/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "lobby/BagEquipment_Info.h"
#include "lobby/Bag_Product_Type.h"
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
#include "lobby/VideoRewardItem.h"
#include "lobby/View_Bag.h"
#include "lobby/View_VidoeShop.h"
#include "lobby/View_渔具商店.h"
#include "lobby/地图拖动.h"
#include "lobby/装备套装Item_Ui.h"
#include "platform/Vibration.h"
#include "lobby/渔具套装_Item.h"
#include "lobby/渔具套装详情.h"

// Takes the registry from the given engine, so that engine must outlive the call. A new lobby
// component that templates use needs its header above and an Add line here.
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
    r.Add<View_渔具商店>();
    r.Add<渔具套装_Item>();
    // 套装Item数据Ui, 套装渔具显示Ui物体 and BagEquipment_Empty have no include of their own name above; their
    // declarations arrive through the other headers, so dropping an include that looks spare can
    // break this list.
    r.Add<套装Item数据Ui>();
    r.Add<渔具套装详情>();
    r.Add<套装渔具显示Ui物体>();
    r.Add<View_Bag>();
    r.Add<BagEquipment_Info>();
    r.Add<BagEquipment_Empty>();
    r.Add<Bag_Product_Type>();
    r.Add<VideoRewardItem>();
}
