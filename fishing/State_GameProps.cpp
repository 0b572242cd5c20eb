// The fishing state's prop popups: switch a prop off, switch it on, or buy one for coins.
#include <functional>
#include <string>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "fishing/State_Game.h"
#include "fishing/View_Game.h"
#include "framework/assets/AA.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Turns a request to use a prop into one of three popups and carries out the answer. UsingProp
// picks the case from the in-use flag and the owned count, OpenPropPopup fills the popup and wires
// its buttons, and confirming either sets the flag on Game or goes through BuyProp, which trades
// coins for a prop or opens the coin shop. The Prop rows let this one path serve three kinds.
// Popups, sprite loads and the shop outlast the call that began them, so their callbacks hold
// references and look up the state or popup again before touching it.
constexpr int32_t kSwitchOff = 43144, kSwitchOn = 43148, kPrice = 43156;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

std::string Format0(std::string format, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains {0} is not
    // expanded again and cannot loop forever.
    for (size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + value.size()))
        format.replace(at, 3, value);
    return format;
}

// Member pointers to the flag on Game and the count on UserData, so switching and buying need no
// branch per kind. A new kind needs a row in Of and a case in BonusLine.
struct Prop {
    const char* sprite;
    bool Game::*inUse;
    bool (Game::*isUsing)() const;
    int32_t (UserData::*count)() const;
    void (UserData::*setCount)(int32_t);
};

// The rows are static, so the pointer stays valid after the call; a kind without a row gives null,
// on which UsingProp, OpenPropPopup and BuyProp stop.
const Prop* Of(PropType type) {
    static const Prop coin{"CoinProp", &Game::coinPropInUsed, &Game::isUsingCoinProp, &UserData::CoinPropCount,
                           &UserData::SetCoinPropCount};
    // PropType::TimeProp and its sprite belong to the big-fish flag and count, so the kind's name
    // does not lead to its fields.
    static const Prop bigFish{"TimeProp", &Game::bigFishePropInUsed, &Game::isUsingBigFishProp,
                              &UserData::BigFishPropCount, &UserData::SetBigFishPropCount};
    static const Prop exp{"ExpProp", &Game::expPropInUsed, &Game::isUsingExpProp, &UserData::EXPPropCount,
                          &UserData::SetEXPPropCount};
    switch (type) {
        case PropType::CoinProp: return &coin;
        case PropType::TimeProp: return &bigFish;
        case PropType::ExpProp: return &exp;
    }
    return nullptr;
}

// What the prop adds, as the popups advertise it.
std::string BonusLine(PropType type) {
    switch (type) {
        // These percentages are display text. The payout for coins and experience uses kPropBonus
        // in State_GameResult.cpp, so the 20 here and the 0.2 there have to change together.
        case PropType::CoinProp: return TextOf(43155) + Format0("+{0}%", "20");
        case PropType::TimeProp: return TextOf(43061) + Format0("+{0}%", "5");
        case PropType::ExpProp: return Format0(TextOf(43149), "20");
    }
    return {};
}

// The prop's picture, once it has loaded; the template's stays when it does not.
void LoadSprite(View_Popup& popup, const std::string& name) {
    FishingFlow* flow = FishingFlow::Current();
    if (!flow) return;
    // The load spans frames, so the task takes its own copy of the name and a reference to the
    // popup instead of relying on the caller's arguments.
    flow->FlowTasks()
        .Run([shown = Ref<View_Popup>(&popup), name]() -> Task<> {
            auto handle = AA::LoadAssetAsync<SpriteAsset>(name);
            while (!handle->IsDone()) co_await NextFrame();
            if (!handle->Succeeded() || !handle->Result()) {
                Log::Warning(Str("State_Game: prop sprite '", name, "' did not load; the popup keeps its picture"));
                co_return;
            }
            // The popup may be gone by the time the load ends; the sprite is then dropped.
            if (View_Popup* p = shown.Get()) p->SetImage("Sprite", handle->Result()->name);
        })
        .Forget();
}

}  // namespace

