#pragma once
// The fishing-ground selection: every ground as a marker on a globe the player turns by
// dragging, greyed above the player's level. Pressing an unlocked marker tells the opener and
// opens the ground's info popup, whose enter button asks the opener to start a trip there.
// The lobby opens it by name ("View_SelectMap", Overlay group) with a View_SelectMapData.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class MapSmall_Item;
class SelectMap_Item;

struct View_SelectMapData {
    std::function<void()> back;                                // closes the screen (the screen does not call it)
    std::function<void(ShopConfig::Product_Type_All)> openShop;  // the lobby's coin-shop opener (not called)
    std::function<void(int32_t)> SelectMap;                    // a ground was pressed: its map id
    std::function<void()> ChangeMap;                           // enter: a trip on the last pressed ground
    std::function<void()> ChangeMapBack;                       // left with the back button
};

class View_SelectMap : public engine::WithFields<View_SelectMap, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_SelectMap";
    static constexpr const char* k插屏广告上报Id = "选择渔场插屏";
    static constexpr int kAnchorsPerBand = 12;
    static constexpr float kTurnMinDegrees = 5;  // closer to the bottom than this, opening does not turn
    static constexpr float kTurnSeconds = 1;

    View_SelectMap() { SetTypeName("View_SelectMap"); }

    engine::Ref<engine::GameObject> 地图块Trs;      // the globe: each child a band of anchors
    engine::Ref<engine::GameObject> mapRootParent;  // markers are made under it
    engine::Ref<SelectMap_Item> selectMap_Item;     // the marker template
    engine::Ref<engine::Button> button_Back;
    engine::Ref<MapSmall_Item> mapTrans;            // the info popup

    void LoadMapItem();
    void OnSelect(int32_t mapId);
    void ShowMapSmallItem(int32_t id);
    void OnBack();
    void OnBtnBack();
    void OnCloseSmall();

    // Every marker of each ground, by map id (one per band).
    const std::map<int32_t, std::vector<engine::Ref<SelectMap_Item>>>& itemDic() const { return itemDic_; }
    // Signed degrees from (anchor - globe centre) to straight down, about the forward axis; 0
    // when the anchor sits on the centre.
    static float 朝下角度(engine::Vector3 globeCentre, engine::Vector3 anchor);

    static void Declare(engine::FieldsOf<View_SelectMap>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void HidePopup();

    std::map<int32_t, std::vector<engine::Ref<SelectMap_Item>>> itemDic_;
    View_SelectMapData data_;  // of the current opening
    Tweening::Tween turn_;     // the opening's turn to the current ground
    engine::Connection backClicked_, enterClicked_, closeClicked_;
};
