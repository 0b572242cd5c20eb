/*
 * Shows the owned tackle by kind, the equipped pieces in their slots, and the props. OnPreOpen
 * takes over the opener's data, and OnOpen fills the slots, builds the tabs and selects one; a
 * selection reaches OnSelect, which rebuilds the grid. A tap on a slot or cell opens the detail
 * panel, whose callback leads to 装备渔具. Two maps keyed by piece id link these steps: 已装备dic_ for
 * the slots and 当前背包dic_ for the cells now in the grid. Tabs and cells come from shared pools and
 * are returned before new ones are taken.
 */
#include "lobby/View_Bag.h"

#include <algorithm>
#include <set>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "lobby/BagEquipment_Info.h"
#include "lobby/Bag_Product_Type.h"
#include "lobby/Bag详情Panel.h"
#include "lobby/UserInfor.h"
#include "ui/widgets/AnimationTemplete.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

constexpr int32_t k背包 = 43020;

// Copies are placed under the same parent as their template, so this also tells whether a template
// can be used at all.
Transform* ParentOf(Component* templ) { return templ ? templ->gameObject().GetTransform().Parent() : nullptr; }

}  // namespace

void View_Bag::Declare(FieldsOf<View_Bag>& f) {
    f.Field("详情Panel", &View_Bag::详情Panel);
    widgets::RefListField(f, "已装备Items", &View_Bag::已装备Items);
    f.Field("goShop_Btn", &View_Bag::goShop_Btn);
    f.Field("go渔具商店Btn", &View_Bag::go渔具商店Btn);
    f.Field("道具btn", &View_Bag::道具btn);
    f.Field("button_Back", &View_Bag::button_Back);
    f.Field("bag_Product_Type", &View_Bag::bag_Product_Type);
    f.Field("bag_Product_Item", &View_Bag::bag_Product_Item);
    f.Field("bag_Empty_Item", &View_Bag::bag_Empty_Item);
    f.Enum("EquipmentTabType", &View_Bag::EquipmentTabType, {"Rod", "Reel", "Lure", "Line", "Hook", "浮漂", "Prop"});
    f.Field("userInfor", &View_Bag::userInfor);
    f.Field("canvasGroup", &View_Bag::canvasGroup);
    f.Field("targetTrans", &View_Bag::targetTrans);
}

void View_Bag::OnInit() {
    if (Button* b = goShop_Btn.Get()) shopClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GOShop"); });
    if (Button* b = go渔具商店Btn.Get())
        tackleShopClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GO渔具商店"); });
    if (Button* b = button_Back.Get())
        backClicked_ = b->OnClick().AddListener(*this, [this] {
            // Without the opener's back the screen closes itself: the player is never stuck.
            if (auto back = data.back) back();
            else Close();
        });
    if (Button* b = 道具btn.Get())
        propClicked_ = b->OnClick().AddListener(*this, [this] {
            // No tab stays selected over the props, so a tap on any tab brings the tackle back.
            for (const Ref<Bag_Product_Type>& tab : bag_Product_Types_)
                if (Bag_Product_Type* t = tab.Get()) t->Deselect();
            UpdateBagProp();
        });
    // The templates stay hidden and serve for copying; this is why the copies are switched on
    // explicitly after Creat.
    for (Component* templ : std::initializer_list<Component*>{bag_Product_Type.Get(), bag_Product_Item.Get(), bag_Empty_Item.Get()})
        if (templ) templ->gameObject().SetActive(false);
}

Task<> View_Bag::OnPreOpen() {
    const ViewBagData* opened = OpenData<ViewBagData>();
    // Without open data the callbacks are reset to empty, so those of an earlier opening are not
    // run again.
    data = opened ? *opened : ViewBagData{};
    // When the opener names no tab, the field keeps its value from the template or from the last
    // opening that named one.
    if (data.EquipmentTabType) EquipmentTabType = *data.EquipmentTabType;
    if (UserInfor* bar = userInfor.Get())
        bar->Init(*this, data.openCoinShop, data.back, LocalizationManager::Instance().GetStrByIdNew(k背包));
    return Task<>::Completed();
}

