/*
 * Runs a fishing visit as a chain of callbacks. Entering subscribes to the energy and rating
 * events and opens the trip screen; only when that screen has loaded is the controller
 * initialised, given its widgets and listeners, and restarted. From then on the controller's
 * events and the screen's named actions come back to the methods here, which open further screens
 * or lead to the lobby. Callbacks given to views hold a checked reference and resolve it on each
 * call, since they may run much later. Leaving drops the entry's subscriptions, closes the
 * collected views, settles the landing and then saves.
 */
#include "fishing/State_Game.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/EquipInfo.h"
#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "fishing/MinorsPlayLimit.h"
#include "fishing/View_Game.h"
#include "fishing/View_Pause.h"
#include "fishing/水族馆格位不足弹窗.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "trip/DragSkill.h"
#include "trip/Energy.h"
#include "trip/Factory.h"
#include "trip/FishAnalysis.h"
#include "trip/FishIcon.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/PhysicsIcon.h"
#include "trip/ReelController.h"
#include "trip/Tension.h"
#include "trip/TextDang.h"
#include "trip/TripVibration.h"
#include "trip/View_Continue.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kNotice = 43102, kNoHookWord = 43161, kTensionLow = 43159, kTensionHigh = 43160;
constexpr const char* kNoHookClaim = "领取体力";
constexpr int32_t kSeaLoop = 6;
constexpr int64_t kGuideStep18Coins = 6000;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

void Hide(Component* part) {
    if (part) part->gameObject().SetActive(false);
}

// Notes a widget the screen's template does not name, for one line per load.
template <class T>
T* Widget(Ref<T>& field, const char* name, std::string& missing) {
    T* set = field.Get();
    // The separator goes in only once a name is there: with m_FloatBar and dang unset the text
    // becomes "m_FloatBar, dang". The caller gets nullptr for such a field and carries on.
    if (!set) missing += missing.empty() ? name : Str(", ", name);
    return set;
}

}  // namespace

Game* State_Game::GetGame() const {
    FishingFlow* flow = FishingFlow::Current();
    return flow ? &flow->GetGame() : nullptr;
}

// --- entry, tick, exit ----------------------------------------------------------------------

void State_Game::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    // These three connections last for the visit, not for one screen load. Their handlers look up
    // the flow or view_Game when they run, so they go on working after a restart has replaced the
    // screen.
    if (FishingFlow* flow = FishingFlow::Current()) rate_ = flow->OnGoRate(Tasks(), [this] { HandleRate(); });
    if (Game* game = GetGame()) {
        energyEnough_ = game->energyEnoughEvent.AddListener(Tasks(), [this] { HandleEnergyEnough(); });
        energyNotEnough_ = game->energyNotEnoughEvent.AddListener(Tasks(), [this](float v) { HandleNotEnough(v); });
    }
    OpenGameView();
    RegisterDeveloperActions();
}

// They change the time and the fight on demand: only where developer actions are on, which
// AddAction checks.
void State_Game::RegisterDeveloperActions() {
    // None of the four closures captures the state. They find the flow when they are run, and the
    // two logic actions do nothing without one.
    DebugAction::AddAction("slow", [] { Time::SetTimeScale(0.5f); });
    DebugAction::AddAction("recover", [] { Time::SetTimeScale(1); });
    DebugAction::AddAction("pauseLogic", [] {
        if (FishingFlow* flow = FishingFlow::Current()) flow->GetGame().PauseLogic();
    });
    DebugAction::AddAction("ResumeLogic", [] {
        if (FishingFlow* flow = FishingFlow::Current()) flow->GetGame().ResumeLogic();
    });
}

void State_Game::UpdateState(float deltaTime) {
    (void)deltaTime;
    if (MinorsPlayLimit::HoldTrip()) return;  // a minor past today's limit: the quit popup is up
    if (Game* game = GetGame()) game->Update();
}

void State_Game::ExitState() {
    rate_ = {};
    energyEnough_ = {};
    energyNotEnough_ = {};
    // The list also holds references from earlier visits; those that no longer resolve to a view
    // are skipped.
    for (const Ref<View>& ref : aViews)
        if (View* view = ref.Get()) {
            // Cleared before the close, so that a view on its way out has no named action left
            // that leads back into this state.
            view->ClearAction();
            view->Close();
        }
    SoundManager::OnLoopFXStop(kSeaLoop);
    // Closed by name, which does not depend on the shop having been entered in aViews.
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_CoinShop");
    EndLandingOnExit();
    // Saved last: EndLandingOnExit first settles the credits and the kept fish of a landing still
    // under way, and a save before it would miss them.
    UserData::Instance().保存玩家本地数据();
}

