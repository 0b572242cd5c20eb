/*
 * Runs the aquarium screen from entry to exit. Entering goes through the loading view, the scene,
 * its camera and the bubble effect to the aquarium view, whose pre-open step connects it to the
 * scene's fish school. From then on the view calls back into the state to rebuild the school or
 * open the coin shop, and these callbacks look the state up again because it may have ended. Views
 * handed to the state are collected in aViews, which the exit uses to close them. A failed entry
 * or shop opening ends in a message and a return to the lobby.
 */
#include "results/State_Aquarium.h"

#include <algorithm>
#include <any>
#include <exception>
#include <optional>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/SoundManager.h"
#include "framework/assets/AA.h"
#include "platform/IOS_SDK.h"
#include "results/AquariumFish_Info.h"
#include "results/AquariumFlow.h"
#include "results/SchoolController.h"
#include "results/View_Aquarium.h"
#include "trip/UICamera.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/View_Loading.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using AsyncOperationHandleExtensions::ToTask;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kNotice = 43102, kConfirm = 43032;
constexpr int32_t k购买成功 = 43127;
constexpr int32_t k引导购买 = 22;  // the guide's step after its first purchase

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Opens `key` with `preOpen` as its pre-open step and completes once that step has run: true,
// or false when the key's view could not be made or is not a T (the manager has logged it).
template <class T>
Task<bool> OpenWithPreOpen(std::string key, ViewGroup group, std::any data, std::function<void(T*)> preOpen) {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return false;
    // Unset while waiting, then true or false. It is shared because the callback may still run
    // after this coroutine has returned early.
    auto ran = std::make_shared<std::optional<bool>>();
    views->OpenView<T>(key, [ran, preOpen](T* view) {
        *ran = view != nullptr;
        if (view && preOpen) preOpen(view);
    }, group, std::move(data));
    // The callback may not come at all, so each frame also checks that the key is still queued,
    // loading or made. A key found in none of these, with no result, counts as a failed opening.
    while (!ran->has_value()) {
        co_await NextFrame();
        // Fetched again after each wait, as the manager may be gone by the next frame.
        views = ViewManager::Instance();
        if (!views) co_return false;
        const bool queued = std::any_of(views->operateViewRequest().begin(), views->operateViewRequest().end(),
                                        [&](const auto& r) { return r.key == key; });
        auto it = views->ViewDic().find(key);
        const bool made = it != views->ViewDic().end() && (it->second.loading || it->second.view);
        // The result is tested once more because the callback may have run, and its view been
        // closed, during the frame just awaited.
        if (!queued && !made && !ran->has_value()) co_return false;
    }
    co_return **ran;
}

}  // namespace

// --- entering --------------------------------------------------------------------------------

void State_Aquarium::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    // Zero makes the first update play the bubble sound at once.
    _水泡声音timer = 0;
    Tasks().Run([this] { return Enter(); }).Forget();
}

// Opens nothing itself: it records an opened view for the exit to close. A null is ignored and a
// view reported twice is kept once.
void State_Aquarium::OpenView(View* view) {
    if (!view) return;
    if (std::find(aViews.begin(), aViews.end(), Ref<View>(view)) == aViews.end()) aViews.emplace_back(view);
}

Task<> State_Aquarium::Enter() {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    Ref<View_Loading> loading = co_await views->OpenViewAsync<View_Loading>("View_Loading", ViewGroup::Top);
    std::string failure;
    try {
        co_await OnLoadView_Loading(loading);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty()) co_return;
    Log::Error(Str("State_Aquarium: the aquarium did not open: ", failure));
    // After a failure the loading view is closed here; after a success OnLoadView_Loading has
    // already closed it. Without this it would stay up in the Top group over the message.
    if (ViewManager* v = ViewManager::Instance()) v->CloseView("View_Loading");
    BackToLobby(k水族馆加载失败);
}

