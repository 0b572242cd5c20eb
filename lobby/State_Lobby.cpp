/*
 * Runs the lobby state: entering it opens the loading screen, then the lobby view, and binds the
 * view's named actions to the openers below. Each opener passes callbacks to its screen that look
 * the state up through a checked reference, since a screen or a wait may outlast it. Screens
 * handed to AddSubView are cleared and closed in ExitState. Trips to a level or the aquarium run
 * among LobbyFlow's tasks, while most other waits run among the state's own.
 */
#include "lobby/State_Lobby.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "lobby/LobbyFlow.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_SelectMap.h"
#include "lobby/View_UserInfo.h"
#include "lobby/View_VidoeShop.h"
#include "platform/IOS_SDK.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/CoinShopPopups.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Loading.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;
using Product = ShopConfig::Product_Type_All;

namespace {

// Keys of screens that are handled here by name, as plain View, so their own types are not needed.
constexpr const char* kCoinShop = "View_CoinShop";
constexpr const char* kTackleShop = "View_渔具商店";
constexpr const char* kBag = "View_Bag";
constexpr const char* kArchive = "View_成就";
constexpr const char* kTide = "View_潮汐秘宝抽奖";
constexpr const char* kNewcomer = "View_新手福利";
constexpr const char* kInten = "View_Inten";
constexpr int32_t kTitle = 43102, kConfirm = 43032, kGranted = 43118, kDebugCoins = 43064;
constexpr int64_t kDebugCoinAmount = 1'000'000;
constexpr int32_t kDebugExpAmount = 500'000'000;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Looks the manager up at call time and captures nothing, so the back callbacks that use it do not
// depend on this state still being alive.
void CloseByName(const char* key) {
    if (ViewManager* views = ViewManager::Instance()) views->CloseView(key);
}

}  // namespace

// Entering cannot wait, so the real work runs as a task; code after EnterState must not assume
// that the lobby view is open yet.
void State_Lobby::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    Tasks().Run([this] { return Enter(); }).Forget();
}

// Builds the list that ExitState closes. A null view is ignored, and a view that is opened again
// as the same object is listed once, so it is closed once.
void State_Lobby::AddSubView(View* view) {
    if (!view) return;
    if (std::find(subViews.begin(), subViews.end(), ViewRef(view)) == subViews.end()) subViews.emplace_back(view);
}

Task<> State_Lobby::Enter() {
    // The handle is kept in `rate_` and reset on exit, which ties the rating callback to this
    // state's stay.
    if (LobbyFlow* flow = LobbyFlow::Current()) rate_ = flow->OnGoRate(Tasks(), [this] { HandleRate(); });
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    // The loading screen is waited for before the login screen closes, so there is something on
    // top while the lobby opens.
    Ref<View_Loading> loading = co_await views->OpenViewAsync<View_Loading>("View_Loading", ViewGroup::Top);
    AddSubView(loading.Get());
    // Stored before OpenLobbyView because OnLoadView closes the loading screen through this field.
    view_Loading = loading;
    SoundManager::OnLoopFXPlay(1);
    views->CloseView("View_Login");
    co_await OpenLobbyView();
    // OnLoadView has normally closed it by now; this also covers the path where the lobby view
    // came back null and OnLoadView returned early.
    CloseByName("View_Loading");
    // Closed for good: the next open of the loading screen (a trip's load) is not the lobby's
    // to close when it exits.
    std::erase(subViews, ViewRef(loading.Get()));

    DebugAction::AddAction("openloading", [] { CloseByName("View_Loading"); });
    DebugAction::AddAction(TextOf(kDebugCoins) + "add1000000", [] {
        UserData& user = UserData::Instance();
        const int64_t coins = user.CoinCount();
        // The test subtracts from the limit instead of adding to the balance, so it cannot
        // overflow itself. A balance too close to the limit is left as it is.
        user.SetCoinCount(coins > std::numeric_limits<int64_t>::max() - kDebugCoinAmount ? coins : coins + kDebugCoinAmount);
    });
    DebugAction::AddAction("addExprence500", [] {
        UserData& user = UserData::Instance();
        // Unlike the coins, this clamps: 1,700,000,000 is above 2,147,483,647 - 500,000,000 =
        // 1,647,483,647, so the total becomes 2,147,483,647.
        const int32_t exp = user.Exp();
        // Kept below the 32-bit limit, where a repeat would wrap the total.
        user.SetExp(exp > std::numeric_limits<int32_t>::max() - kDebugExpAmount ? std::numeric_limits<int32_t>::max()
                                                                                 : exp + kDebugExpAmount);
    });

    // One-shot requests to continue into another screen once the lobby is up. Each flag is cleared
    // after use, or every later entry would open that screen again. The map request is waited for
    // before the aquarium one is looked at.
    RunFlags& flags = RunFlags::Instance();
    if (flags.Lobby开启渔场) {
        co_await Open_View_SelectMap();
        flags.Lobby开启渔场 = false;
    }
    if (flags.Lobby开启水族馆) {
        Open_View_Aqua();
        flags.Lobby开启水族馆 = false;
    }
}

