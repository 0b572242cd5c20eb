/*
 * Fills and runs the coin shop screen: its tabs, the energy packs and one tackle set sold in the
 * other currency. OnInit connects the buttons and draws the kind of set; OnOpen takes the opener's
 * data and selects a tab. A refresh computes the set into offer_ and raises refreshes_, by which
 * late sprite loads of an older refresh are recognised. A tap on a buy button goes through the
 * confirmation popup, and the callback handed to it checks the balance again before anything is
 * charged.
 */
#include "lobby/View_CoinShop.h"

#include <algorithm>
#include <limits>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TackleNames.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/DebugAction.h"
#include "framework/assets/AA.h"
#include "lobby/CoinShop_确认购买提示.h"
#include "lobby/UserInfor.h"
#include "lobby/渔具套装详情.h"
#include "lobby/装备套装Item_Ui.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/HUD_Animation_Utility.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Text ids.
constexpr int32_t k提示 = 43102, k确定 = 43032, k恭喜获得 = 43118, k商城 = 43072, k购买成功 = 43127, k已购买 = 44404,
                  k钻石不足 = 43103, k金币不足 = 46100;

// Label colours of the open tab and of the two closed ones, set in OnTabChanged.
constexpr Color kTabOn{0, 0, 0, 1};
constexpr Color kTabOff{0.5f, 0.5f, 0.5f, 1};
// The set's price is dark grey when it can be paid or the set is owned, red when the balance falls
// short.
constexpr Color kPriceShown{0.2784314f, 0.2784314f, 0.2784314f, 1};
constexpr Color kPriceShort{1, 0, 0, 1};

// The placement reports' kinds: a purchase asked for, a purchase made.
constexpr int k上报点击 = 1, k上报购买 = 2;

// The set offer's report count: 3 paid in coins, 4 in diamonds (the packs report 1 and 2).
int32_t OfferReport(货币类型 paying) { return paying == 货币类型::钻石 ? 4 : 3; }

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// A reference the template left unset is skipped, so callers need no check of their own.
void SetText(const Ref<Text>& text, std::string word) {
    if (Text* t = text.Get()) t->SetText(std::move(word));
}

// Any currency other than diamonds is read as coins.
int64_t Balance(货币类型 currency) {
    UserData& user = UserData::Instance();
    return currency == 货币类型::钻石 ? user.DiamondCount() : user.CoinCount();
}

void Report(int type, int count) {
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(View_CoinShop::礼包购买上报ID), type, count);
}

// An empty set counts as not owned. std::all_of is true on an empty range, so without the first
// test a set missing from the table would be shown as bought.
bool AllOwned(const std::vector<Table_渔具>& rows) {
    UserData& user = UserData::Instance();
    return !rows.empty() &&
           std::all_of(rows.begin(), rows.end(), [&](const Table_渔具& row) { return user.渔具状态(row.ID) > 0; });
}

}  // namespace

// A sprite that arrives after a newer refresh is dropped: the picture belongs to that one.
Task<> View_CoinShop::LoadOfferSprite(Ref<Image> image, std::string address, uint64_t refresh, Ref<View_CoinShop> self) {
    // Static, with its arguments taken by value: the screen may be gone when the load ends, so
    // nothing here goes through this.
    auto handle = AA::LoadAssetAsync<SpriteAsset>(address);
    co_await handle->GetTask();
    // Covers both a load that failed and one that ended without an asset.
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Warning(Str("View_CoinShop: sprite '", address, "' did not load; the picture stays as it was"));
        co_return;
    }
    View_CoinShop* shop = self.Get();
    // For example, a load started by refresh 4 that ends after refresh 5 has run finds 5 in
    // refreshes_ and leaves the picture alone.
    if (!shop || shop->refreshes_ != refresh) co_return;
    if (Image* i = image.Get()) i->SetSprite(handle->Result()->name);
}

