// The fishing state as the opener of the coin shop, the tackle shop, the bag and the fish
// archive. The shops and the bag belong to the lobby's folder and the archive to the results',
// so they are opened as views by key with the shared open-data records.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/base/Str.h"
#include "fishing/State_Game.h"
#include "fishing/View_Game.h"
#include "platform/IOS_SDK.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/CoinShopPopups.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;
using wrn::Assets::Scripts::View::ViewOperationType;

namespace {

constexpr const char* kCoinShop = "View_CoinShop";
constexpr const char* kTackleShop = "View_渔具商店";
constexpr const char* kBag = "View_Bag";
constexpr const char* kArchive = "View_FishArchive";
constexpr const char* kMask = "View_GlobalMask";
constexpr const char* kInten = "View_Inten";
constexpr const char* kSingle = "View_Popup_Single";
constexpr const char* kTripScreens[] = {"View_Game", "View_Landing", "View_Failed"};
constexpr int32_t kNotice = 43102, kConfirm = 43032, kGot = 43118, kCoinsWord = 43064;
constexpr int32_t kShopGuideStep = 21, kBuyGuideStep = 22;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

void CloseByKey(const char* key) {
    if (ViewManager* views = ViewManager::Instance()) views->CloseView(key);
}

// Through the stored view when it is the one showing, else by key.
void CloseOpened(const char* key, const Ref<View>& stored) {
    ViewManager* views = ViewManager::Instance();
    if (!views || !views->IsOpenedView(key)) return;
    if (View* view = stored.Get(); view && view == views->FindVisableView(key))
        view->Close();
    else
        views->CloseView(key);
}

// A shop closed from a path that had closed its trip screen (the failure screen's shop button)
// would leave the player with nothing to fish from.
void ReopenWhenNoTripScreen(State_Game& state) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    for (const char* key : kTripScreens)
        if (views->IsOpenedView(key)) return;
    state.OpenGameView();
}

// An open of `key` that is still queued or loading: its pre-open step is yet to come.
bool OpenPending(const ViewManager& views, const std::string& key) {
    for (const auto& request : views.operateViewRequest())
        if (request.key == key && request.viewOperationType == ViewOperationType::Open) return true;
    auto it = views.ViewDic().find(key);
    return it != views.ViewDic().end() && it->second.loading;
}

std::function<void(ShopConfig::Product_Type_All)> CoinShopOpener(CheckedRef<State_Game> self) {
    return [self](ShopConfig::Product_Type_All type) {
        if (State_Game* s = self.Get()) s->Open_View_CoinShop(type);
    };
}

int64_t AddCoins(int64_t balance, int64_t coins) {
    return balance > std::numeric_limits<int64_t>::max() - coins ? std::numeric_limits<int64_t>::max()
                                                                 : balance + coins;
}

// "OpenView_Popup_Success": the guide's purchase of its rod, when the guide waits for it. The
// tackle the guide asked for is the flow's to know (GlobalData); the step test stands for it,
// and with the shipped step test the guide never runs.
void CoinShopSucceeded(CheckedRef<State_Game> self) {
    NewcomerGuide& guide = NewcomerGuide::Instance();
    State_Game* state = self.Get();
    if (!state || !guide.CanEntryGuide(kBuyGuideStep)) return;
    CloseOpened(kCoinShop, state->view_CoinShop);
    guide.TouristGameNew(kBuyGuideStep, [self] {
        NewcomerGuide::Instance().ShowPlayerGuideRewardUI();
        if (State_Game* s = self.Get()) s->ReturnLobby();
    });
}