void View_Bag::OnOpen() {
    AnimationTemplete::StartHorizontalExpansion(*this, targetTrans.Get(), canvasGroup.Get());
    // Has to come before the selection below, which works on the tab list built here.
    InitEquipmentShop();
    if (Bag详情Panel* panel = 详情Panel.Get()) panel->gameObject().SetActive(false);

    for (const Ref<Bag_Product_Type>& tab : bag_Product_Types_)
        if (Bag_Product_Type* t = tab.Get()) t->Deselect();
    // A negative value turns into a huge position and takes the same fallback as one past the end.
    // If no tabs could be built, the second check leaves everything unselected.
    size_t at = static_cast<size_t>(EquipmentTabType);
    if (at >= bag_Product_Types_.size()) {
        Log::Warning(Str("View_Bag: no tab at position ", at, "; the all tab is selected"));
        at = 0;
    }
    if (at < bag_Product_Types_.size())
        if (Bag_Product_Type* t = bag_Product_Types_[at].Get()) t->Select();
}

// --- slots and tabs -------------------------------------------------------------------------

Bag已装备Item* View_Bag::Slot(渔具类别 kind) const {
    // The kind's number is the position in the slot list, so the template's slots must follow the
    // order of the enum. A kind beyond the list has no slot and gives null.
    const size_t at = static_cast<size_t>(kind);
    return at < 已装备Items.size() ? 已装备Items[at].Get(*this) : nullptr;
}

void View_Bag::FillSlots() {
    已装备dic_.clear();
    for (const auto& [kind, row] : UserData::Instance().装备的渔具()) {
        Bag已装备Item* slot = Slot(kind);
        if (!slot || !row) continue;
        slot->设置数据(*row);
        slot->设置点击格子回调(*this, [this](int32_t id) { 装备格子被点击时(id); });
        // Keyed by piece, not by kind, because a tap reports the piece's id.
        已装备dic_[row->ID] = Ref<Bag已装备Item>(slot);
    }
}

void View_Bag::InitEquipmentShop() {
    FillSlots();

    auto& tabs = ReuseableObjectManagers<Bag_Product_Type>::Instance();
    // The pool's tabs are given back before the list forgets them; otherwise a second opening
    // would add its tabs beside the old ones.
    tabs.CleanAll();
    bag_Product_Types_.clear();
    Bag_Product_Type* templ = bag_Product_Type.Get();
    Transform* parent = ParentOf(templ);
    if (!parent) {
        Log::Error("View_Bag: the template has no tab; the bag opens without tabs");
        return;
    }
    // The first tab stands for all kinds and the rest follow in enum order. OnOpen picks a tab by
    // its position in this list, so a tab that cannot be made moves the later ones forward by one.
    for (int32_t i = Bag_Product_Type::k全部; i < 渔具类别Count; ++i) {
        Bag_Product_Type* tab = tabs.Creat(templ, parent, Vector3::one(), -1);
        if (!tab) continue;
        bag_Product_Types_.emplace_back(tab);
        tab->SetOnSelect(*this, [this](int32_t tt) { OnSelect(tt); });
        tab->Set背包类型(i);
        tab->gameObject().SetActive(true);
    }
}

void View_Bag::OnSelect(int32_t tt) {
    // Stored before the grid is rebuilt, because UpdateBagEquip filters by it and 装备渔具 reads it
    // later.
    _当前选的类别 = tt;
    for (const Ref<Bag_Product_Type>& ref : bag_Product_Types_)
        if (Bag_Product_Type* tab = ref.Get(); tab && tab->背包类型() != tt) tab->Deselect();
    UpdateBagEquip();
}

// --- the grid -------------------------------------------------------------------------------

void View_Bag::RecycleCells() {
    // The map goes first: its entries point to cells about to return to the pool, which may show
    // another piece when they are used again.
    当前背包dic_.clear();
    ReuseableObjectManagers<BagEquipment_Info>::Instance().CleanAll();
    ReuseableObjectManagers<BagEquipment_Empty>::Instance().CleanAll();
}