// Ties the template's field names to the members. The pack buttons are a list and so go through
// RefListField.
void View_CoinShop::Declare(FieldsOf<View_CoinShop>& f) {
    f.Field("背包btn", &View_CoinShop::背包btn);
    f.Field("渔具商店btn", &View_CoinShop::渔具商店btn);
    f.Field("toggle_钻石", &View_CoinShop::toggle_钻石);
    f.Field("钻石toggleTxt", &View_CoinShop::钻石toggleTxt);
    f.Field("go_钻石Panel", &View_CoinShop::go_钻石Panel);
    f.Field("toggle_金币", &View_CoinShop::toggle_金币);
    f.Field("金币toggleTxt", &View_CoinShop::金币toggleTxt);
    f.Field("go_金币Panel", &View_CoinShop::go_金币Panel);
    f.Field("toggle_体力", &View_CoinShop::toggle_体力);
    f.Field("体力toggleTxt", &View_CoinShop::体力toggleTxt);
    f.Field("go_HookPanel", &View_CoinShop::go_HookPanel);
    widgets::RefListField(f, "button_HookIAPs", &View_CoinShop::button_HookIAPs);
    f.Field("渔具套装详情Panel", &View_CoinShop::渔具套装详情Panel);
    f.Field("确认购买提示", &View_CoinShop::确认购买提示);
    f.Field("优惠套装ItemUi", &View_CoinShop::优惠套装ItemUi);
    f.Field("userInfor", &View_CoinShop::userInfor);
    f.Field("button_Back", &View_CoinShop::button_Back);
}

// --- the offer, computed ---------------------------------------------------------------------