// The pre-open step of the coin shop, after the mask is down.
void OnLoadCoinShop(State_Game& state, View& shop) {
    ViewManager* views = ViewManager::Instance();
    CheckedRef<State_Game> self(&state);
    state.AddSubView(&shop);
    state.view_CoinShop = &shop;
    CloseOpened(kBag, state.view_Bag);
    // GlobalData.shopReturnType would remember the popup; nothing reads it on the way back.
    if (views && views->IsOpenedView(kInten)) views->CloseView(kInten);
    FitCoinShopBody(shop);
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.isInGuide() && guide.CanEntryGuide(kShopGuideStep)) guide.TouristGameNew(kShopGuideStep, nullptr);

    CoinShopPopups popups;
    popups.addView = [self](View* view) {
        if (State_Game* s = self.Get()) s->AddSubView(view);
    };
    popups.openCoinShop = CoinShopOpener(self);
    // The coin lack leaves its popup before the shop comes; the diamond lack keeps it up until
    // the shop has been asked for.
    popups.lackShop = ShopConfig::Product_Type_All::Coin;
    popups.lackClosesFirst = true;
    popups.lackDiamondShop = ShopConfig::Product_Type_All::Diamond;
    popups.lackDiamondClosesFirst = false;
    popups.success = [self] { CoinShopSucceeded(self); };
    popups.Bind(shop);
}

// The archive's reward: credited on the press, since the flight may have nowhere to go (the
// top bar of the fishing screen is its end while that screen shows).
void OpenArchiveReward(CheckedRef<State_Game> self, int64_t coinCount) {
    if (coinCount <= 0) {
        Log::Warning(Str("State_Game: archive reward of ", coinCount, " coins ignored"));
        return;
    }
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    views->OpenView<View_Popup>(kSingle, [self, coinCount](View_Popup* popup) {
        if (!popup) return;
        if (State_Game* s = self.Get()) s->AddSubView(popup);
        popup->SetText("text_Title", TextOf(kNotice));
        popup->SetText("text_Word", TextOf(kGot) + TextOf(kCoinsWord) + "<sprite=1>" + std::to_string(coinCount));
        popup->SetButtonLabel("button_Middle", TextOf(kConfirm));
        Ref<View_Popup> shown(popup);
        auto claimed = std::make_shared<bool>(false);
        popup->SetButtonAction("button_Middle", [self, shown, coinCount, claimed] {
            if (*claimed) return;  // a second tap before the popup is gone pays nothing more
            *claimed = true;
            View_Popup* p = shown.Get();
            GameObject* button = p ? p->gameObject().Find("Pad/button_Middle") : nullptr;
            const Vector2 from = button ? Vector2(button->GetTransform().Position()) : Vector2{0, 0};
            if (p) p->Close();
            UserData& user = UserData::Instance();
            user.SetCoinCount(AddCoins(user.CoinCount(), coinCount));
            State_Game* s = self.Get();
            ViewManager* views = ViewManager::Instance();
            View_Game* game = s && views && views->IsOpenedView("View_Game") ? s->view_Game.Get() : nullptr;
            IUserInfor* bar = game ? game->userInfor.Get() : nullptr;
            Transform* target = bar ? bar->CoinTarget() : nullptr;
            if (HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance(); hud && target)
                hud->CoinAnimation(from, Vector2(target->Position()), {}, 1);
        });
    }, ViewGroup::Default);
}

}  // namespace

// --- coin shop ------------------------------------------------------------------------------

void State_Game::Open_View_CoinShop(ShopConfig::Product_Type_All allType) {
    Tasks().Run([this, allType] { return Open_View_CoinShopAsync(allType); }).Forget();
}

