/*
 * Builds the list of tackle sets from the tackle table each time the screen opens, then scrolls
 * from the top to the highest owned level. The table rows are grouped by level, and one pooled row
 * per level is filled with its group and given the shared details panel. Actions and buttons are
 * bound once at init from a copy of the opener's data. The scroll needs the highest level found
 * while the rows are built, so it comes last.
 */
#include "lobby/View_渔具商店.h"

#include <algorithm>
#include <map>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "lobby/UserInfor.h"
#include "lobby/渔具套装_Item.h"
#include "lobby/渔具套装详情.h"

using namespace engine;

namespace {

constexpr int32_t k渔具商店 = 45150;

}  // namespace

void View_渔具商店::Declare(FieldsOf<View_渔具商店>& f) {
    f.Field("渔具套装_Item", &View_渔具商店::渔具套装_ItemTemplate);
    f.Field("content_渔具套装", &View_渔具商店::content_渔具套装);
    f.Field("scrollRect_渔具套装", &View_渔具商店::scrollRect_渔具套装);
    f.Field("套装详情面板", &View_渔具商店::套装详情面板);
    f.Field("userInfor", &View_渔具商店::userInfor);
    f.Field("商城button", &View_渔具商店::商城button);
    f.Field("背包button", &View_渔具商店::背包button);
    f.Field("button_Back", &View_渔具商店::button_Back);
}

void View_渔具商店::OnInit() {
    // Once per screen object: later openings keep these actions.
    const View_渔具商店Data* data = OpenData<View_渔具商店Data>();
    // With no open data both actions are empty functions; the back button below then falls back to
    // Close().
    data_ = data ? *data : View_渔具商店Data{};
    if (UserInfor* bar = userInfor.Get())
        bar->Init(*this, data_.openCoinShop, data_.back, LocalizationManager::Instance().GetStrByIdNew(k渔具商店));
    // The action is looked up by name when the button is clicked, so nothing of the opener is held
    // here.
    if (Button* b = 商城button.Get()) shopClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GO商城"); });
    if (Button* b = 背包button.Get()) bagClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GO背包"); });
    if (Button* b = button_Back.Get())
        backClicked_ = b->OnClick().AddListener(*this, [this] {
            // Without the opener's back the screen closes itself: the player is never stuck.
            if (auto back = data_.back) back();
            else Close();
        });
    if (渔具套装_Item* row = 渔具套装_ItemTemplate.Get()) row->gameObject().SetActive(false);
}

void View_渔具商店::OnOpen() {
    auto& rows = ReuseableObjectManagers<渔具套装_Item>::Instance();
    // Clears the pool's rows before the list is built again; otherwise a second opening would add
    // its rows to those of the first.
    rows.CleanAll();
    渔具套装_Item* prefab = 渔具套装_ItemTemplate.Get();
    GameObject* content = content_渔具套装.Get();
    渔具套装详情* details = 套装详情面板.Get();
    if (!prefab || !content) Log::Error("View_渔具商店: the template has no row or no list; no set is shown");

    // Set levels in order of first appearance in the table.
    std::vector<int32_t> levels;
    // The pointers lead into the table held by Resources and are used only during this call; each
    // row item copies what it keeps.
    std::map<int32_t, std::vector<const Table_渔具*>> groups;
    for (const Table_渔具& row : Resources::Instance().渔具s()) {
        auto& group = groups[row.等级];
        if (group.empty()) levels.push_back(row.等级);
        group.push_back(&row);
    }
    // Starts at 1, so an empty table still gives a valid level count for the scroll.
    int32_t max = 1;
    for (int32_t lv : levels) {
        max = std::max(max, lv);
        // The highest level is still counted when no row can be made, because the scroll below
        // uses it.
        if (!prefab || !content) continue;
        // Each row becomes the first child, so the last level is at the top.
        渔具套装_Item* item = rows.Creat(prefab, &content->GetTransform(), Vector3::one(), 0);
        if (!item) continue;
        item->gameObject().SetActive(true);
        const std::vector<const Table_渔具*>& group = groups[lv];
        // A level enters `levels` only together with its first row, so front() exists. That first
        // row's unlock level stands for the whole set.
        item->设置数据(details, lv, group.front()->解锁等级, group);
    }

    if (details) details->gameObject().SetActive(false);
    Scroll跳转到已购买的最高等级位置(max);
}

// Level 3 of 5 gives (3 - 1) / (5 - 1) = 0.5, level 5 gives 1 (the top) and level 1 gives 0 (the
// bottom). This fits the list as long as the table names its levels in ascending order.
float View_渔具商店::滚动位置(int32_t a, int32_t 最大等级) {
    // Also keeps the division below from dividing by zero.
    if (最大等级 <= 1) return 1;  // one level: nothing to scroll
    return std::clamp(static_cast<float>(a - 1) / static_cast<float>(最大等级 - 1), 0.f, 1.f);
}

void View_渔具商店::Scroll跳转到已购买的最高等级位置(int32_t 最大等级) {
    UserData& user = UserData::Instance();
    int32_t a = 1;
    for (int32_t kind = 0; kind < 渔具类别Count; ++kind)
        for (int32_t i = 1; i <= 最大等级; ++i) {
            // Tackle ids are computed here, not looked up: kind 2 at level 3 checks 3003 and 3103.
            // A change to the table's id scheme must be repeated here.
            const int32_t coin = (kind + 1) * 1000 + i;
            if (user.渔具状态(coin) > 0 || user.渔具状态(coin + 100) > 0) a = std::max(a, i);
        }
    ScrollRect* scroll = scrollRect_渔具套装.Get();
    if (!scroll) return;
    // A scroll left from an earlier opening would fight the new one, so it ends before the list
    // jumps to the top.
    scroll_.Kill();
    scroll->SetVerticalNormalizedPosition(1);
    scroll_ = Tweening::DOVerticalNormalizedPos(*scroll, 滚动位置(a, 最大等级), kScrollSeconds);
}