int64_t View_CoinShop::礼包价格(货币类型 原花费类型, int64_t total) {
    // A coin set whose pieces sum to 1,030 gives 20.6 × 0.8 = 16.48, so 16 diamonds; a diamond set
    // of 100 gives 100 × 50 × 2 = 10,000 coins.
    const float sum = static_cast<float>(total);
    const float price = 原花费类型 == 货币类型::金币 ? sum / 50.f * 0.8f : sum * 50.f * 2.f;
    // A float at or above 2^31 has no int to truncate to.
    if (!(price > 0.f)) return 0;
    // The cap comes before the cast, because converting a float that does not fit is undefined. A
    // diamond set of 30,000,000 would come to 3,000,000,000 coins and is priced at 2,147,483,647.
    if (price >= 2147483648.f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(price);
}

// Works out the player's level of tackle from the unlocked coin rows, moves it by the kind asked
// for, then collects and prices the rows of that level in the set's own currency. The level comes
// from coin rows even when a diamond set is offered. It changes no state, so it can be called
// again for each refresh.
View_CoinShop::套装礼包 View_CoinShop::计算装备礼包(货币类型 原花费类型, int32_t 礼包等级类型) {
    UserData& user = UserData::Instance();
    const std::vector<Table_渔具>& all = Resources::Instance().渔具s();
    const int32_t 当前等级 = user.Level();

    // The player's coin set: of the unlocked coin rows the one unlocked last.
    std::vector<const Table_渔具*> unlocked;
    for (const Table_渔具& row : all)
        if (row.解锁等级 <= 当前等级 && row.花费类型 == 货币类型::金币) unlocked.push_back(&row);
    // Highest unlock level first; the stable sort keeps table order among equals. With rows
    // unlocked at 1, 1, 5 and 5 and a player of level 6, the first row with 5 comes to the front
    // and its 等级 is used.
    std::stable_sort(unlocked.begin(), unlocked.end(),
                     [](const Table_渔具* a, const Table_渔具* b) { return a->解锁等级 > b->解锁等级; });
    int32_t 当前渔具等级 = 1;
    if (unlocked.empty())
        Log::Warning("View_CoinShop: no coin tackle is unlocked at this level; the set offer starts at level 1");
    else
        当前渔具等级 = unlocked.front()->等级;
    // At the ends of the range the neighbour is the set itself: below 1 stays 1 and above 12 stays
    // 12, so no level outside the range is looked up.
    const int32_t 上一渔具等级 = std::max(当前渔具等级 - 1, 1);
    const int32_t 下一渔具等级 = std::min(当前渔具等级 + 1, k最高套装等级);
    // 0 takes the level below and 2 the one above; any other value takes the player's own.
    const int32_t level = 礼包等级类型 == 0 ? 上一渔具等级 : 礼包等级类型 == 2 ? 下一渔具等级 : 当前渔具等级;

    套装礼包 offer;
    offer.原花费类型 = 原花费类型;
    offer.礼包花费类型 = 原花费类型 == 货币类型::金币 ? 货币类型::钻石 : 货币类型::金币;
    // Stands in when no row matches, since the frame sprite is chosen by this level; a matching
    // row overwrites it.
    offer.渔具等级 = 当前渔具等级;
    int64_t total = 0;
    for (const Table_渔具& row : all)
        if (row.等级 == level && row.花费类型 == 原花费类型) {
            offer.当前套装s.push_back(row);
            total += row.花费;
            offer.渔具等级 = row.等级;
        }
    // With no rows the price is 0, so a balance of 0 or more already counts as affordable. The
    // refresh and the purchase therefore test for an empty set themselves.
    if (offer.当前套装s.empty())
        Log::Warning(Str("View_CoinShop: the tackle table has no ", TackleNames::货币名(原花费类型), " set of level ",
                         level, "; nothing is offered"));
    offer.价格 = 礼包价格(原花费类型, total);
    offer.owned = AllOwned(offer.当前套装s);
    offer.affordable = Balance(offer.礼包花费类型) >= offer.价格;
    if (!offer.当前套装s.empty()) offer.name = offer.当前套装s.front().套装名;
    // Built from the level and the set's own currency, not the paying one: a coin set of level 3
    // gives "3级金币-渔具-小".
    offer.picture = Str(level, 原花费类型 == 货币类型::金币 ? "级金币-渔具-小" : "级钻石-渔具-小");
    return offer;
}

void View_CoinShop::设置渔具购买状态(const std::vector<Table_渔具>& 套装) {
    UserData& user = UserData::Instance();
    for (const Table_渔具& row : 套装)
        if (user.渔具状态(row.ID) == 0) user.设置渔具状态(row.ID, false);
}

void View_CoinShop::弹窗提示(const std::string& str) { View_Popup::OpenMessage("", str, TextOf(k确定)); }

// --- opening ---------------------------------------------------------------------------------

void View_CoinShop::OnInit() {
    // The action captures nothing, so it does not depend on this screen object staying alive.
    DebugAction::AddAction("coin+100", [] {
        UserData& user = UserData::Instance();
        user.SetCurrencyGodInShop(1, 100);
        Log::Info(Str("num:", user.getCurrencyGodInShop(1)));
    });
    if (Button* b = 渔具商店btn.Get()) shopClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GO渔具商店"); });
    if (Button* b = 背包btn.Get()) bagClicked_ = b->OnClick().AddListener(*this, [this] { RunAction("GO背包"); });
    // The same leave as the top bar's back: the open data of the moment decides where to.
    if (Button* b = button_Back.Get())
        backClicked_ = b->OnClick().AddListener(*this, [this] {
            if (data.back) data.back();
        });
    // The position in the list is the pack's id, so a missing button is skipped without shifting
    // the ids of the others.
    for (size_t i = 0; i < button_HookIAPs.size(); ++i) {
        Button* b = button_HookIAPs[i].Get(*this);
        if (!b) continue;
        const auto id = static_cast<int32_t>(i);
        packClicked_.push_back(b->OnClick().AddListener(*this, [this, id] {
            const int32_t price = id == 0 ? k体力包[0].价格 : k体力包[1].价格;
            // Reported before the popup opens, so a purchase the player then declines still counts
            // as asked for.
            Report(k上报点击, id + 1);
            确认(price, true, [this, id] { OnBuyHook(id); });
        }));
    }
    // Connected before the first OnOpen, whose ShowTab relies on OnTabChanged to close the other
    // tabs.
    for (int index = 0; index < 3; ++index)
        if (Toggle* t = TabOf(index).toggle.Get())
            tabChanged_.push_back(t->OnValueChanged().AddListener(*this, [this, index](bool on) { OnTabChanged(index, on); }));
    重新随机新礼包类型();
}

void View_CoinShop::OnOpen() {
    // Opened without data, the screen falls back to default values. The data is copied because the
    // back button reads it long after the opening.
    const view_CoinShopData* d = OpenData<view_CoinShopData>();
    data = d ? *d : view_CoinShopData{};
    if (UserInfor* bar = userInfor.Get()) bar->Init(*this, {}, data.back, TextOf(k商城));
    const int32_t page = data.开启页index;
    // Any page other than 1 or 2 opens the energy tab.
    ShowTab(page == 2 ? 2 : page == 1 ? 1 : 0);
    // Refreshed directly, without waiting for the toggle to report a change, so a shop opened
    // again shows the present level and balance.
    if (page == 0) 刷新装备礼包状态();
}

// --- tabs ------------------------------------------------------------------------------------

View_CoinShop::Tab View_CoinShop::TabOf(int index) const {
    switch (index) {
        case 1: return {toggle_金币, 金币toggleTxt, go_金币Panel};
        case 2: return {toggle_钻石, 钻石toggleTxt, go_钻石Panel};
        default: return {toggle_体力, 体力toggleTxt, go_HookPanel};
    }
}

void View_CoinShop::ShowTab(int index) {
    Tab tab = TabOf(index);
    if (Toggle* t = tab.toggle.Get()) t->SetIsOn(true);  // the others follow in OnTabChanged
    // Set here as well, so the panel shows even if the template has no toggle for it.
    if (GameObject* panel = tab.panel.Get()) panel->SetActive(true);
}

// Keeps one tab open. With energy open, a tap on coins arrives here as on: the coin panel is shown
// and the energy toggle is switched off, which comes back here as off, finds coins on and hides
// the energy panel.
void View_CoinShop::OnTabChanged(int index, bool on) {
    if (!on) {
        // One tab is always on: tapping the open tab leaves it open.
        bool other = false;
        for (int i = 0; i < 3; ++i)
            if (Toggle* t = TabOf(i).toggle.Get(); i != index && t && t->IsOn()) other = true;
        if (!other) {
            // Put back without notifying, or the change would lead straight into this method
            // again.
            if (Toggle* t = TabOf(index).toggle.Get()) t->SetIsOnWithoutNotify(true);
            return;
        }
    }
    Tab tab = TabOf(index);
    if (GameObject* panel = tab.panel.Get()) panel->SetActive(on);
    if (Text* label = tab.label.Get()) label->SetColor(on ? kTabOn : kTabOff);
    // The tab just opened is already on at this point, so the others find it and may close.
    if (on)
        for (int i = 0; i < 3; ++i)
            if (Toggle* t = TabOf(i).toggle.Get(); i != index && t) t->SetIsOn(false);
    // Reached when the energy tab closes as well as when it opens.
    if (index == 0) 刷新装备礼包状态();
}

// --- the set offer ---------------------------------------------------------------------------

void View_CoinShop::重新随机新礼包类型() {
    // Decides what the player is offered: the play stream.
    RandomSource& random = Random::Play();
    // The currency is drawn before the level. Swapping the two draws would change the outcome for
    // the same state of the stream.
    礼包原渔具花费类型 = random.Range(0, 2) != 0 ? 货币类型::钻石 : 货币类型::金币;
    const float r = random.Range(0.f, 100.f);
    // Below 25 gives the level below, 25 up to but not including 70 the player's own, the rest the
    // level above: widths of 25, 45 and 30 out of 100.
    礼包等级类型 = r < 25 ? 0 : r < 70 ? 1 : 2;
}

void View_CoinShop::刷新装备礼包状态() {
    // Stored before the widget is looked up, so 当前礼包 is current even in a template without the
    // offer's widget.
    offer_ = 计算装备礼包(礼包原渔具花费类型, 礼包等级类型);
    // Raised before the sprites are asked for: the loads below carry the new number and those
    // still running become outdated.
    ++refreshes_;
    装备套装Item_Ui* ui = 优惠套装ItemUi.Get();
    if (!ui) return;
    const 套装礼包& offer = offer_;
    const bool payDiamonds = offer.礼包花费类型 == 货币类型::钻石;
    // An owned set shows a word in place of its price, so it is not painted red even when the
    // balance is short.
    if (Text* t = ui->价格txt.Get()) t->SetColor(offer.owned || offer.affordable ? kPriceShown : kPriceShort);
    LoadSprite(ui->icon, offer.picture);
    SetText(ui->套装名txt, offer.name);
    if (GameObject* g = ui->金币icon.Get()) g->SetActive(!payDiamonds);
    if (GameObject* g = ui->钻石icon.Get()) g->SetActive(payDiamonds);
    // The old listener is let go before a new one is added, so repeated refreshes do not make one
    // tap ask several times.
    buyClicked_ = Connection();
    if (Button* b = ui->购买btn.Get())
        b->SetInteractable(offer.affordable && !offer.owned && !offer.当前套装s.empty());
    SetText(ui->价格txt, offer.owned ? TextOf(k已购买) : std::to_string(offer.价格));

    std::map<渔具类别, Table_渔具> 当前套装dic;
    for (const Table_渔具& row : offer.当前套装s) {
        const auto kind = static_cast<size_t>(row.类别);
        // The kind is the index into the pictures. Cast to an unsigned type, a negative kind
        // becomes huge and fails this test too.
        if (kind < ui->渔具imgs.size())
            LoadSprite(Ref<Image>(ui->渔具imgs[kind].Get(*ui)), TackleNames::图片Sprite(row.等级, offer.原花费类型, row.类别));
        // Keyed by kind, so of two rows of the same kind the later one stays.
        当前套装dic[row.类别] = row;
    }
    const std::string frame = TackleNames::底板Sprite(offer.渔具等级, offer.原花费类型);
    for (UiRef<Image>& img : ui->渔具底imgs) LoadSprite(Ref<Image>(img.Get(*ui)), frame);

    viewClicked_ = Connection();
    // The listener owns copies of the currency, level and pieces, so the details match the offer
    // this refresh displayed.
    if (Button* b = ui->查看btn.Get())
        viewClicked_ = b->OnClick().AddListener(*this, [this, currency = offer.原花费类型, level = offer.渔具等级,
                                                          dic = std::move(当前套装dic)] {
            // No refresh action: the panel only shows the set, it sells nothing.
            if (渔具套装详情* panel = 渔具套装详情Panel.Get())
                panel->设置数据(*this, {}, currency, level, dic);
            else
                Log::Warning("View_CoinShop: the template has no set details panel; nothing to show");
        });
    if (Button* b = ui->购买btn.Get())
        buyClicked_ = b->OnClick().AddListener(*this, [this] {
            // A copy taken at the tap: if a refresh replaces offer_ while the popup is up, the set
            // and price the player confirmed are still the ones bought.
            const 套装礼包 shown = offer_;
            确认(shown.价格, shown.礼包花费类型 == 货币类型::钻石, [this, shown] { 购买(shown); });
            Report(k上报点击, OfferReport(shown.礼包花费类型));
        });
}

void View_CoinShop::购买(const 套装礼包& offer) {
    if (offer.当前套装s.empty()) return;
    // Funds and ownership as they are now, not as the last refresh saw them.
    if (AllOwned(offer.当前套装s)) {
        Log::Info("View_CoinShop: the offered set is owned already; nothing is charged");
        刷新装备礼包状态();
        return;
    }
    UserData& user = UserData::Instance();
    const bool payDiamonds = offer.礼包花费类型 == 货币类型::钻石;
    // Tested before the subtraction, which has no lower limit of its own.
    if (Balance(offer.礼包花费类型) < offer.价格) {
        Log::Info("View_CoinShop: the balance no longer covers the set offer; nothing is charged");
        弹窗提示(TextOf(payDiamonds ? k钻石不足 : k金币不足));
        刷新装备礼包状态();
        return;
    }
    if (payDiamonds)
        user.SetDiamondCount(user.DiamondCount() - offer.价格);
    else
        user.SetCoinCount(user.CoinCount() - offer.价格);
    // The widget is marked as bought by hand, without a full refresh, so the sprites are not
    // loaded again.
    if (装备套装Item_Ui* ui = 优惠套装ItemUi.Get()) {
        if (Button* b = ui->购买btn.Get()) b->SetInteractable(false);
        SetText(ui->价格txt, TextOf(k已购买));
    }
    弹窗提示(TextOf(k购买成功));
    设置渔具购买状态(offer.当前套装s);
    // Computed for offer_, which may by now be another set than the one paid for. It has to follow
    // the grant above to see the new pieces.
    offer_.owned = AllOwned(offer_.当前套装s);
    // Saved after both the charge and the grant, so the stored data holds the two together.
    user.保存玩家远程数据();
    Report(k上报购买, OfferReport(offer.礼包花费类型));
}

void View_CoinShop::确认(int64_t 价格, bool 是钻石, std::function<void()> purchase) {
    CoinShop_确认购买提示* popup = 确认购买提示.Get();
    // Without the popup the purchase callback is dropped: nothing is sold unconfirmed.
    if (!popup) {
        Log::Warning("View_CoinShop: the template has no confirmation popup; nothing is bought");
        return;
    }
    popup->设置提示信息(*this, 价格, 是钻石, std::move(purchase));
}

// --- energy packs ----------------------------------------------------------------------------

void View_CoinShop::OnBuyHook(int32_t id) {
    // The table has two packs, so any other id would read outside it.
    if (id != 0 && id != 1) return;
    const 体力包& pack = k体力包[id];
    UserData& user = UserData::Instance();
    // Summed in 64 bits so a large energy value cannot overflow. Pack 0 passes at 9,970 (exactly
    // 10,000) and is refused at 9,971. This comes before the diamond check, so a player short of
    // both room and diamonds is told about the room.
    if (static_cast<int64_t>(user.Hook()) + pack.体力 > pack.最高体力) {
        RunAction("OpenView_Popup_Cant");
        return;
    }
    if (user.DiamondCount() < pack.价格) {
        弹窗提示(TextOf(k钻石不足));
        return;
    }
    user.SetDiamondCount(user.DiamondCount() - pack.价格);
    user.SetHook(user.Hook() + pack.体力);
    ShowHookGranted(pack.体力);
    Report(k上报购买, pack.上报值);
    // Added before the event below, which reads the counter back for its number.
    user.SetCurrencyGodInShop(2, pack.商店计数);
    user.保存玩家远程数据();
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::currency_recharge,
                                {{AnalyzeManager::Property::recharge_success, 1},
                                 {AnalyzeManager::Property::currency_recharge_number,
                                  Str("hook:", user.getCurrencyGodInShop(2))}});
}