// Turns the callback form of OpenView into something that can be awaited; it ends once OnLoadView
// has run, or at once when there is no view manager.
Task<> State_Lobby::OpenLobbyView() {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    // Shared between this coroutine and the callback, so it lives as long as either needs it.
    auto opened = std::make_shared<CompletionSource<bool>>();
    CheckedRef<State_Lobby> self = Self();
    views->OpenView<View_Lobby>(View_Lobby::kKey, [self, opened](View_Lobby* view) {
        if (State_Lobby* s = self.Get()) s->OnLoadView(view);
        // Set even when the state is gone or the view is null; otherwise the coroutine would wait
        // forever.
        opened->TrySetResult(true);
    }, ViewGroup::Overlay);
    co_await opened->GetTask();
}

// Stores the new lobby view, closes the loading screen and binds the view's actions. A null view,
// meaning the wrong type, stops here with nothing bound.
void State_Lobby::OnLoadView(View_Lobby* view) {
    if (!view) {
        Log::Error("State_Lobby: \"View_Lobby\" is not a View_Lobby; the lobby has no screen");
        return;
    }
    view_Lobby = view;
    if (LobbyFlow* flow = LobbyFlow::Current()) flow->SetLobbyView(view);
    AddSubView(view);
    if (View_Loading* loading = view_Loading.Get()) loading->Close();

    CheckedRef<State_Lobby> self = Self();
    // Wraps a member function as an action that finds the state when it is pressed and does
    // nothing if the state has gone.
    auto with = [self](void (State_Lobby::*op)()) {
        return [self, op] {
            if (State_Lobby* s = self.Get()) (s->*op)();
        };
    };
    view->SetAction("action_addCoin", with(&State_Lobby::AddCoin));
    view->SetAction("action_addHook", with(&State_Lobby::AddHook));
    view->SetAction("StartGame", [] {
        LobbyFlow* flow = LobbyFlow::Current();
        if (!flow) return;
        // Read at the press, not at binding, so the trip goes to the map that is current by then.
        int32_t map = UserData::Instance().MapId();
        flow->FlowTasks().Run([flow, map] { return flow->GotoLevel(map); }).Forget();
    });
    view->SetAction("Open_View_SelectMap", [self] {
        if (State_Lobby* s = self.Get()) s->Tasks().Run([s] { return s->Open_View_SelectMap(); }).Forget();
    });
    view->SetAction("Open_View_UserInfo", [self] {
        if (State_Lobby* s = self.Get()) s->Tasks().Run([s] { return s->Open_View_UserInfo(); }).Forget();
    });
    view->SetAction("Open_View_Shop", with(&State_Lobby::Open_View_Shop));
    view->SetAction("Open_View_Archive", with(&State_Lobby::Open_View_Archive));
    view->SetAction("Open_View_Aqua", with(&State_Lobby::Open_View_Aqua));
    view->SetAction("Open_View_14+", with(&State_Lobby::Open_View_14));
    // The gift entry opens the same tackle shop as "Open_View_Shop".
    view->SetAction("Open_View_Shop_Gift", with(&State_Lobby::Open_View_Shop));
    view->SetAction("Open_View_VideoShop", with(&State_Lobby::OpenVideoShop));
    // This action carries the product type, which selects the tab that the coin shop opens on.
    view->SetAction<Product>("Open_View_CoinShop", CoinShopOpener(self));
    view->SetAction("Open_View_Bag", with(&State_Lobby::Open_View_Bag));
    view->SetAction<Ref<GameObject>>("开启潮汐秘宝View", [self](Ref<GameObject> obj) {
        if (State_Lobby* s = self.Get()) s->开启潮汐秘宝View(obj);
    });
    view->SetAction<Ref<GameObject>>("开启首充福利View", [self](Ref<GameObject> obj) {
        if (State_Lobby* s = self.Get()) s->开启首充福利View(obj);
    });
}

