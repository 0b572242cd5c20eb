#include "lobby/State_Lobby.h"

#include <algorithm>
#include <functional>

#include "data/UserData.h"
#include "engine/base/Log.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "lobby/LobbyFlow.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_VidoeShop.h"
#include "platform/IOS_SDK.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Loading.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

void State_Lobby::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    Tasks().Run([this] { return Enter(); }).Forget();
}

void State_Lobby::AddSubView(View* view) {
    if (!view) return;
    if (std::find(subViews.begin(), subViews.end(), Ref<View>(view)) == subViews.end()) subViews.emplace_back(view);
}

Task<> State_Lobby::Enter() {
    if (LobbyFlow* flow = LobbyFlow::Current()) rate_ = flow->OnGoRate(Tasks(), [this] { HandleRate(); });
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    Ref<View_Loading> loading = co_await views->OpenViewAsync<View_Loading>("View_Loading", ViewGroup::Top);
    AddSubView(loading.Get());
    view_Loading = loading;
    SoundManager::OnLoopFXPlay(1);
    views->CloseView("View_Login");
    co_await OpenLobbyView();
    if (ViewManager* v = ViewManager::Instance()) v->CloseView("View_Loading");
    // Closed for good: the next open of the loading screen (a trip's load) is not the lobby's
    // to close when it exits.
    std::erase(subViews, Ref<View>(loading.Get()));

    RunFlags& flags = RunFlags::Instance();
    if (flags.Lobby开启水族馆) {
        Open_View_Aqua();
        flags.Lobby开启水族馆 = false;
    }
}

Task<> State_Lobby::OpenLobbyView() {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    auto opened = std::make_shared<CompletionSource<bool>>();
    views->OpenView<View_Lobby>("View_Lobby", [this, opened](View_Lobby* view) {
        OnLoadView(view);
        opened->TrySetResult(true);
    }, ViewGroup::Overlay);
    co_await opened->GetTask();
}

void State_Lobby::OnLoadView(View_Lobby* view) {
    if (!view) return;
    view_Lobby = view;
    if (LobbyFlow* flow = LobbyFlow::Current()) flow->SetLobbyView(view);
    AddSubView(view);
    if (View_Loading* loading = view_Loading.Get()) loading->Close();
    view->SetAction("StartGame", [] {
        LobbyFlow* flow = LobbyFlow::Current();
        if (!flow) return;
        int32_t map = UserData::Instance().MapId();
        flow->FlowTasks().Run([flow, map] { return flow->GotoLevel(map); }).Forget();
    });
    view->SetAction("Open_View_Aqua", [this] { Open_View_Aqua(); });
    view->SetAction("Open_View_14+", [this] { Open_View_14(); });
    view->SetAction("Open_View_VideoShop", [this] { OpenVideoShop(); });
}

void State_Lobby::OpenVideoShop() {
    Tasks()
        .Run([this]() -> Task<> {
            LobbyFlow* flow = LobbyFlow::Current();
            if (!flow) co_return;
            // The coin shop comes with the lobby's shops; until then the shop's tab request is logged.
            std::function<void(ShopConfig::Product_Type_All)> openCoinShop = [](ShopConfig::Product_Type_All type) {
                Log::Warning(Str("State_Lobby: the coin shop (tab ", static_cast<int>(type), ") is not built yet"));
            };
            Ref<View_VidoeShop> shop = co_await flow->Open_View_VideoShop(openCoinShop);
            AddSubView(shop.Get());
        })
        .Forget();
}

void State_Lobby::Open_View_14() {
    if (LobbyFlow* flow = LobbyFlow::Current())
        flow->Machine().RunFSMAction<std::function<void()>>("AntiAddiction", std::function<void()>([] {}));
}

void State_Lobby::Open_View_Aqua() {
    IOS_SDK::Event("shuizuxiang");
    LobbyFlow* flow = LobbyFlow::Current();
    if (!flow) return;
    flow->FlowTasks()
        .Run([flow]() -> Task<> {
            co_await Delay(200);
            flow->EnterAquarium();
        })
        .Forget();
}

void State_Lobby::HandleRate() {
    if (LobbyFlow* flow = LobbyFlow::Current()) flow->GoRate();
}

void State_Lobby::ExitState() {
    rate_ = {};
    SoundManager::OnLoopFXStop(1);
    for (const Ref<View>& ref : subViews)
        if (View* view = ref.Get()) {
            view->ClearAction();
            view->Close();
        }
    UserData::Instance().保存玩家本地数据();
}
