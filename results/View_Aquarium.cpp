/*
 * Fills the aquarium screen from the player's stored fish and turns its clicks into sales, slot
 * purchases and area changes. The selected area decides what is shown: a sale or a purchase
 * changes the player data first and then rebuilds the pooled cells from it. Area changes and sales
 * also raise an action, on which the fish school is rebuilt from the new cells. A clicked cell
 * reports its slot number, which is turned into a fish record at once, and the sale then works on
 * that record. Coins of a sale are owed through a shared object until credited, so closing the
 * screen settles what is still pending.
 */
#include "results/View_Aquarium.h"

#include <algorithm>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "framework/singleton/RunServices.h"
#include "results/AquariumFish_Add.h"
#include "results/AquariumFish_Info.h"
#include "results/AquariumFish_Null.h"
#include "results/弹窗提示.h"
#include "results/水族馆_鱼详情Panel.h"
#include "results/水族馆切换toggle.h"
#include "results/水族馆扩展格Panel.h"
#include "trip/UICamera.h"
#include "ui/view/IUserInfor.h"
#include "ui/widgets/AnimationTemplete.h"
#include "ui/widgets/FlyCoin.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;

// The coins of one sale on their way to the top bar: credited when the first coin arrives,
// when the screen closes first, or when the flight is dropped unrun. Once, whichever is first.
struct View_Aquarium::SaleCoins {
    // Must be set before the object is shared with the flight, because the first credit pays
    // whatever stands here.
    int64_t amount = 0;
    bool credited = false;

    void Credit() {
        // The flag is raised before anything is paid, so a second call returns here. With 500
        // coins and an amount of 120, the first call leaves 620 and a second one still 620.
        if (std::exchange(credited, true)) return;
        UserData& user = UserData::Instance();
        user.SetCoinCount(user.CoinCount() + amount);
    }
    // Runs when the last holder lets go. Both the pending list and the flight's callback hold a
    // share, so neither can end a sale while the other still has it.
    ~SaleCoins() {
        // Past the end of the run there is no player to credit.
        if (!credited && Common::Singleton::FindInRun<UserData>()) {
            Log::Info("View_Aquarium: a sale's coin flight ended before it arrived; credited now");
            Credit();
        }
    }
};

// Pairs a field name with the member it fills. The area toggles are absent on purpose: OnInit
// collects them from the children of toggleRoot.
void View_Aquarium::Declare(FieldsOf<View_Aquarium>& f) {
    f.Field("userInfor", &View_Aquarium::userInfor);
    f.Field("button_Back", &View_Aquarium::button_Back);
    f.Field("archiveFish_Info", &View_Aquarium::archiveFish_Info);
    f.Field("archiveFish_Null", &View_Aquarium::archiveFish_Null);
    f.Field("archiveFish_AddMax", &View_Aquarium::archiveFish_AddMax);
    f.Field("鱼列表Scroll", &View_Aquarium::鱼列表Scroll);
    f.Field("鱼详情panel", &View_Aquarium::鱼详情panel);
    f.Field("扩展格Panel", &View_Aquarium::扩展格Panel);
    f.Field("canvasGroup", &View_Aquarium::canvasGroup);
    f.Field("targetTrans", &View_Aquarium::targetTrans);
    f.Field("切换toggleScroll", &View_Aquarium::切换toggleScroll);
    f.Field("toggleRoot", &View_Aquarium::toggleRoot);
    f.Field("obj_fish_info", &View_Aquarium::obj_fish_info);
}

std::string View_Aquarium::区域名(int32_t area) {
    // The clamp keeps the suffix to two digits, so the text id stays between 4323100 and 4323199;
    // area 3 gives 4323103.
    return LocalizationManager::Instance().GetStrByIdNew(k区域名 + std::clamp(area, 0, 99));
}

// --- opening and closing ---------------------------------------------------------------------