// --- openers ------------------------------------------------------------------------------

void State_Lobby::OpenCoinShopLater(Product type) {
    // Starts the opening as a task, so plain callbacks can ask for the coin shop without waiting
    // for it.
    Tasks().Run([this, type] { return Open_View_CoinShop(type); }).Forget();
}

// Gives other screens a function that they can keep; calling it after the state has gone does
// nothing.
std::function<void(Product)> State_Lobby::CoinShopOpener(CheckedRef<State_Lobby> self) {
    return [self](Product type) {
        if (State_Lobby* s = self.Get()) s->OpenCoinShopLater(type);
    };
}

// Opens the bag and, in the callback, registers it for closing on exit and binds its ways out to
// the two shops and the popup for missing goods.
void State_Lobby::Open_View_Bag() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Lobby> self = Self();
    ViewBagData data;
    data.back = [] { CloseByName(kBag); };
    data.openCoinShop = CoinShopOpener(self);
    views->OpenView<View>(kBag, [self](View* bag) {
        State_Lobby* s = self.Get();
        if (!s || !bag) return;
        s->AddSubView(bag);
        s->view_Bag = bag;
        bag->SetAction("GOShop", [self] {
            // The bag closes before the shop is asked for, and closes even if the state is gone
            // and no shop follows.
            CloseByName(kBag);
            if (State_Lobby* st = self.Get()) st->OpenCoinShopLater(Product::Hook);
        });
        bag->SetAction("GO渔具商店", [self] {
            CloseByName(kBag);
            if (State_Lobby* st = self.Get()) st->Open_View_Shop();
        });
        bag->SetAction("OpenView_Popup_Lack", [self] {
            State_Lobby* st = self.Get();
            if (!st) return;
            CoinShopPopups popups;
            // Popups opened from the bag join the state's list too, so leaving the lobby closes
            // them as well.
            popups.addView = [self](View* popup) {
                if (State_Lobby* x = self.Get()) x->AddSubView(popup);
            };
            popups.openCoinShop = CoinShopOpener(self);
            popups.OpenLack(CoinShopPopups::kLack, Product::Hook, false);
        });
    }, ViewGroup::Overlay, std::move(data));
}

void State_Lobby::Open_View_Shop() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Lobby> self = Self();
    View_渔具商店Data data;
    data.back = [] { CloseByName(kTackleShop); };
    data.openCoinShop = CoinShopOpener(self);
    views->OpenView<View>(kTackleShop, [self](View* shop) {
        State_Lobby* s = self.Get();
        if (!s || !shop) return;
        shop->SetAction("GO商城", [self] {
            CloseByName(kTackleShop);
            if (State_Lobby* st = self.Get()) st->OpenCoinShopLater(Product::Hook);
        });
        shop->SetAction("GO背包", [self] {
            CloseByName(kTackleShop);
            if (State_Lobby* st = self.Get()) st->Open_View_Bag();
        });
        s->AddSubView(shop);
        s->view_渔具商店 = shop;
    }, ViewGroup::Default, std::move(data));
    // The event is sent after a delay and as a separate task, so opening the shop does not wait
    // for it.
    Tasks()
        .Run([]() -> Task<> {
            co_await Delay(kShopEventDelayMs);
            IOS_SDK::Event("shangdian");
        })
        .Forget();
}