// Shows a cell per owned piece of the chosen kind and an empty cell for each piece of that kind
// still to be had: with 10 rows in the table and 4 owned, 4 filled cells are followed by 6 empty
// ones. Along the way it repairs kinds that have more than one piece equipped.
void View_Bag::UpdateBagEquip() {
    RecycleCells();
    std::vector<const Table_渔具*> rows;
    // A negative kind means all kinds and lets every row through.
    for (const Table_渔具& row : Resources::Instance().渔具s())
        if (_当前选的类别 < 0 || static_cast<int32_t>(row.类别) == _当前选的类别) rows.push_back(&row);
    // Highest level first, because the loop below keeps the first equipped piece it meets of a
    // kind. The stable sort leaves equal levels in table order, so the same piece wins each time.
    std::stable_sort(rows.begin(), rows.end(), [](const Table_渔具* a, const Table_渔具* b) { return a->等级 > b->等级; });

    UserData& user = UserData::Instance();
    std::vector<const Table_渔具*> owned;
    std::set<渔具类别> equipped;
    bool demoted = false;
    for (const Table_渔具* row : rows) {
        // Zero or less means not owned, 2 means equipped, and other positive states mean owned but
        // not worn.
        const int32_t state = user.渔具状态(row->ID);
        if (state <= 0) continue;
        owned.push_back(row);
        if (state != 2) continue;
        // Only the highest-level equipped piece of a kind stays equipped.
        if (!equipped.insert(row->类别).second) {
            user.设置渔具状态(row->ID, false);
            demoted = true;
        }
    }
    // The slots were filled from the states before the repair.
    if (demoted) FillSlots();
    // The pieces already come in level order; this pass settles equal levels by 花费类型, lower values
    // first.
    std::stable_sort(owned.begin(), owned.end(), [](const Table_渔具* a, const Table_渔具* b) {
        if (a->等级 != b->等级) return a->等级 > b->等级;
        return static_cast<int32_t>(a->花费类型) < static_cast<int32_t>(b->花费类型);
    });

    BagEquipment_Info* cellTemplate = bag_Product_Item.Get();
    BagEquipment_Empty* emptyTemplate = bag_Empty_Item.Get();
    // Checked before any cell is taken, so the grid is either built with both templates or left
    // empty, never half filled.
    if (!cellTemplate || !emptyTemplate || !ParentOf(cellTemplate) || !ParentOf(emptyTemplate)) {
        Log::Error("View_Bag: the template has no owned or empty cell; the grid stays empty");
        return;
    }
    auto& cells = ReuseableObjectManagers<BagEquipment_Info>::Instance();
    for (const Table_渔具* row : owned) {
        BagEquipment_Info* cell = cells.Creat(cellTemplate, ParentOf(cellTemplate), Vector3::one(), -1);
        if (!cell) continue;
        cell->gameObject().SetActive(true);
        cell->设置数据(*row, *this, [this](int32_t id) { 装备格子被点击时(id); });
        当前背包dic_[row->ID] = Ref<BagEquipment_Info>(cell);
    }
    auto& empties = ReuseableObjectManagers<BagEquipment_Empty>::Instance();
    for (size_t i = owned.size(); i < rows.size(); ++i)
        if (BagEquipment_Empty* cell = empties.Creat(emptyTemplate, ParentOf(emptyTemplate), Vector3::one(), -1))
            cell->gameObject().SetActive(true);
}