void View_Aquarium::OnInit() {
    // Copied into the member because the click handlers read it long after this call; without open
    // data the callbacks stay as they were, and the back button checks for an empty one.
    if (const ViewAquariumData* d = OpenData<ViewAquariumData>()) data = *d;
    // The templates are hidden so that only their copies show. The casts give three different cell
    // types one element type for the list, and a missing template stays null and is skipped.
    for (auto* cell : {static_cast<Component*>(archiveFish_Info.Get()), static_cast<Component*>(archiveFish_Null.Get()),
                       static_cast<Component*>(archiveFish_AddMax.Get())})
        if (cell) cell->gameObject().SetActive(false);
    if (水族馆_鱼详情Panel* panel = 鱼详情panel.Get()) panel->gameObject().SetActive(false);
    if (水族馆扩展格Panel* panel = 扩展格Panel.Get()) panel->gameObject().SetActive(false);
    // The same leave as the top bar's back: the open data of the moment decides where to.
    if (Button* b = button_Back.Get())
        backClicked_ = b->OnClick().AddListener(*this, [this] {
            if (data.back) data.back();
        });

    // The position in this vector becomes the toggle's area. A child without the toggle component
    // is skipped and takes no number, so reordering the toggles under toggleRoot would reassign
    // their areas.
    水族馆切换toggles.clear();
    if (GameObject* root = toggleRoot.Get())
        for (int i = 0; i < root->GetTransform().ChildCount(); ++i)
            if (auto* t = root->GetTransform().GetChild(i).gameObject().GetComponent<水族馆切换toggle>())
                水族馆切换toggles.emplace_back(t);
    // A wrong count is only logged. Later code therefore checks the vector's size or walks its
    // entries and never assumes one toggle per area.
    if (水族馆切换toggles.size() != static_cast<size_t>(渔场地图区域Count))
        Log::Error(Str("View_Aquarium: ", 水族馆切换toggles.size(), " area toggles, expected ", 渔场地图区域Count));
    for (size_t i = 0; i < 水族馆切换toggles.size(); ++i)
        if (水族馆切换toggle* t = 水族馆切换toggles[i].Get())
            t->设置区域(*this, static_cast<int32_t>(i), [this](int32_t area) { On切换水族馆(area); });
}

void View_Aquarium::OnOpen() {
    // Each opening brings its own record (the state opens the screen again on every entry).
    if (const ViewAquariumData* d = OpenData<ViewAquariumData>()) data = *d;
    // An opening starts at the area of the player's current ground, not at the one last looked at.
    当前选中的水族馆 = static_cast<int32_t>(UserData::Instance().当前区域());
    UpdateList();

    AnimationTemplete::StartHorizontalExpansion(*this, targetTrans.Get(), canvasGroup.Get());

    // The area of the current ground is selected even when its toggle is locked.
    const int32_t selected = 当前选中的水族馆;
    // Stays false when no toggle carries the selected area. The loop compares with a copy of the
    // selection, because a change of area writes the member itself.
    bool raised = false;
    for (const Ref<水族馆切换toggle>& ref : 水族馆切换toggles) {
        水族馆切换toggle* t = ref.Get();
        if (!t) continue;
        const bool on = t->当前区域 == selected;
        // Set silently, so that the toggle's listeners do not run here; the call below hands over
        // the new state explicitly.
        if (Toggle* toggle = t->toggle.Get()) toggle->SetIsOnWithoutNotify(on);
        t->当Toggle点击时(on);
        raised |= on;
        t->设置收集数();
    }
    if (!raised) On切换水族馆(selected);  // no toggle for it in the template

    if (ScrollRect* scroll = 切换toggleScroll.Get()) {
        // Starts at position 0 and glides to the selected area. With nine areas, area 2 goes to 2
        // / 8 = 0.25; without the float casts the integer division would give 0 for every area but
        // the last.
        scroll->SetHorizontalNormalizedPosition(0);
        ScrollTo(scroll, toggleScroll_, static_cast<float>(selected) / static_cast<float>(渔场地图区域Count - 1));
    }
}

void View_Aquarium::OnBack() {
    // Cleaning up the flying coins costs the player nothing: an uncredited sale is still in
    // pendingSales_, which OnClose pays out.
    ReuseableObjectManagers<FlyCoin>::Instance().CleanAll();
    OnCloseFishInfo();
    Close();
}

// Hides the fish models instead of destroying them and takes the fish from the UI camera. OnClose
// clears the camera as well, so closing does not depend on this having run.
void View_Aquarium::OnCloseFishInfo() {
    GameObject* info = obj_fish_info.Get();
    if (!info) return;
    if (GameObject* fish = info->Find("FishInfo/FishObj"))
        for (int i = 0; i < fish->GetTransform().ChildCount(); ++i) fish->GetTransform().GetChild(i).gameObject().SetActive(false);
    info->SetActive(false);
    if (UICamera* camera = UICamera::Instance()) camera->SetAquariumFish(nullptr);
}