Task<> State_Aquarium::OnLoadView_Loading(Ref<View_Loading> loading) {
    (void)loading;
    if (AquariumFlow* flow = AquariumFlow::Current()) flow->Clear加载过Game();

    std::function<void(float)> progress = [](float) {};
    std::string scene = kScene;
    // The camera and the school belong to this scene, so both are looked up only after the load. A
    // missing operation and an error text both become an exception, which Enter turns into the way
    // back to the lobby.
    nowScene = co_await ResourcesTool::LoadAsyncScene(scene, progress, LoadSceneMode::Single);
    if (!nowScene || !nowScene->error.empty())
        throw AssetLoadError(Str("scene '", kScene, "': ", nowScene ? nowScene->error : "no operation"));

    GameObject* cameraObject = GameObject::FindByName("Main Camera");
    Camera* main = cameraObject ? cameraObject->GetComponent<Camera>() : nullptr;
    if (!main) throw AssetLoadError(Str("scene '", kScene, "' has no \"Main Camera\""));
    // Whatever the scene stored in the stack is dropped, leaving the UI camera alone, or an empty
    // stack when there is none.
    main->CameraStack().clear();
    if (UICamera* ui = UICamera::Instance(); ui && ui->uicamera) main->CameraStack().push_back(ui->uicamera);

    // Loaded ahead of the view, because the pre-open step is a plain callback and cannot wait for
    // a load.
    std::shared_ptr<const ObjectTemplate> bubbles = co_await ToTask(AA::LoadAssetAsync<ObjectTemplate>(kBubbles));

    CheckedRef<State_Aquarium> self = Self();
    ViewAquariumData data;
    data.back = [] {
        if (AquariumFlow* flow = AquariumFlow::Current()) flow->ReturnLobby();
    };
    data.openShop = [self](ShopConfig::Product_Type_All type) {
        if (State_Aquarium* s = self.Get()) s->Open_View_CoinShop(type);
    };
    // Named first: a capturing lambda written inside the co_await is destroyed twice (g++ 12).
    std::function<void(View_Aquarium*)> preOpen = [self, bubbles](View_Aquarium* view) {
        State_Aquarium* s = self.Get();
        if (!s) return;
        // Has to come first: it finds the school that the next lines give the effect to.
        s->OnLoadAquarium(view);
        // The school clones this copy's effect for each fish.
        if (SchoolController* school = s->schoolController.Get(); school && bubbles) {
            GameObject* copy = AA::Loader().Instantiate(*bubbles, &school->transform());
            s->bubbles_ = copy;
            school->m_FishTouchEffcet = copy ? copy->GetComponent<ParticleSystem>() : nullptr;
            if (!school->m_FishTouchEffcet) Log::Warning("State_Aquarium: \"Bubbles\" has no particle effect");
        }
    };
    std::string key = View_Aquarium::kKey;
    std::any open = std::move(data);
    const bool opened =
        co_await OpenWithPreOpen<View_Aquarium>(std::move(key), ViewGroup::Overlay, std::move(open), std::move(preOpen));
    if (!opened) throw AssetLoadError(Str("\"", View_Aquarium::kKey, "\" did not open"));
    // Closed last, so the loading view covers the steps above until the aquarium view has run its
    // pre-open step.
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_Loading");
}

void State_Aquarium::OnLoadAquarium(View_Aquarium* view) {
    view_Aquarium = view;
    World* world = World::Current();
    schoolController = world ? world->FindObjectOfType<SchoolController>(true) : nullptr;
    // Only a warning: the screen still opens, and each rebuild request then returns without doing
    // anything.
    if (!schoolController) Log::Warning(Str("State_Aquarium: scene '", kScene, "' has no fish school"));
    OpenView(view);
    CheckedRef<State_Aquarium> self = Self();
    view->SetAction<int32_t>(View_Aquarium::k重新生成水族馆鱼模型, [self](int32_t area) {
        if (State_Aquarium* s = self.Get()) s->重新生成水族馆鱼模型(area);
    });
}