Task<> State_Game::Open_View_CoinShopAsync(ShopConfig::Product_Type_All allType) {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    IOS_SDK::Event("shangdian");
    CloseOpened(kCoinShop, view_CoinShop);
    co_await views->OpenViewAsync<View>(kMask, ViewGroup::Top, View_GlobalMaskLoading{});

    CheckedRef<State_Game> self(this);
    view_CoinShopData data;
    data.开启页index = CoinShopTab(allType);
    data.back = [self] {
        CloseByKey(kCoinShop);
        if (State_Game* s = self.Get()) ReopenWhenNoTripScreen(*s);
    };
    auto loaded = std::make_shared<bool>(false);
    views->OpenView<View>(kCoinShop, [self, loaded](View* shop) {
        *loaded = true;
        CloseByKey(kMask);
        State_Game* s = self.Get();
        if (s && shop) OnLoadCoinShop(*s, *shop);
    }, ViewGroup::Overlay, data);

    // A shop that cannot be opened must not leave the mask blocking the trip.
    while (!*loaded) {
        co_await NextFrame();
        ViewManager* now = ViewManager::Instance();
        if (*loaded || !now) break;
        if (!OpenPending(*now, kCoinShop) && !now->IsOpenedView(kCoinShop)) {
            Log::Error("State_Game: the coin shop did not open; the loading mask is taken down");
            now->CloseView(kMask);
            break;
        }
    }
}

// --- tackle shop and bag --------------------------------------------------------------------

void State_Game::Open_View_Shop(ShopReturnType shopReturnType, int32_t productType, int32_t allType) {
    (void)shopReturnType, (void)productType, (void)allType;
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self(this);
    View_渔具商店Data data;
    data.back = [self] {
        CloseByKey(kTackleShop);
        if (State_Game* s = self.Get()) ReopenWhenNoTripScreen(*s);
    };
    data.openCoinShop = CoinShopOpener(self);
    views->OpenView<View>(kTackleShop, [self](View* shop) {
        State_Game* s = self.Get();
        if (s && shop) {
            shop->SetAction("GO商城", [self] {
                CloseByKey(kTackleShop);
                if (State_Game* st = self.Get()) st->Open_View_CoinShop(ShopConfig::Product_Type_All::Coin);
            });
            shop->SetAction("GO背包", [self] {
                CloseByKey(kTackleShop);
                if (State_Game* st = self.Get()) st->Open_View_Bag(ShopReturnType::None, ShopConfig::Bag_Type::Rod);
            });
            s->AddSubView(shop);
        }
        CloseByKey(kMask);
    }, ViewGroup::Overlay, data);
}

void State_Game::Open_View_Bag(ShopReturnType shopReturnType, ShopConfig::Bag_Type type) {
    (void)shopReturnType;
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self(this);
    ViewBagData data;
    // The prepare panel shows the tackle the bag may have changed. A bag reached with no
    // fishing screen up (the tackle shop after a failure) opens one instead of leaving none.
    data.back = [self] {
        CloseByKey(kBag);
        State_Game* s = self.Get();
        if (!s) return;
        ViewManager* now = ViewManager::Instance();
        View_Game* game = s->view_Game.Get();
        if (game && now && now->IsOpenedView("View_Game"))
            game->PrepareGame();
        else
            ReopenWhenNoTripScreen(*s);
    };
    data.openCoinShop = CoinShopOpener(self);
    data.EquipmentTabType = type;
    views->OpenView<View>(kBag, [self](View* bag) {
        State_Game* s = self.Get();
        if (!s || !bag) return;
        s->AddSubView(bag);
        s->view_Bag = bag;
        bag->SetAction("GOShop", [self] {
            State_Game* st = self.Get();
            if (!st) return;
            CloseOpened(kBag, st->view_Bag);
            st->Open_View_Shop(ShopReturnType::None, 0, 0);
        });
    }, ViewGroup::Overlay, data);
}

// --- fish archive ---------------------------------------------------------------------------

void State_Game::Open_View_Archive() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    IOS_SDK::Event("tujian");
    CheckedRef<State_Game> self(this);
    views->OpenView<View>(kArchive, [self](View* archive) {
        State_Game* s = self.Get();
        if (!s || !archive) return;
        s->AddSubView(archive);
        archive->SetAction("OnClose", [] {});
        archive->SetAction<int64_t>("Open_View_Popup_GetReward_FishArchive",
                                    [self](int64_t coinCount) { OpenArchiveReward(self, coinCount); });
    }, ViewGroup::Overlay);
}