void State_Game::AddSubView(View* view) {
    if (!view) return;
    // A view that loads again as the same object is entered once, so ExitState does not close it
    // twice.
    if (std::find(aViews.begin(), aViews.end(), Ref<View>(view)) == aViews.end()) aViews.emplace_back(view);
}

// --- the in-trip screen ---------------------------------------------------------------------

void State_Game::OpenGameView() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self = Self();
    ViewGameData data;
    data.openCoinShop = [self](ShopConfig::Product_Type_All type) {
        if (State_Game* s = self.Get()) s->Open_View_CoinShop(type);
    };
    data.openVideoShop = [self] {
        FishingFlow* flow = FishingFlow::Current();
        if (!flow) return;
        // The opening runs in the flow's tasks, not in the state's. The state is therefore
        // resolved again after the wait, and AddSubView ignores the null of a shop that did not
        // open.
        flow->FlowTasks()
            .Run([self, flow]() -> Task<> {
                // Named, not a temporary of the co_await: the compiler would destroy that closure twice.
                std::function<void(ShopConfig::Product_Type_All)> openCoinShop = [self](ShopConfig::Product_Type_All type) {
                    if (State_Game* s = self.Get()) s->Open_View_CoinShop(type);
                };
                Ref<View> shop = co_await flow->OpenVideoShop(std::move(openCoinShop));
                if (State_Game* s = self.Get()) s->AddSubView(shop.Get());
            })
            .Forget();
    };
    views->OpenView<View_Game>("View_Game", [self](View_Game* view) {
        if (State_Game* s = self.Get()) s->OnLoadView_Game(view);
    }, ViewGroup::Overlay, data);
}

void State_Game::OnLoadView_Game(View_Game* view) {
    if (!view) return;
    Game* game = GetGame();
    if (!game) {
        Log::Error("State_Game: no trip controller for View_Game");
        return;
    }
    CheckedRef<State_Game> self = Self();
    // Wraps a member operation as a named action. The state is resolved at each call, so an action
    // that outlives it does nothing.
    auto bind = [self](View_Game& v, const char* name, void (State_Game::*op)()) {
        v.SetAction(name, [self, op] {
            if (State_Game* s = self.Get()) (s->*op)();
        });
    };

    AddSubView(view);
    view_Game = view;
    view->Reset();
    bind(*view, "View_Game打开渔场", &State_Game::View_Game开启渔场);
    bind(*view, "View_Game打开水族馆", &State_Game::View_Game开启水族馆);
    bind(*view, "View_Game返回", &State_Game::Return);
    bind(*view, "Open_View_Pause", &State_Game::Open_View_Pause);
    // Early in the guide the trip may not be paused.
    NewcomerGuide& guide = NewcomerGuide::Instance();
    // Outside the guide the button shows; inside it, it is hidden at step 1 and shown from step 2
    // on.
    if (MyBtn* pause = view->button_Pause.Get())
        pause->gameObject().SetActive(!guide.isInGuide() || guide.GetGuideCurrID() > 1);
    // The order matters: Init, then widgets and listeners, and Restart last, so that what the
    // restart shows or raises finds both in place.
    game->Init();
    HandOverWidgets(*view, *game);
    BindController(*view, *game);
    game->Restart();

    if (GameObject* g = view->go_CoinProp.Get()) g->SetActive(game->isUsingCoinProp());
    if (GameObject* g = view->go_ExpProp.Get()) g->SetActive(game->isUsingExpProp());
    if (GameObject* g = view->go_TimeProp.Get()) g->SetActive(game->isUsingBigFishProp());
    view->SetAction<PropType>("action_UsingProp", [self](PropType type) {
        if (State_Game* s = self.Get()) s->UsingProp(type);
    });
    // The order here is coin, big fish, experience, unlike the three marks above. All are bools,
    // so the compiler would not notice a swap.
    view->UpdatePropAnimation(game->isUsingCoinProp(), game->isUsingBigFishProp(), game->isUsingExpProp());
    view->SetAction<ShopConfig::Bag_Type>("Open_View_Bag", [self](ShopConfig::Bag_Type type) {
        if (State_Game* s = self.Get()) s->Open_View_Bag(ShopReturnType::NoHook, type);
    });
    bind(*view, "ReturnMap", &State_Game::ReturnMap);
    game->SetDragSkill(view->m_DragSkill.Get());

    // Steps are chained through the second argument: the callback of step 3 starts step 4, which
    // has none. Steps 12 and 13 work the same way.
    if (guide.CanEntryGuide(3))
        guide.TouristGameNew(3, [] { NewcomerGuide::Instance().TouristGameNew(4, nullptr); });
    if (guide.CanEntryGuide(12))
        guide.TouristGameNew(12, [] { NewcomerGuide::Instance().TouristGameNew(13, nullptr); });
    if (guide.CanEntryGuide(18))
        guide.TouristGameNew(18, [] {
            // The balance is read when step 18 calls back, not when the screen loads, so coins
            // gained in between are kept: 500 at that moment become 6500. The credit comes before
            // step 19 starts.
            UserData& user = UserData::Instance();
            user.SetCoinCount(user.CoinCount() + kGuideStep18Coins);
            NewcomerGuide::Instance().TouristGameNew(19, [] { NewcomerGuide::Instance().TouristGameNew(20, nullptr); });
        });
}