// Rebuilds the school from the cells the view shows now. Emptying comes first, so that fish of the
// former area and loads still running for it do not mix with the new ones.
void State_Aquarium::重新生成水族馆鱼模型(int32_t area) {
    SchoolController* school = schoolController.Get();
    if (!school) return;
    school->FHAllRemoveFish();
    if (View_Aquarium* view = view_Aquarium.Get())
        for (const auto& [slot, ref] : view->鱼itemDic)
            if (AquariumFish_Info* cell = ref.Get(); cell && cell->鱼信息)
                school->FHAddFish(cell->鱼信息->鱼Id, Ref<Component>(cell));
    // Runs without waiting for the models, which join later, and also when no cell had a fish, so
    // the area's background still changes.
    school->初始化鱼模型的位置(area);
}

// --- while in the aquarium -------------------------------------------------------------------

void State_Aquarium::UpdateState(float deltaTime) {
    _水泡声音timer -= deltaTime;
    if (_水泡声音timer > 0) return;
    SoundManager::OnFXSoundPlay(kBubbleSound);
    // Set anew and not increased, so a long frame plays the sound once instead of catching up on
    // missed ones.
    _水泡声音timer = Random::UI().Range(kBubbleMin, kBubbleMax);  // a sound: cosmetic
}

// --- the coin shop ---------------------------------------------------------------------------

void State_Aquarium::Open_View_CoinShop(ShopConfig::Product_Type_All allType) {
    // Starts the shop as a task that nobody waits for, so its exceptions are caught inside the
    // task, where they can still lead to a message and the lobby.
    CheckedRef<State_Aquarium> self = Self();
    Tasks()
        .Run([self, allType]() -> Task<> {
            std::string failure;
            try {
                if (State_Aquarium* s = self.Get()) co_await s->CoinShop(allType);
            } catch (const std::exception& e) {
                failure = e.what();
            }
            if (failure.empty()) co_return;
            Log::Error(Str("State_Aquarium: the coin shop did not open: ", failure));
            // The mask may still be up, since it is otherwise closed only when the shop's pre-open
            // step runs.
            if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_GlobalMask");
            if (State_Aquarium* s = self.Get()) s->BackToLobby(k商城打开失败);
        })
        .Forget();
}

Task<> State_Aquarium::CoinShop(ShopConfig::Product_Type_All allType) {
    IOS_SDK::Event("shangdian");
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    // An open shop is closed first, so that it opens afresh on the tab asked for.
    if (views->IsOpenedView(kCoinShop))
        if (View* shop = view_Shop.Get()) shop->Close();
    // Covers the screen while the shop loads. It is recorded in aViews too, so leaving during the
    // load closes it.
    Ref<View> mask = co_await views->OpenViewAsync<View>("View_GlobalMask", ViewGroup::Top, View_GlobalMaskLoading{});
    OpenView(mask.Get());

    CheckedRef<State_Aquarium> self = Self();
    view_CoinShopData data;
    data.开启页index = CoinShopTab(allType);
    // The shop's back control leaves the aquarium as well: it closes the shop and then returns to
    // the lobby.
    data.back = [self] {
        if (State_Aquarium* s = self.Get())
            if (View* shop = s->view_Shop.Get()) shop->Close();
        if (AquariumFlow* flow = AquariumFlow::Current()) flow->ReturnLobby();
    };
    std::function<void(View*)> preOpen = [self](View* shop) {
        if (State_Aquarium* s = self.Get()) s->OnShopOpened(shop);
    };
    std::string key = kCoinShop;
    std::any open = std::move(data);
    const bool opened = co_await OpenWithPreOpen<View>(std::move(key), ViewGroup::Overlay, std::move(open), std::move(preOpen));
    // Thrown to the task in Open_View_CoinShop, which closes the mask and reports the failure.
    if (!opened) throw AssetLoadError(Str("\"", kCoinShop, "\" did not open"));
}

