#pragma once
// The bag: the equipped piece of each tackle kind in a row of slots, a tab for all kinds and
// one per kind, and a grid of the chosen tab's pieces, owned ones first (highest level first,
// coin before diamond), then an empty cell for each piece not owned. A tap on an owned cell
// or a slot opens the piece's detail popup, whose button equips it in place of its kind's.
// Opened by name ("View_Bag", Overlay group) with a ViewBagData; its two shop buttons run the
// named actions "GOShop" and "GO渔具商店", which the opener binds.
#include <cstdint>
#include <map>
#include <vector>

#include "data/Config.h"
#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine
class Bag_Product_Type;
class BagEquipment_Empty;
class BagEquipment_Info;
class Bag已装备Item;
class Bag详情Panel;
class UserInfor;

class View_Bag : public engine::WithFields<View_Bag, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_Bag";
    static constexpr int kPropCells = 30;  // the props grid is padded to this many cells

    View_Bag() { SetTypeName("View_Bag"); }

    // Slots and tabs
    void InitEquipmentShop();
    // Selects tab `tt` (-1 all, else a tackle kind) and refills the grid.
    void OnSelect(int32_t tt);

    // The grid
    void UpdateBagEquip();
    // The held props in place of tackle: coin, experience and big-fish prop, then empty cells.
    void UpdateBagProp();

    // Equipping
    void 装备格子被点击时(int32_t 渔具id);
    void 装备渔具(int32_t 渔具id);

    int32_t 当前选的类别() const { return _当前选的类别; }
    const std::map<int32_t, engine::Ref<BagEquipment_Info>>& 当前背包dic() const { return 当前背包dic_; }
    const std::map<int32_t, engine::Ref<Bag已装备Item>>& 已装备dic() const { return 已装备dic_; }
    const std::vector<engine::Ref<Bag_Product_Type>>& bag_Product_Types() const { return bag_Product_Types_; }

    engine::Ref<Bag详情Panel> 详情Panel;
    std::vector<engine::UiRef<Bag已装备Item>> 已装备Items;  // indexed by tackle kind
    engine::Ref<engine::Button> goShop_Btn;
    engine::Ref<engine::Button> go渔具商店Btn;
    engine::Ref<engine::Button> 道具btn;  // shows the props
    engine::Ref<engine::Button> button_Back;  // the top bar has none of its own here
    engine::Ref<Bag_Product_Type> bag_Product_Type;
    engine::Ref<BagEquipment_Info> bag_Product_Item;
    engine::Ref<BagEquipment_Empty> bag_Empty_Item;
    ShopConfig::Bag_Type EquipmentTabType = ShopConfig::Bag_Type::Rod;  // list position of the tab opened on
    engine::Ref<UserInfor> userInfor;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> targetTrans;
    ViewBagData data;

    static void Declare(engine::FieldsOf<View_Bag>& f);

protected:
    void OnInit() override;
    engine::Task<> OnPreOpen() override;
    void OnOpen() override;
    int GetOrder() override { return 2; }

private:
    void FillSlots();
    Bag已装备Item* Slot(渔具类别 kind) const;
    void RecycleCells();

    int32_t _当前选的类别 = -1;
    std::map<int32_t, engine::Ref<BagEquipment_Info>> 当前背包dic_;  // owned cells shown, by tackle id
    std::map<int32_t, engine::Ref<Bag已装备Item>> 已装备dic_;        // slots by the id they show
    std::vector<engine::Ref<Bag_Product_Type>> bag_Product_Types_;
    engine::Connection shopClicked_, tackleShopClicked_, propClicked_, backClicked_;
};