void State_Game::HandOverWidgets(View_Game& view, Game& game) {
    // The screen's Reset has put the fight widgets at rest; the controller gets them as they are.
    std::string missing;
    game.设置WaterFade(view.water.Get());
    game.设置甩杆条(Widget(view.m_甩杆Bar, "m_甩杆Bar", missing));
    game.设置浮漂条(Widget(view.m_FloatBar, "m_FloatBar", missing));
    game.设置拍照隐藏Obj(view.拍照隐藏obj.Get());
    ReelController* reel = Widget(view.reelController, "reelController", missing);
    // A missing reel, gauge or energy bar gets an error of its own besides its place in the joint
    // warning at the end. Loading goes on in each case, with nullptr handed to the controller.
    if (!reel) Log::Error("State_Game: View_Game has no ReelController; the trip cannot be played");
    game.SetController(reel);
    game.SetFishIcon(Widget(view.m_FishIcon, "m_FishIcon", missing));
    game.SetDang(Widget(view.dang, "dang", missing));
    game.设置水族馆格位不足弹窗(Widget(view.水族馆格位不足弹窗_, "水族馆格位不足弹窗", missing));
    game.设置鱼技能动画(Widget(view.鱼技能动画, "鱼技能动画", missing));
    Tension* tension = Widget(view.m_tension, "m_tension", missing);
    if (!tension) Log::Error("State_Game: View_Game has no Tension; the fight shows no gauge");
    game.SetTension(tension);
    Energy* energy = Widget(view.skillEneygy, "skillEneygy", missing);
    if (!energy) Log::Error("State_Game: View_Game has no Energy; the fight shows no energy bar");
    game.SetEnergyCompoent(energy);
    std::vector<Ref<GameObject>> tips;
    // Entries that do not resolve are left out, so the list handed over can be shorter than
    // view.GameTips and its positions need not match.
    for (const UiRef<RectTransform>& tip : view.GameTips)
        if (RectTransform* t = tip.Get(view)) tips.emplace_back(&t->gameObject());
    game.SetGameTips(std::move(tips));
    game.SetFishingAnimation(Widget(view.m_FishingHUDAnimation, "m_FishingHUDAnimation", missing));
    // Parts of the fight that no field of the screen names.
    if (PhysicsIcon* heart = view.gameObject().GetComponentInChildren<PhysicsIcon>(true)) heart->Init();
    game.SetFishAnalysisMaker(FishAnalysis::Maker(&game));
    game.SetEffects(Factory::Instance());
    game.SetVibration(std::make_shared<TripVibration>());
    // The drag skill is handed over after the restart; checked here so the line is one.
    Widget(view.m_DragSkill, "m_DragSkill", missing);
    // These three do not go through Widget and are noted by hand. GameTips is reported only when
    // the list itself is empty, not when single entries fail to resolve.
    if (!view.water) missing += missing.empty() ? "water" : ", water";
    if (!view.拍照隐藏obj) missing += missing.empty() ? "拍照隐藏obj" : ", 拍照隐藏obj";
    if (view.GameTips.empty()) missing += missing.empty() ? "GameTips" : ", GameTips";
    if (!missing.empty()) Log::Warning(Str("State_Game: View_Game has no ", missing, "; the trip goes without them"));
}