void View_Aquarium::OnClose() {
    // Leaving first must not lose a sale's coins still in the air.
    CreditPendingSales();
    // A tween left running would go on writing scroll positions after the screen has closed.
    toggleScroll_.Kill();
    listScroll_.Kill();
    if (UICamera* camera = UICamera::Instance()) camera->SetAquariumFish(nullptr);
}

// --- areas -----------------------------------------------------------------------------------

void View_Aquarium::On切换水族馆(int32_t area) {
    // Later code uses this value as an index and as an area, so it is forced into range first;
    // with nine areas, 12 becomes 8.
    当前选中的水族馆 = std::clamp(area, 0, 渔场地图区域Count - 1);
    // One toggle on: the others are switched off without telling anyone.
    for (const Ref<水族馆切换toggle>& ref : 水族馆切换toggles)
        if (水族馆切换toggle* t = ref.Get(); t && t->当前区域 != 当前选中的水族馆) {
            if (Toggle* toggle = t->toggle.Get()) toggle->SetIsOnWithoutNotify(false);
            // The silent switch above runs no listeners, so this object has to be shown by hand.
            if (GameObject* g = t->反check.Get()) g->SetActive(true);
        }
    // The area's name is one of the bar's Init arguments, so the bar is set up again on a change
    // of area.
    if (IUserInfor* bar = userInfor.Get()) bar->Init(*this, data.openShop, data.back, 区域名(当前选中的水族馆));
    UpdateInfo();
    // Must follow UpdateInfo: the school gets one model per fish cell, so the cells have to be
    // those of the new area already.
    RunAction(k重新生成水族馆鱼模型, 当前选中的水族馆);
}

// Rebuilds the list and refreshes the count on the selected area's toggle alone, since a sale or a
// new slot changes no other area.
void View_Aquarium::UpdateInfo() {
    UpdateList();
    if (当前选中的水族馆 >= 0 && static_cast<size_t>(当前选中的水族馆) < 水族馆切换toggles.size())
        if (水族馆切换toggle* t = 水族馆切换toggles[static_cast<size_t>(当前选中的水族馆)].Get()) t->设置收集数();
}

void View_Aquarium::UpdateList() {
    UserData& user = UserData::Instance();
    const auto area = static_cast<渔场地图区域>(当前选中的水族馆);
    const std::vector<UserData::AquariumFish> fish = Showable(user.GetAquariumFishInfos(area), area);
    const int32_t slots = user.获取水族箱最大鱼数(area);

    auto& infos = ReuseableObjectManagers<AquariumFish_Info>::Instance();
    auto& nulls = ReuseableObjectManagers<AquariumFish_Null>::Instance();
    auto& adds = ReuseableObjectManagers<AquariumFish_Add>::Instance();
    infos.CleanAll();
    nulls.CleanAll();
    adds.CleanAll();
    // Cleared together with the pools and before the early return below, so that no reference to a
    // returned cell survives when the list cannot be built.
    鱼itemDic.clear();
    nullCells_.clear();
    addCell_ = nullptr;

    ScrollRect* scroll = 鱼列表Scroll.Get();
    Transform* content = scroll && scroll->Content() ? &scroll->Content()->transform() : nullptr;
    if (!content) {
        Log::Error("View_Aquarium: the slot list has no content; no cells");
        return;
    }
    // More fish than slots (an old save): every kept fish still shows.
    const int32_t cells = std::max(slots, static_cast<int32_t>(fish.size()));
    // With 5 fish and 8 slots, cells 0 to 4 show fish and 5 to 7 are empty. With 7 fish and 6
    // slots there are 7 fish cells and no empty one.
    for (int32_t i = 0; i < cells; ++i) {
        if (i < static_cast<int32_t>(fish.size())) {
            AquariumFish_Info* cell = infos.Creat(archiveFish_Info.Get(), content, Vector3::one(), -1);
            if (!cell) continue;
            cell->gameObject().SetName(Str("fish_", i));  // by slot: a path names one cell
            cell->设置信息(*this, i, fish[static_cast<size_t>(i)], [this](int32_t id) { 当鱼Item点击时(id); });
            // Keyed by the same slot number the cell was given, which is how a click finds its
            // cell again. A cell that could not be made leaves a gap and does not shift the
            // others.
            鱼itemDic[i] = cell;
        } else if (AquariumFish_Null* cell = nulls.Creat(archiveFish_Null.Get(), content, Vector3::one(), -1)) {
            cell->gameObject().SetName(Str("empty_", i));
            nullCells_.emplace_back(cell);
        }
    }
    // Made after the loop so that it follows the other cells. At the cap it is not made, and
    // addCell_ keeps the null set above.
    if (slots < UserData::水族箱最大鱼上限(area))
        if (AquariumFish_Add* add = adds.Creat(archiveFish_AddMax.Get(), content, Vector3::one(), -1)) {
            add->gameObject().SetName("add");
            add->设置信息(*this, user.Level(), slots, [this] { 开启扩展格子弹窗(); });
            addCell_ = add;
        }
}