// Replaces the tackle in the grid with the props. Prop cells are not entered in 当前背包dic_, so while
// they are shown, a lookup of a piece there finds nothing.
void View_Bag::UpdateBagProp() {
    RecycleCells();
    BagEquipment_Info* cellTemplate = bag_Product_Item.Get();
    BagEquipment_Empty* emptyTemplate = bag_Empty_Item.Get();
    if (!cellTemplate || !emptyTemplate || !ParentOf(cellTemplate) || !ParentOf(emptyTemplate)) {
        Log::Error("View_Bag: the template has no owned or empty cell; the grid stays empty");
        return;
    }
    UserData& user = UserData::Instance();
    const std::pair<const char*, int32_t> props[] = {
        {"CoinProp", user.CoinPropCount()}, {"ExpProp", user.EXPPropCount()}, {"TimeProp", user.BigFishPropCount()}};
    auto& cells = ReuseableObjectManagers<BagEquipment_Info>::Instance();
    int shown = 0;
    for (const auto& [sprite, count] : props) {
        if (count <= 0) continue;
        BagEquipment_Info* cell = cells.Creat(cellTemplate, ParentOf(cellTemplate), Vector3::one(), -1);
        if (!cell) continue;
        cell->gameObject().SetActive(true);
        cell->设置道具(sprite, count);
        ++shown;
    }
    auto& empties = ReuseableObjectManagers<BagEquipment_Empty>::Instance();
    // Counts on from the filled cells up to kPropCells. A prop whose cell could not be made was
    // not counted, so an empty cell takes its place.
    for (; shown < kPropCells; ++shown)
        if (BagEquipment_Empty* cell = empties.Creat(emptyTemplate, ParentOf(emptyTemplate), Vector3::one(), -1))
            cell->gameObject().SetActive(true);
}

// --- equipping ------------------------------------------------------------------------------

void View_Bag::装备格子被点击时(int32_t 渔具id) {
    Bag详情Panel* panel = 详情Panel.Get();
    if (!panel) return;
    const Table_渔具* row = nullptr;
    // Pieces reported by 体验渔具中 are looked up in the slots and open the panel in mode 2. Others are
    // looked up in the grid and use mode 1 when their cell is equipped, otherwise 0. The mode is
    // set before the panel is shown, and a failed lookup leaves the panel untouched.
    if (UserData::Instance().体验渔具中(渔具id)) {
        auto it = 已装备dic_.find(渔具id);
        Bag已装备Item* slot = it != 已装备dic_.end() ? it->second.Get() : nullptr;
        row = slot ? slot->渔具table() : nullptr;
        if (row) panel->背包设置数据(2);
    } else {
        auto it = 当前背包dic_.find(渔具id);
        BagEquipment_Info* cell = it != 当前背包dic_.end() ? it->second.Get() : nullptr;
        row = cell ? cell->渔具table() : nullptr;
        if (row) panel->背包设置数据(cell->已装备() ? 1 : 0);
    }
    // A slot whose piece has no cell in this grid opens nothing.
    if (!row) return;
    // The callback passes an id, not the row or the cell: 装备渔具 looks the piece up again, as the
    // grid may have been rebuilt since the panel opened.
    panel->显示弹窗(*row, *this, [this](int32_t id) { 装备渔具(id); });
}

void View_Bag::装备渔具(int32_t 渔具id) {
    auto it = 当前背包dic_.find(渔具id);
    BagEquipment_Info* chosen = it != 当前背包dic_.end() ? it->second.Get() : nullptr;
    const Table_渔具* found = chosen ? chosen->渔具table() : nullptr;
    // A piece that has left the grid or is already equipped changes nothing.
    if (!found || chosen->已装备()) return;
    const Table_渔具 row = *found;

    if (Bag已装备Item* slot = Slot(row.类别)) {
        // The old piece's entry is removed while the slot still knows it; once the slot has the
        // new row, the old id can no longer be read from it.
        if (const Table_渔具* old = slot->渔具table()) 已装备dic_.erase(old->ID);
        slot->设置数据(row);
        已装备dic_[row.ID] = Ref<Bag已装备Item>(slot);
    }
    for (const auto& [id, ref] : 当前背包dic_) {
        BagEquipment_Info* cell = ref.Get();
        const Table_渔具* shown = cell ? cell->渔具table() : nullptr;
        // Under the all tab, cells of other kinds are passed over, so equipping a reel leaves the
        // rod's mark alone. Under a single kind every cell competes for the same slot and no test
        // is needed.
        if (!shown || (_当前选的类别 < 0 && shown->类别 != row.类别)) continue;
        // Sets the mark on the chosen cell and clears it on the others of its kind in one pass, so
        // the previous piece needs no separate step.
        cell->设置已装备(id == 渔具id);
    }
}