void State_Lobby::Open_View_Archive() {
    IOS_SDK::Event("tujian");
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Lobby> self = Self();
    View_成就Data data;
    data.back = [] { CloseByName(kArchive); };
    data.openCoinShop = CoinShopOpener(self);
    views->OpenView<View>(kArchive, [self](View* archive) {
        State_Lobby* s = self.Get();
        if (!s || !archive) return;
        s->AddSubView(archive);
        s->_view成就 = archive;
    }, ViewGroup::Default, std::move(data));
}

void State_Lobby::开启潮汐秘宝View(Ref<GameObject> obj) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Lobby> self = Self();
    View_潮汐秘宝Data data;
    data.back = [] { CloseByName(kTide); };
    data.openCoinShop = CoinShopOpener(self);
    data.红点obj = obj;
    views->OpenView<View>(kTide, [self](View* tide) {
        if (State_Lobby* s = self.Get()) s->view_潮汐秘宝抽奖 = tide;
    }, ViewGroup::Overlay, std::move(data));
}

void State_Lobby::开启首充福利View(Ref<GameObject> obj) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Lobby> self = Self();
    View_新手福利Data data;
    data.back = [] { CloseByName(kNewcomer); };
    data.openCoinShop = CoinShopOpener(self);
    // `obj` comes from the lobby view's action and is only passed on to the screen.
    data.红点obj = obj;
    views->OpenView<View>(kNewcomer, [self](View* welfare) {
        if (State_Lobby* s = self.Get()) s->view_新手福利 = welfare;
    }, ViewGroup::Overlay, std::move(data));
}

void State_Lobby::OpenVideoShop() {
    CheckedRef<State_Lobby> self = Self();
    Tasks()
        .Run([self]() -> Task<> {
            LobbyFlow* flow = LobbyFlow::Current();
            if (!flow) co_return;
            // Named first: g++ 12 destroys a capturing lambda written inside co_await twice.
            std::function<void(Product)> openCoinShop = CoinShopOpener(self);
            Ref<View_VidoeShop> shop = co_await flow->Open_View_VideoShop(std::move(openCoinShop));
            // The state is looked up again after the wait, as it may have ended while the shop was
            // loading. The shop joins the closing list only if the state is still there.
            if (State_Lobby* s = self.Get()) s->AddSubView(shop.Get());
        })
        .Forget();
}

// The action expects a callback; an empty one is given because nothing has to follow here.
void State_Lobby::Open_View_14() {
    if (LobbyFlow* flow = LobbyFlow::Current())
        flow->Machine().RunFSMAction<std::function<void()>>("AntiAddiction", std::function<void()>([] {}));
}

void State_Lobby::AddHook() { View_Popup::OpenMessage(TextOf(kTitle), TextOf(kGranted) + "<sprite=0>x2", TextOf(kConfirm)); }

void State_Lobby::AddCoin() { View_Popup::OpenMessage(TextOf(kTitle), TextOf(kGranted) + "<sprite=1>x500", TextOf(kConfirm)); }

void State_Lobby::Open_View_Aqua() {
    IOS_SDK::Event("shuizuxiang");
    LobbyFlow* flow = LobbyFlow::Current();
    if (!flow) return;
    // Runs among the flow's tasks because entering the aquarium is the flow's step, and it should
    // not hang on this state's own tasks.
    flow->FlowTasks()
        .Run([flow]() -> Task<> {
            co_await Delay(kAquaDelayMs);
            flow->EnterAquarium();
        })
        .Forget();
}

Task<> State_Lobby::Open_View_UserInfo() {
    IOS_SDK::Event("xinxi");
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    Ref<View_UserInfo> info = co_await views->OpenViewAsync<View_UserInfo>(View_UserInfo::kKey, ViewGroup::Overlay);
    AddSubView(info.Get());
    view_UserInfo = info;
}