std::vector<UserData::AquariumFish> View_Aquarium::Showable(std::vector<UserData::AquariumFish> fish, 渔场地图区域 area) {
    // A record the aquarium cannot show or sell stays stored as it is; only this list leaves it out.
    std::erase_if(fish, [area](const UserData::AquariumFish& f) {
        // The null test has to come first because the later ones read the record. Grades from 0 to
        // kMaxGrade pass, both ends included, so 9 is kept and 10 is left out.
        const char* why = !f                                                          ? "no record"
                          : f->所在馆 != area                                         ? "another area's record"
                          : !Resources::Instance().GetFishTableFromFishId(f->鱼Id)   ? "an unknown fish"
                          : static_cast<int32_t>(f->评分等级) < 0 ||
                                    static_cast<int32_t>(f->评分等级) > kMaxGrade ? "a grade out of range"
                                                                                  : nullptr;
        if (why)
            Log::Warning(Str("View_Aquarium: a kept fish of area ", static_cast<int32_t>(area), " is left out: ", why,
                             f ? Str(" (fish ", f->鱼Id, ")") : std::string()));
        return why != nullptr;
    });
    return fish;
}

// --- slots -----------------------------------------------------------------------------------

void View_Aquarium::开启扩展格子弹窗() {
    水族馆扩展格Panel* panel = 扩展格Panel.Get();
    if (!panel) return;
    UserData& user = UserData::Instance();
    const int32_t slots = user.获取水族箱最大鱼数(static_cast<渔场地图区域>(当前选中的水族馆));
    // The price follows from the slots the area has now. The panel hands a cost back on
    // confirmation, and that cost is charged as received, not worked out again.
    panel->设置信息(*this, user.扩展水族箱花费金币(slots), [this](int32_t cost) { 当确定扩展格子(cost); });
    panel->打开弹窗();
}

void View_Aquarium::当确定扩展格子(int32_t cost) {
    using namespace ResultPopup;
    UserData& user = UserData::Instance();
    const auto area = static_cast<渔场地图区域>(当前选中的水族馆);
    const int32_t slots = user.获取水族箱最大鱼数(area);
    // A negative cost is refused because subtracting it would add coins. A cost equal to the
    // balance passes: 300 coins pay for 300 and leave 0. Both checks come before the first write,
    // so a refusal changes nothing.
    if (cost < 0 || user.CoinCount() < cost) {
        弹窗提示(TextOf(k金币不足));
        return;
    }
    if (slots >= UserData::水族箱最大鱼上限(area)) {
        弹窗提示(TextOf(k格子已达上限));
        return;
    }
    ScrollTo(鱼列表Scroll.Get(), listScroll_, 1);
    弹窗提示(TextOf(k扩展成功));
    user.SetCoinCount(user.CoinCount() - cost);
    user.设置水族箱最大鱼数(area, slots + 1);
    // Comes after both writes so that the list is built with the new slot count. The school is
    // left alone, as a new slot adds no fish.
    UpdateInfo();
}