void State_Game::UsingProp(PropType type) {
    const Prop* prop = Of(type);
    Game* game = GetGame();
    if (!prop || !game) {
        Log::Warning(Str("State_Game.UsingProp: no prop of kind ", static_cast<int>(type)));
        return;
    }
    // In use is tested before the count, so a prop that is active with none left in stock still
    // gets the switch-off popup, not the purchase.
    if ((game->*prop->isUsing)())
        OpenPropPopup(type, false, false);
    else if ((UserData::Instance().*prop->count)() > 0)
        OpenPropPopup(type, false, true);
    else
        OpenPropPopup(type, true, true);
}

void State_Game::OpenPropPopup(PropType type, bool buy, bool switchOn) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self = Self();
    views->OpenView<View_Popup>(buy ? "View_Popup_BuyProp" : "View_Popup_PropHandling",
                                [self, type, buy, switchOn](View_Popup* popup) {
        const Prop* prop = Of(type);
        if (!popup || !prop) return;
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("BtnCancel", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
        if (buy) {
            popup->SetButtonAction("BtnOK", [shown, self, type] {
                if (View_Popup* p = shown.Get()) p->Close();
                FishingFlow* flow = FishingFlow::Current();
                if (!flow) return;
                // The purchase can wait on the shop, so it runs as a task of the flow, and the
                // state is looked up when that task starts.
                flow->FlowTasks()
                    .Run([self, type]() -> Task<> {
                        if (State_Game* s = self.Get()) co_await s->BuyProp(type);
                    })
                    .Forget();
            });
            LoadSprite(*popup, prop->sprite);
            popup->SetText("Content1", BonusLine(type));
            popup->SetText("Price", TextOf(kPrice) + Format0(":<sprite=1>{0}", std::to_string(kPropPrice)));
            // A purchase ignores switchOn, because BuyProp switches the prop on itself.
            return;
        }
        popup->SetText("Content", TextOf(switchOn ? kSwitchOn : kSwitchOff));
        popup->SetText("Content1", BonusLine(type));
        LoadSprite(*popup, prop->sprite);
        popup->SetButtonAction("BtnOK", [shown, self, type, switchOn] {
            if (View_Popup* p = shown.Get()) p->Close();
            State_Game* s = self.Get();
            Game* game = s ? s->GetGame() : nullptr;
            if (!game) return;
            // Switching changes the flag alone and leaves the owned count as it is; the marks need
            // the refresh that follows to show it.
            game->*(Of(type)->inUse) = switchOn;
            s->RefreshPropMarks();
        });
    }, ViewGroup::Default);
}

Task<> State_Game::BuyProp(PropType type) {
    const Prop* prop = Of(type);
    Game* game = GetGame();
    if (!prop || !game) co_return;
    UserData& user = UserData::Instance();
    // A balance equal to the price is enough and leaves 0. Payment, the count's rise by one and
    // the switch-on happen with no wait between them.
    if (user.CoinCount() >= kPropPrice) {
        user.SetCoinCount(user.CoinCount() - kPropPrice);
        (user.*prop->setCount)((user.*prop->count)() + 1);
        game->*(prop->inUse) = true;
        RefreshPropMarks();
        co_return;
    }
    FishingFlow* flow = FishingFlow::Current();
    if (!flow) co_return;
    // Taken before the wait: the state may be left while the shop opens, so the code after
    // co_await goes through this reference, not through this.
    CheckedRef<State_Game> self = Self();
    // Named, not a temporary of the co_await: the compiler would destroy that closure twice.
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop = [self](ShopConfig::Product_Type_All kind) {
        if (State_Game* s = self.Get()) s->Open_View_CoinShop(kind);
    };
    Ref<View> shop = co_await flow->OpenVideoShop(std::move(openCoinShop));
    // Closed with the state's other views when fishing is left.
    if (State_Game* s = self.Get()) s->AddSubView(shop.Get());
}

// Only the in-use marks: the badges follow at the next load of the screen.
void State_Game::RefreshPropMarks() {
    View_Game* view = view_Game.Get();
    Game* game = GetGame();
    if (!view || !game) return;
    // Closing everything first removes the mark of a prop just switched off. The three flags go in
    // as coin, experience, big fish; being plain bools, a swapped pair would still compile.
    view->CloseAllPropAnimation();
    view->OpenPropAnimation(game->isUsingCoinProp(), game->isUsingExpProp(), game->isUsingBigFishProp());
}