// Opens the map selection and keeps the choice in `changeMap` until it is confirmed; it finishes
// once the screen is open, which Enter relies on.
Task<> State_Lobby::Open_View_SelectMap() {
    IOS_SDK::Event("yuchang");
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    // Starts from the player's current map, so confirming without a choice goes there. With
    // current map 3, choosing 5 only stores 5, and ChangeMap then travels to 5.
    changeMap = UserData::Instance().MapId();
    CheckedRef<State_Lobby> self = Self();
    View_SelectMapData data;
    data.back = [] { CloseByName(View_SelectMap::kKey); };
    data.openShop = CoinShopOpener(self);
    data.SelectMap = [self](int32_t mapId) {
        if (State_Lobby* s = self.Get()) s->changeMap = mapId;
    };
    data.ChangeMap = [self] {
        State_Lobby* s = self.Get();
        LobbyFlow* flow = LobbyFlow::Current();
        if (!s || !flow) return;
        // Copied before the task starts, so a later choice cannot redirect a trip already under
        // way.
        const int32_t map = s->changeMap;
        flow->FlowTasks().Run([flow, map] { return flow->GotoLevel(map); }).Forget();
    };
    data.ChangeMapBack = [] {};
    Ref<View_SelectMap> map = co_await views->OpenViewAsync<View_SelectMap>(View_SelectMap::kKey, ViewGroup::Overlay, std::move(data));
    AddSubView(map.Get());
    view_SelectMap = map;
}

// --- the coin shop ------------------------------------------------------------------------

Task<> State_Lobby::Open_View_CoinShop(Product type) {
    IOS_SDK::Event("shangdian");
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    CheckedRef<State_Lobby> self = Self();
    view_CoinShopData data;
    // Going back also forgets where the shop was opened from and reopens the lobby view if it is
    // not open, so the player is not left without a screen.
    data.back = [self] {
        CloseByName(kCoinShop);
        if (LobbyFlow* flow = LobbyFlow::Current()) flow->SetShopReturnType(LobbyFlow::ShopReturn::None);
        ViewManager* v = ViewManager::Instance();
        State_Lobby* s = self.Get();
        if (s && v && !v->IsOpenedView(View_Lobby::kKey)) s->Tasks().Run([s] { return s->OpenLobbyView(); }).Forget();
    };
    data.开启页index = CoinShopTab(type);
    auto opened = std::make_shared<CompletionSource<bool>>();
    views->OpenView<View>(kCoinShop, [self, opened](View* shop) {
        if (State_Lobby* s = self.Get()) s->OnCoinShopPreOpen(shop);
        opened->TrySetResult(true);
    }, ViewGroup::Overlay, std::move(data));
    // As in OpenLobbyView, the callback completes this even for a null shop or an ended state.
    co_await opened->GetTask();
}

// Prepares the coin shop before it is shown: closes the screens that it replaces, notes where to
// return to, binds its buttons and popups, and moves the newcomer guide on if that is due.
void State_Lobby::OnCoinShopPreOpen(View* shop) {
    if (!shop) return;
    AddSubView(shop);
    view_CoinShop = shop;
    ViewManager* views = ViewManager::Instance();
    if (!views) return;

    // The lobby-side screens give way to the shop, in this order.
    auto closeOpen = [views](const char* key, const ViewRef& stored) {
        // Skips a screen that is not open. Otherwise it closes the stored view, or closes by key
        // when the stored reference no longer leads to one.
        if (!views->IsOpenedView(key)) return;
        if (View* v = stored.Get())
            v->Close();
        else
            views->CloseView(key);
    };
    closeOpen(kArchive, _view成就);
    closeOpen(kTackleShop, view_渔具商店);
    closeOpen(kBag, view_Bag);
    if (views->IsOpenedView(View_SelectMap::kKey)) {
        if (View_SelectMap* map = view_SelectMap.Get())
            map->OnBack();  // its back path also hides the info popup
        else
            views->CloseView(View_SelectMap::kKey);
    }
    closeOpen(View_UserInfo::kKey, ViewRef(view_UserInfo.Get()));
    closeOpen(kTide, view_潮汐秘宝抽奖);
    closeOpen(kNewcomer, view_新手福利);

    LobbyFlow* flow = LobbyFlow::Current();
    // Must be checked before the screen is closed, since afterwards IsOpenedView could no longer
    // tell that the shop was opened over it. In the other case the return type is reset, so that a
    // value from an earlier visit does not linger.
    if (views->IsOpenedView(kInten)) {
        if (flow) flow->SetShopReturnType(LobbyFlow::ShopReturn::Inten);
        views->CloseView(kInten);
    } else if (flow) {
        flow->SetShopReturnType(LobbyFlow::ShopReturn::None);
    }

    CheckedRef<State_Lobby> self = Self();
    // The tackle shop and the bag were closed above, so both buttons open them afresh after
    // closing the coin shop.
    shop->SetAction("GO渔具商店", [self] {
        CloseByName(kCoinShop);
        if (State_Lobby* s = self.Get()) s->Open_View_Shop();
    });
    shop->SetAction("GO背包", [self] {
        CloseByName(kCoinShop);
        if (State_Lobby* s = self.Get()) s->Open_View_Bag();
    });

    FitCoinShopBody(*shop);

    // Each opening starts with nothing bought; the success callback in BindCoinShopPopups sets
    // this to true.
    isBuyItem = false;
    NewcomerGuide& guide = NewcomerGuide::Instance();
    UserData& user = UserData::Instance();
    // Step 21 runs only between its neighbours: with 20 complete and 22 not it starts, and once 22
    // is complete, opening the shop no longer triggers it.
    if (guide.isInGuide() && user.IsTouristInfoCompleteNew(20) && !user.IsTouristInfoCompleteNew(22))
        guide.TouristGameNew(21, nullptr);
    BindCoinShopPopups(*shop);
}