void View_CoinShop::ShowHookGranted(int32_t 体力) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    Ref<View_CoinShop> self(this);
    // The callback holds a reference to the screen and looks it up again, as the shop may have
    // gone before the popup is ready.
    views->OpenView<View_Popup>("View_Popup_Single", [self, 体力](View_Popup* popup) {
        View_CoinShop* shop = self.Get();
        if (!popup || !shop) return;
        popup->SetText("text_Title", TextOf(k提示));
        popup->SetText("text_Word", Str(TextOf(k恭喜获得), "体力x", 体力));
        popup->SetText("button_Middle/text", TextOf(k确定));
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
        // Closing the popup sends the energy flying from its position to the energy display in the
        // top bar. The connection is kept in the shop and replaced by the next purchase.
        shop->hookFlight_ = popup->SetCloseAction(*shop, [shown, self] {
            View_Popup* p = shown.Get();
            View_CoinShop* s = self.Get();
            UserInfor* bar = s ? s->userInfor.Get() : nullptr;
            Transform* end = bar ? bar->HookTarget() : nullptr;
            HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
            // The energy was granted before the popup opened, so leaving here loses nothing but
            // the animation.
            if (!p || !end || !hud) return;
            const Vector3 from = p->gameObject().GetTransform().Position();
            const Vector3 to = end->Position();
            hud->体力Animation({from.x, from.y}, {to.x, to.y}, {});
        });
    });
}

void View_CoinShop::LoadSprite(Ref<Image> image, std::string address) {
    if (!image.Get() || address.empty()) return;
    // Taken now, not inside the routine, so the load belongs to the refresh that asked for it.
    const uint64_t refresh = refreshes_;
    Ref<View_CoinShop> self(this);
    StartRoutine([image, address = std::move(address), refresh, self] { return LoadOfferSprite(image, address, refresh, self); });
}