void State_Game::BindController(View_Game& view, Game& game) {
    TaskScope& owner = Tasks();
    Ref<View_Game> loaded(&view);
    // The controller stays the same from one screen to the next, so each assignment to a member
    // replaces the connection of the previous load; otherwise one event would be handled once per
    // load. The closure keeps the view it was bound for, not view_Game.
    closeGame_ = game.closeGame.AddListener(owner, [loaded] {
        if (View_Game* v = loaded.Get()) v->Close();
    });
    closeGameUI_ = game.closeGameUI.AddListener(owner, [loaded] {
        View_Game* v = loaded.Get();
        if (!v) return;
        // Unlike closeGame, this leaves the screen open and only puts the fight's parts away. The
        // drag skill is reset rather than hidden.
        Hide(v->reelController.Get());
        Hide(v->m_tension.Get());
        Hide(v->m_FishingHUDAnimation.Get());
        Hide(v->m_FishIcon.Get());
        if (DragSkill* drag = v->m_DragSkill.Get()) drag->ResetDrag();
        for (const UiRef<RectTransform>& tip : v->GameTips)
            if (RectTransform* t = tip.Get(*v)) t->gameObject().SetActive(false);
    });
    // A plain this is enough in these listeners because they are owned by the state's own task
    // scope.
    lackedHook_ = game.lackedHook.AddListener(owner, [this] { LackedHook(); });
    canShow_ = game.canShow.AddListener(owner, [this] { CancelShow(); });
    // Both results may come from a routine of the very trip that returning to fishing ends: their
    // work runs as tasks of the state, the screens' opening later still.
    score_ = game.on评分.AddListener(owner, [this](const std::shared_ptr<RenderTexture>& texture) {
        // The shared pointer is copied into the closure and again into the by-value parameter, so
        // the texture stays alive after the event call that brought it has returned.
        Tasks().Run([this, texture] { return 开启评分界面(texture); }).Forget();
    });
    result_ = game.onResult.AddListener(owner, [this](bool success) {
        Tasks().Run([this, success] { return OnResult(success); }).Forget();
    });
    continue_ = game.onContinue.AddListener(owner, [this] { OnContinue(); });
}

// --- the controller's callbacks -------------------------------------------------------------

void State_Game::HandleEnergyEnough() {
    if (View_Game* view = view_Game.Get()) view->ShowEnergyAnim();
}

void State_Game::HandleNotEnough(float value) {
    (void)value;
    if (View_Game* view = view_Game.Get()) view->HideEnergyAnim();
}

void State_Game::CancelShow() {
    if (View_Game* view = view_Game.Get()) view->OnEnerBattle();
}

void State_Game::HandleRate() {
    if (FishingFlow* flow = FishingFlow::Current()) flow->GoRate();
}

void State_Game::LackedHook() {
    if (LackHook) return;
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self = Self();
    // Set before the open, not in its callback, so a second lack raised while the popup is loading
    // opens no second one. Both buttons clear it, as do a failed open and an exception while the
    // popup is being filled.
    LackHook = true;
    views->OpenView<View_Popup>("View_Popup_NoHook", [self](View_Popup* popup) {
        State_Game* s = self.Get();
        if (!s) return;
        if (!popup) {
            s->LackHook = false;  // not showing: the next lack tries again
            return;
        }
        try {
            s->OnLoadView_NoHook(popup);
        } catch (const std::exception& e) {
            Log::Error(Str("State_Game: View_Popup_NoHook: ", e.what()));
            s->LackHook = false;
            // Only the flag is put right here; the exception still goes on to whoever ran the
            // callback.
            throw;
        }
    }, ViewGroup::Default);
}

void State_Game::OnLoadView_NoHook(View_Popup* popup) {
    AddSubView(popup);
    CheckedRef<State_Game> self = Self();
    Ref<View_Popup> shown(popup);
    popup->SetButtonAction("button_Close", [self, shown] {
        if (View_Popup* p = shown.Get()) p->Close();
        if (State_Game* s = self.Get()) s->LackHook = false;
    });
    popup->SetText("text_Title", TextOf(kNotice));
    popup->SetText("text_Word", TextOf(kNoHookWord));
    popup->SetButtonLabel("button_Left", kNoHookClaim);
    popup->SetButtonAction("button_Left", [self, shown] {
        RunFlags::Instance().Lobby开启每日福利 = true;  // the lobby opens the daily welfare
        if (State_Game* s = self.Get()) {
            s->ReturnMap();
            s->LackHook = false;
        }
        // Resolved only now, after ReturnMap: the way to the lobby may already have closed the
        // popup along with the other views.
        if (View_Popup* p = shown.Get()) p->Close();
    });
    // One button, in the middle.
    GameObject* left = popup->gameObject().Find("Pad/button_Left");
    // A template without this path or without a RectTransform keeps its own layout.
    if (RectTransform* rect = left ? left->GetComponent<RectTransform>() : nullptr) rect->SetAnchoredPosition({0, -101});
    popup->SetGameObjectActive("button_Right", false);
}