void View_Aquarium::ScrollTo(ScrollRect* scroll, Tweening::Tween& tween, float position) {
    if (!scroll) return;
    // The handle may still drive an earlier scroll; without stopping it, two tweens would write
    // the position in turn.
    tween.Kill();
    Ref<ScrollRect> target(scroll);
    tween = Tweening::To(
        *scroll, [target] { return target.Get() ? target->HorizontalNormalizedPosition() : 0.f; },
        [target](float v) {
            if (ScrollRect* s = target.Get()) s->SetHorizontalNormalizedPosition(v);
        },
        position, kScrollSeconds);
}

// --- kept fish -------------------------------------------------------------------------------

void View_Aquarium::当鱼Item点击时(int32_t id) {
    // Looked up with find, since indexing the map would insert an empty entry for an unknown slot.
    auto it = 鱼itemDic.find(id);
    AquariumFish_Info* cell = it != 鱼itemDic.end() ? it->second.Get() : nullptr;
    水族馆_鱼详情Panel* panel = 鱼详情panel.Get();
    if (!cell || !cell->鱼信息 || !panel) {
        Log::Warning(Str("View_Aquarium: slot ", id, " holds no fish to show"));
        return;
    }
    // Kept apart from the cell, because the sale rebuilds the list and the cell may by then show
    // another fish.
    UserData::AquariumFish info = cell->鱼信息;
    // The panel's callback can outlive the screen, so it holds checked references instead of bare
    // pointers; with the screen gone, nothing is sold.
    Ref<View_Aquarium> self(this);
    Ref<水族馆_鱼详情Panel> shown(panel);
    // The previous sale switched this button off, so it is switched on again for the next fish.
    if (Button* sell = panel->卖鱼btn.Get()) sell->SetInteractable(true);
    panel->设置信息(id, *info, [self, shown, info](int32_t) {
        // Once per opening: the list rebuilds at once while the panel scales out for 200 ms.
        if (水族馆_鱼详情Panel* p = shown.Get())
            if (Button* sell = p->卖鱼btn.Get()) sell->SetInteractable(false);
        if (View_Aquarium* v = self.Get()) v->当鱼被卖时(info);
    });
    panel->打开详情();
}

// Removes the record first and pays afterwards, so a second call with the same record finds
// nothing to remove and pays nothing.
void View_Aquarium::当鱼被卖时(const UserData::AquariumFish& info) {
    if (!info) return;
    UserData& user = UserData::Instance();
    // Paid only for a fish that was still kept: a record already gone sells nothing.
    if (!user.RemoveAquariumFishInfos(info)) {
        Log::Warning(Str("View_Aquarium: kept fish ", info->鱼Id, " is no longer in its aquarium; nothing paid"));
        return;
    }
    if (info->售卖金币 > 0) {
        auto coins = std::make_shared<SaleCoins>();
        coins->amount = info->售卖金币;
        // Listed before the flight starts, so that closing the screen can pay the sale even if no
        // coin ever arrives.
        pendingSales_.push_back(coins);
        IUserInfor* bar = userInfor.Get();
        Transform* end = bar ? bar->CoinTarget() : nullptr;
        HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
        RectTransform* start = targetTrans.Get();
        if (end && hud && start) {
            const Vector3 s = start->transform().Position(), e = end->Position();
            // The flight holds the credit too: dropped unrun, its last copy credits it.
            hud->CoinAnimation({s.x, s.y}, {e.x, e.y}, [coins] { coins->Credit(); }, 1);
        } else {
            coins->Credit();
        }
        // Drops the sales already paid, including one credited just above for want of a flight. If
        // an earlier sale has landed and this one is still in the air, only this one remains.
        std::erase_if(pendingSales_, [](const std::shared_ptr<SaleCoins>& c) { return c->credited; });
    }
    if (info->售卖钻石 > 0) user.SetDiamondCount(user.DiamondCount() + info->售卖钻石);

    UpdateInfo();
    RunAction(k重新生成水族馆鱼模型, 当前选中的水族馆);
}

void View_Aquarium::CreditPendingSales() {
    // A coin that still lands later calls Credit on the same object and changes nothing, because
    // the flag is already set.
    for (const std::shared_ptr<SaleCoins>& coins : pendingSales_) coins->Credit();
    pendingSales_.clear();
}

// The namespace has to be spelled out: inside the class the bare name means this method, which
// would call itself.
void View_Aquarium::弹窗提示(const std::string& text) { ResultPopup::弹窗提示(text); }

AquariumFish_Add* View_Aquarium::AddCell() const { return addCell_.Get(); }