// The shop's pre-open step: takes the mask down, records the shop for the exit and for later
// closing, fits its body, and lets the guide start step 21 if it is running and allows it.
void State_Aquarium::OnShopOpened(View* shop) {
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_GlobalMask");
    OpenView(shop);
    view_Shop = shop;
    FitCoinShopBody(*shop);
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.isInGuide() && guide.CanEntryGuide(21)) guide.TouristGameNew(21, nullptr);
    ShopPopups().Bind(*shop);
}

// Builds the callbacks the shop's popups use. They hold a checked reference and not `this`,
// because a popup's button can be pressed after the state has ended.
CoinShopPopups State_Aquarium::ShopPopups() {
    CheckedRef<State_Aquarium> self = Self();
    CoinShopPopups popups;
    popups.addView = [self](View* view) {
        if (State_Aquarium* s = self.Get()) s->OpenView(view);
    };
    popups.openCoinShop = [self](ShopConfig::Product_Type_All type) {
        if (State_Aquarium* s = self.Get()) s->Open_View_CoinShop(type);
    };
    // Both lacks open the shop on their tab, then close their popup.
    popups.lackClosesFirst = false;
    popups.lackDiamondClosesFirst = false;
    popups.success = [self] {
        if (State_Aquarium* s = self.Get()) s->购买成功();
    };
    return popups;
}

void State_Aquarium::购买成功() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    CheckedRef<State_Aquarium> self = Self();
    views->OpenView<View_Popup>("View_Popup_Single", [self](View_Popup* popup) {
        if (!popup) return;
        if (State_Aquarium* s = self.Get()) s->OpenView(popup);
        popup->SetText("text_Title", TextOf(kNotice));
        popup->SetText("text_Word", TextOf(k购买成功));
        popup->SetButtonLabel("button_Middle", TextOf(kConfirm));
        // The button runs long after this callback returns, so it keeps a Ref to the popup and not
        // the bare pointer.
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown, self] {
            if (View_Popup* p = shown.Get()) p->Close();
            NewcomerGuide& guide = NewcomerGuide::Instance();
            // Outside this guide step the press only closes the message, and the shop stays open
            // for further purchases.
            if (!guide.CanEntryGuide(k引导购买)) return;
            if (State_Aquarium* s = self.Get())
                if (View* shop = s->view_Shop.Get()) shop->Close();
            // In the guide the shop is closed as well, and the reward followed by the return to
            // the lobby is left to the callback given to the step.
            guide.TouristGameNew(k引导购买, [] {
                NewcomerGuide::Instance().ShowPlayerGuideRewardUI();
                if (AquariumFlow* flow = AquariumFlow::Current()) flow->ReturnLobby();
            });
        });
    }, ViewGroup::Default);
}

// --- leaving ---------------------------------------------------------------------------------

void State_Aquarium::BackToLobby(int32_t textId) {
    // Opened before the flow is looked up, so the player gets the message even when there is no
    // flow to leave through.
    View_Popup::OpenMessage(TextOf(kNotice), TextOf(textId), TextOf(kConfirm));
    AquariumFlow* flow = AquariumFlow::Current();
    if (!flow) return;
    // Not from inside this state's own task: the change ends the state's tasks.
    flow->FlowTasks()
        .Run([]() -> Task<> {
            co_await NextFrame();
            // Looked up again, since the flow may have ended during the frame.
            if (AquariumFlow* f = AquariumFlow::Current()) f->ReturnLobby();
        })
        .Forget();
}

// Closes the collected views that are still there and active; ones already closed or destroyed are
// passed over.
void State_Aquarium::ExitState() {
    for (const Ref<View>& ref : aViews)
        if (View* view = ref.Get(); view && view->gameObject().ActiveSelf()) {
            // Cleared before closing, so the view does not keep actions that lead back into the
            // state being left.
            view->ClearAction();
            view->Close();
        }
    // Saved after the views have closed, so that what they change in the player's data while
    // closing is included.
    UserData::Instance().保存玩家本地数据();
}