void State_Game::OnContinue() {
    Game* game = GetGame();
    // Comes before the test for an open View_Continue, so a repeated event pauses again even
    // though it opens no second screen.
    if (game) game->PauseTur(true);
    ViewManager* views = ViewManager::Instance();
    if (!views || views->IsOpenedView("View_Continue")) return;
    CheckedRef<State_Game> self = Self();
    views->OpenView<View_Continue>("View_Continue", [self](View_Continue* view) {
        State_Game* s = self.Get();
        if (!s || !view) return;
        s->AddSubView(view);
        NewcomerGuide& guide = NewcomerGuide::Instance();
        const bool tensionHint = guide.IsHaveTensionMin();
        if (GameObject* g = view->guideNew.Get()) g->SetActive(tensionHint);
        if (GameObject* g = view->guide.Get()) g->SetActive(!tensionHint);
        GameObject* hint = view->guideNew.Get();
        // The hint's text is looked for on the second child of guideNew; with fewer children or no
        // Text there, the wording stays as the template has it.
        Text* text = hint && hint->GetTransform().ChildCount() > 1
                         ? hint->GetTransform().GetChild(1).gameObject().GetComponent<Text>()
                         : nullptr;
        const float ratio = EquipInfo::Instance().CurrTensionRatio();
        if (!text) return;
        // The wording changes only towards the ends of the gauge: a ratio of 0.15 with the minimum
        // hint gives the low text, 0.95 with the maximum hint the high one. At 0.5, and at exactly
        // 0.2 or 0.9, the template's text stays.
        if (tensionHint && ratio < 0.2f) text->SetText(TextOf(kTensionLow));
        if (guide.IsHaveTensionMax() && ratio > 0.9f) text->SetText(TextOf(kTensionHigh));
    }, ViewGroup::Default);
}

// --- pause and the ways back ----------------------------------------------------------------

void State_Game::Open_View_Pause() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Game> self = Self();
    // Opening does not pause by itself. The trip runs on until the screen has loaded, and a failed
    // open, which passes null, leaves it unpaused.
    views->OpenView<View_Pause>("View_Pause", [self](View_Pause* view) {
        if (State_Game* s = self.Get()) s->OnLoadView_Pause(view);
    }, ViewGroup::Default);
}

void State_Game::OnLoadView_Pause(View_Pause* view) {
    if (!view) return;
    Game* game = GetGame();
    // In the guide this pause is left out and only PauseTur below is set. Continue releases both
    // without asking which were set.
    if (game && !NewcomerGuide::Instance().isInGuide()) game->Pause(true);
    AddSubView(view);
    view_Pause = view;
    if (game) game->PauseTur(true);
    CheckedRef<State_Game> self = Self();
    view->SetAction("Continue", [self] {
        if (State_Game* s = self.Get()) s->Continue();
    });
    view->SetAction("Restart", [self] {
        if (State_Game* s = self.Get()) s->Restart();
    });
    view->SetAction("Return", [self] {
        if (State_Game* s = self.Get()) s->Return();
    });
}

void State_Game::Continue() {
    // Restart and Return begin with Continue as well, so it can run with no pause screen; then the
    // close is skipped and only the two pauses are released.
    if (View_Pause* pause = view_Pause.Get()) pause->Close();
    if (Game* game = GetGame()) {
        game->PauseTur(false);
        game->Pause(false);
    }
}

void State_Game::Restart() {
    // The pauses are released first, so the new trip does not start under them.
    Continue();
    // The controller restarts here at once and a second time when the reopened screen has loaded,
    // because OnLoadView_Game ends its wiring with a restart.
    if (Game* game = GetGame()) game->Restart();
    if (View_Game* view = view_Game.Get()) view->Close();
    OpenGameView();
}

void State_Game::Return() {
    Continue();
    if (Game* game = GetGame()) game->Return();
    ReturnLobby();
}

void State_Game::ReturnMap() {
    // Takes the same steps as Return but leaves view_Pause alone. The no-energy popup and both
    // lobby shortcuts below come through here.
    if (Game* game = GetGame()) {
        game->PauseTur(false);
        game->Pause(false);
        game->Return();
    }
    ReturnLobby();
}

void State_Game::ReturnLobby() {
    if (FishingFlow* flow = FishingFlow::Current()) flow->ReturnLobby();
}

void State_Game::View_Game开启渔场() {
    ReturnMap();
    // ReturnMap takes no argument, so the screen wanted in the lobby is passed on through a flag
    // of the run, set once ReturnMap has returned. The aquarium shortcut below does the same with
    // its own flag.
    RunFlags::Instance().Lobby开启渔场 = true;
}

void State_Game::View_Game开启水族馆() {
    ReturnMap();
    RunFlags::Instance().Lobby开启水族馆 = true;
}