// Gives the shop's popups their callbacks. Popups join the closing list through AddSubView, and
// both lack cases lead to the Hook tab's product type.
void State_Lobby::BindCoinShopPopups(View& shop) {
    CheckedRef<State_Lobby> self = Self();
    CoinShopPopups popups;
    popups.addView = [self](View* popup) {
        if (State_Lobby* s = self.Get()) s->AddSubView(popup);
    };
    popups.openCoinShop = CoinShopOpener(self);
    popups.lackShop = Product::Hook;
    popups.lackDiamondShop = Product::Hook;
    popups.lackClosesFirst = false;
    popups.lackDiamondClosesFirst = false;
    popups.success = [self] {
        State_Lobby* s = self.Get();
        if (!s) return;
        // Set for any successful purchase, before the guide checks, which return early outside the
        // guide.
        s->isBuyItem = true;
        LobbyFlow* flow = LobbyFlow::Current();
        NewcomerGuide& guide = NewcomerGuide::Instance();
        if (!flow || !flow->IsGuideRodBuy() || !guide.isInGuide() || !UserData::Instance().IsTouristInfoCompleteNew(21))
            return;
        // Reached only for the guide's rod purchase with step 21 complete. The shop closes first,
        // then step 22 runs, and its callback shows the reward and returns to the lobby.
        CloseByName(kCoinShop);
        guide.TouristGameNew(22, [] {
            NewcomerGuide::Instance().ShowPlayerGuideRewardUI();
            if (LobbyFlow* f = LobbyFlow::Current()) f->ReturnLobby();
        });
    };
    popups.Bind(shop);
}

// --- the rest -----------------------------------------------------------------------------

void State_Lobby::HandleRate() {
    if (LobbyFlow* flow = LobbyFlow::Current()) flow->GoRate();
}

// Works through the global time scale, so it affects everything that runs on scaled time, and
// resuming sets the scale to 1 whatever it was before.
void State_Lobby::Pause(bool pause) { Time::SetTimeScale(pause ? 0.f : 1.f); }

// True for non-empty text without a single ASCII byte. In UTF-8 "渔场" passes and "渔场1" fails
// because of the digit; a space fails too, while other non-ASCII scripts pass.
bool State_Lobby::IsChinese(const std::string& text) {
    if (text.empty()) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Undoes what Enter set up: the rating callback, the looped sound and the listed screens. The
// player's data is saved last, after the screens have closed.
void State_Lobby::ExitState() {
    rate_ = {};
    SoundManager::OnLoopFXStop(1);
    for (const ViewRef& ref : subViews)
        if (View* view = ref.Get()) {
            // The actions are cleared before closing, so the view keeps no callbacks into the
            // lobby. Views that are already gone are skipped.
            view->ClearAction();
            view->Close();
        }
    UserData::Instance().保存玩家本地数据();
}
