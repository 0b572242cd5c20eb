#pragma once
// The aquarium screen: nine area toggles (locked below their unlock level, else the kept fish
// against the slots) and, for the area shown, a slot list of the kept fish, the free slots and
// the cell that buys one more slot. A fish cell opens the detail panel, from which the fish is
// sold for the coins and diamonds stored with it. Every change of area, every sale and the
// opening raise "重新生成水族馆鱼模型" with the area, so the state rebuilds the swimming school.
// Opened by the aquarium state as "View_Aquarium" with a ViewAquariumData.
//
// A sale goes by the kept fish's record, not by its slot: the list is rebuilt at once, so a
// slot index means another fish a moment later. A record already gone sells nothing. Its
// coins land with the first coin of their flight, or when the screen closes first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/UserData.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine
class AquariumFish_Add;
class AquariumFish_Info;
class AquariumFish_Null;
class IUserInfor;
class 水族馆切换toggle;
class 水族馆_鱼详情Panel;
class 水族馆扩展格Panel;

struct ViewAquariumData {
    std::function<void()> back;                                  // leave the aquarium
    std::function<void(ShopConfig::Product_Type_All)> openShop;  // the coin shop on a tab
};

class View_Aquarium : public engine::WithFields<View_Aquarium, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_Aquarium";
    static constexpr const char* k重新生成水族馆鱼模型 = "重新生成水族馆鱼模型";
    static constexpr int32_t k区域名 = 4323100;  // + the area: "43231{0:00}"
    static constexpr int32_t k金币不足 = 44606, k格子已达上限 = 44607, k扩展成功 = 44608;
    static constexpr float kScrollSeconds = 0.5f;
    static constexpr int32_t kMaxGrade = static_cast<int32_t>(钓鱼评级::SSS) + 1;  // a perfect catch grades 9

    View_Aquarium() { SetTypeName("View_Aquarium"); }

    int GetOrder() override { return 1; }

    // Areas
    void On切换水族馆(int32_t area);
    void UpdateInfo();
    void UpdateList();
    // The records of `area` a cell can show: one with no fish row, of another area or with a
    // grade out of range is left out with a log line.
    static std::vector<UserData::AquariumFish> Showable(std::vector<UserData::AquariumFish> fish, 渔场地图区域 area);
    // The area's name, text "43231{area:00}".
    static std::string 区域名(int32_t area);

    // Slots
    void 开启扩展格子弹窗();
    // One more slot for `cost` coins (0 after the popup's free video): coins first, then the cap.
    void 当确定扩展格子(int32_t cost);

    // Kept fish
    void 当鱼Item点击时(int32_t id);
    // Sells that kept fish; one no longer kept sells nothing.
    void 当鱼被卖时(const UserData::AquariumFish& info);
    void 弹窗提示(const std::string& text);

    void OnBack();
    void OnCloseFishInfo();

    // Template fields
    engine::Ref<IUserInfor> userInfor;
    engine::Ref<engine::Button> button_Back;  // the shared top bar has no back button of its own
    engine::Ref<AquariumFish_Info> archiveFish_Info;  // cell templates
    engine::Ref<AquariumFish_Null> archiveFish_Null;
    engine::Ref<AquariumFish_Add> archiveFish_AddMax;
    engine::Ref<engine::ScrollRect> 鱼列表Scroll;
    engine::Ref<水族馆_鱼详情Panel> 鱼详情panel;
    engine::Ref<水族馆扩展格Panel> 扩展格Panel;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> targetTrans;  // grows in; sale coins fly from it
    engine::Ref<engine::ScrollRect> 切换toggleScroll;
    engine::Ref<engine::GameObject> toggleRoot;  // parent of the nine area toggles, in area order
    std::vector<engine::Ref<水族馆切换toggle>> 水族馆切换toggles;  // by area, found under toggleRoot
    engine::Ref<engine::GameObject> obj_fish_info;

    ViewAquariumData data;
    int32_t 当前选中的水族馆 = 0;
    std::map<int32_t, engine::Ref<AquariumFish_Info>> 鱼itemDic;  // the area's fish cells by slot

    // The list as built: fish cells, then empty cells, then the add cell (none at the cap).
    const std::vector<engine::Ref<AquariumFish_Null>>& NullCells() const { return nullCells_; }
    AquariumFish_Add* AddCell() const;

    static void Declare(engine::FieldsOf<View_Aquarium>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    struct SaleCoins;
    void CreditPendingSales();
    void ScrollTo(engine::ScrollRect* scroll, Tweening::Tween& tween, float position);

    std::vector<engine::Ref<AquariumFish_Null>> nullCells_;
    engine::Ref<AquariumFish_Add> addCell_;
    std::vector<std::shared_ptr<SaleCoins>> pendingSales_;  // coins still on their way
    Tweening::Tween toggleScroll_, listScroll_;
    engine::Connection backClicked_;
};
