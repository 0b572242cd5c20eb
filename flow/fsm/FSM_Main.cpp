/*
 * Moves the player between lobby, fishing ground and aquarium, and loads the ground before a trip.
 * GotoLevel records the chosen ground, then either reuses the loaded one or runs LoadLevelScene
 * behind the loading view; StartGame then enters the fishing state, while a failed load ends in
 * OnLoadFailed with a message. loadingLevel_, 加载过Game_ and loadedMap_ carry the loading state from
 * one call to the next. The remaining methods are small services: the video shop, the rating popup
 * and values passed on to GlobalData.
 */
#include "flow/fsm/FSM_Main.h"

#include <stdexcept>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/Camera.h"
#include "fishing/Game.h"
#include "fishing/State_Game.h"
#include "flow/GlobalData.h"
#include "framework/assets/AA.h"
#include "lobby/State_Lobby.h"
#include "lobby/View_Lobby.h"
#include "lobby/View_VidoeShop.h"
#include "platform/AnalyzeManager.h"
#include "platform/IOS_SDK.h"
#include "platform/SDKManager.h"
#include "results/State_Aquarium.h"
#include "trip/CameraController.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"
#include "trip/UICamera.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Loading.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using AsyncOperationHandleExtensions::ToTask;
using wrn::Assets::Scripts::View::ViewManager;

namespace {
std::string Localized(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Every currency other than 钻石 is named as 金币.
const char* CurrencyName(货币类型 t) { return t == 货币类型::钻石 ? "钻石" : "金币"; }

// Throws when the kind is absent or its row is null, which GotoLevel turns into the load-failed
// message. The result refers to the row itself, not to the map's entry.
const Table_渔具& Equipped(const std::map<渔具类别, const Table_渔具*>& tackle, 渔具类别 kind, const char* what) {
    auto it = tackle.find(kind);
    if (it == tackle.end() || !it->second) throw std::runtime_error(Str("no ", what, " is equipped"));
    return *it->second;
}

// "金币鱼竿Tex_2": the texture of a tackle row by its currency and level.
std::string TextureKey(const Table_渔具& row, const char* kind) {
    return Str(CurrencyName(row.花费类型), kind, "Tex_", row.等级);
}

// A model key of the fish table ends in ".prefab"; templates are addressed without it.
std::string TemplateKey(std::string key) {
    constexpr std::string_view suffix = ".prefab";
    // "A.prefab" becomes "A"; a key that is nothing but the suffix is left alone, so the result is
    // not emptied.
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        key.resize(key.size() - suffix.size());
    return key;
}
}  // namespace

// The Game exists from the start, so that LoadLevelScene can give it the camera and rod before
// State_Game is entered.
FSM_Main::FSM_Main() : game_(std::make_unique<Game>()) {}
FSM_Main::~FSM_Main() = default;

std::string FSM_Main::LevelSceneKey() {
    UserData& user = UserData::Instance();
    return LevelSceneKey(user.MapId(), user.IsTouristInfoCompleteNew(18), user.Skip());
}

// With ground 3, an unfinished step 18 and skip at 0 the key is "LevelGuide"; finishing the step
// or any other skip value gives "Level3".
std::string FSM_Main::LevelSceneKey(int32_t mapId, bool guideStep18Complete, int32_t skip) {
    if (!guideStep18Complete && skip == 0) return "LevelGuide";
    return Str("Level", mapId);
}

Task<> FSM_Main::GotoLevel(int32_t changeMap) {
    // Refused before the ground is recorded, so the load under way keeps reading the ground it was
    // started for.
    if (loadingLevel_) {
        Log::Warning(Str("GotoLevel: ground ", changeMap, " refused, a ground is still loading"));
        co_return;
    }
    UserData& user = UserData::Instance();
    // Must come before the load, which takes the scene key and the fish list from the recorded
    // ground.
    if (user.MapId() != changeMap) user.SetMapId(changeMap);
    // The same ground again needs no load: the trip starts at once, without the loading view.
    if (加载过Game_ && loadedMap_ == changeMap) {
        StartGame();
        co_return;
    }
    loadingLevel_ = true;
    // Clears the flag on every way out, early returns and exceptions included; if it stayed set,
    // all later trips would be refused.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{loadingLevel_};

    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    Ref<View_Loading> loading = co_await views->OpenViewAsync<View_Loading>("View_Loading", ViewGroup::Top);
    std::string failure;
    try {
        co_await LoadLevelScene(loading.Get());
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        OnLoadFailed(failure);
        co_return;
    }
    // Recorded after the whole load has succeeded, so a half-loaded ground is not reused.
    加载过Game_ = true;
    loadedMap_ = changeMap;
    StartGame();
    // Closed after the state change, so the view covers the switch. The manager is fetched again
    // because it may have gone during the awaits.
    if (ViewManager* v = ViewManager::Instance()) v->CloseView("View_Loading");
}

void FSM_Main::OnLoadFailed(const std::string& what) {
    // Whatever had loaded is no ground to fish on: the next trip loads again.
    加载过Game_ = false;
    loadedMap_ = 0;
    Log::Error(Str("GotoLevel: the ground did not load: ", what));
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    views->CloseView("View_Loading");
    View_Popup::OpenMessage(Localized(43102), Localized(43233), Localized(43032));
}

// Builds the ground in a fixed order: scene, cameras, tackle textures, rod, line, float and boat.
// The scene comes first because Single mode unloads what the previous one held, including objects
// created before it. A missing scene, main camera, equipped piece, rod or line component throws,
// and GotoLevel handles it.
Task<> FSM_Main::LoadLevelScene(View_Loading* view_Loading) {
    // The view may be destroyed during one of the awaits; through the Ref, later messages are then
    // skipped.
    Ref<View_Loading> loading = view_Loading;
    auto message = [&loading](int32_t id) {
        if (View_Loading* v = loading.Get()) v->SetMessage(Localized(id));
    };
    // Drops the pending timed callbacks, which could otherwise fire while the objects they were
    // made for are being unloaded.
    if (GlobalData* global = GlobalData::Instance()) global->StopAllCoroutine();
    if (View_Loading* v = loading.Get()) v->显示进度条();
    message(43177);

    std::string sceneKey = LevelSceneKey();
    std::function<void(float)> progress = [](float) {};
    auto scene = co_await ResourcesTool::LoadAsyncScene(sceneKey, progress, LoadSceneMode::Single);
    if (!scene || !scene->error.empty())
        throw AssetLoadError(Str("scene '", sceneKey, "': ", scene ? scene->error : "no operation"));

    Camera* main = Camera::Main();
    if (!main) throw AssetLoadError(Str("scene '", sceneKey, "' has no main camera"));
    // Each scene brings its own main camera, so the UI camera, which is not part of the scene, has
    // to be stacked on it again.
    main->CameraStack().clear();
    if (UICamera* ui = UICamera::Instance(); ui && ui->uicamera) main->CameraStack().push_back(ui->uicamera);
    CameraController* controller = main->gameObject().GetComponent<CameraController>();
    game_->SetCameraController(controller);
    Log::Info(Str("Game.CameraController:", controller ? main->gameObject().Name() : std::string("null")));

    message(43008);
    auto tackle = UserData::Instance().装备的渔具();
    // All four pieces are looked up before the first texture loads, so a missing one fails early.
    const Table_渔具& rodRow = Equipped(tackle, 渔具类别::鱼竿, "rod");
    const Table_渔具& reelRow = Equipped(tackle, 渔具类别::渔轮, "reel");
    const Table_渔具& baitRow = Equipped(tackle, 渔具类别::鱼饵, "bait");
    const Table_渔具& lineRow = Equipped(tackle, 渔具类别::鱼线, "line");
    auto rodTexture = co_await ToTask(AA::LoadAssetAsync<SpriteAsset>(TextureKey(rodRow, "鱼竿")));
    message(43009);
    auto reelTexture = co_await ToTask(AA::LoadAssetAsync<SpriteAsset>(TextureKey(reelRow, "渔轮")));
    message(43010);
    auto baitTexture = co_await ToTask(AA::LoadAssetAsync<SpriteAsset>(TextureKey(baitRow, "鱼饵")));

    message(43011);
    Ref<GameObject> rodObject = co_await ToTask(AA::InstantiateAsync("Fish_Rod"));
    message(43012);
    Ref<GameObject> lineObject = co_await ToTask(AA::InstantiateAsync("Fish_Line"));
    Ref<GameObject> floatObject = co_await ToTask(AA::InstantiateAsync("Fish_浮漂"));
    // The float starts hidden; the rod receives it below.
    if (GameObject* f = floatObject.Get()) f->SetActive(false);

    RodObject* rod = rodObject ? rodObject->GetComponent<RodObject>() : nullptr;
    FishLine* line = lineObject ? lineObject->GetComponent<FishLine>() : nullptr;
    if (!rod || !line) throw AssetLoadError("\"Fish_Rod\" needs a RodObject and \"Fish_Line\" a FishLine");
    rod->浮漂obj = floatObject;
    Log::Info(Str("rodObj:", rodObject->Name()));
    game_->SetRod(rod);
    rod->SetFishLine(line);
    rod->SetLureTexture(baitTexture);
    rod->SetReelTexture(reelTexture);
    rod->SetRodTexture(rodTexture);
    rod->SetFishLineColor(GlobalData::根据鱼线Id获取颜色(lineRow.ID));

    message(43013);
    co_await ToTask(AA::InstantiateAsync("Boat"));

    // Only to fill the asset cache before the trip.
    const auto& byGround = Resources::Instance().渔场_鱼库dic();
    auto fish = byGround.find(UserData::Instance().MapId());
    co_await ToTask(AA::LoadAssetAsync<ObjectTemplate>("技能光柱_绝对逃逸"));
    // A ground with no fish listed skips this step, since the random pick needs a non-empty list.
    // The pick also takes one draw from the play stream.
    if (fish != byGround.end() && !fish->second.empty()) {
        const Table_鱼* picked = GlobalData::从列表中随机选一个元素(fish->second);
        co_await ToTask(AA::LoadAssetAsync<ObjectTemplate>(TemplateKey(picked->模型)));
    }
    message(43014);
}

// Common end of both ways through GotoLevel, with and without a load.
void FSM_Main::StartGame() {
    IOS_SDK::Event("kaishidiaoyu");
    Change<State_Game>();
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::StartGame,
                                {{AnalyzeManager::Property::set_off_fishing, UserData::Instance().MapId()}});
}

Task<Ref<View_VidoeShop>> FSM_Main::Open_View_VideoShop(std::function<void(ShopConfig::Product_Type_All)> Open_View_CoinShop) {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return Ref<View_VidoeShop>();
    // The shop receives the coin-shop callback through its opening data. Without a view manager
    // the result is an empty Ref and the callback is dropped.
    ViewDataVideoShop data;
    data.openShop = std::move(Open_View_CoinShop);
    co_return co_await views->OpenViewAsync<View_VidoeShop>("View_VideoShop", ViewGroup::Overlay, data);
}

void FSM_Main::GoRate() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The buttons may be pressed long after this call; the checked reference makes RateOK a no-op
    // if the machine has gone by then.
    CheckedRef<FSM_Main> self(this, Life());
    views->OpenView<View_Popup>("View_Popup_Rate1", [self](View_Popup* popup) {
        UserData& user = UserData::Instance();
        // Counts the offer, not the answer: today's count rises even if the popup could not be
        // made or is simply closed.
        user.SetTodayRateCount(user.TodayRateCount() + 1);
        if (!popup) return;
        Ref<View_Popup> view = popup;
        popup->SetButtonAction("button_Confirm", [view, self] {
            if (View_Popup* p = view.Get()) p->Close();
            // The rated flag is set from this callback, not by the press on the button itself.
            SDKManager::GoRate([self] {
                if (FSM_Main* machine = self.Get()) machine->RateOK();
            });
        });
        popup->SetButtonAction("button_Close", [view] {
            if (View_Popup* p = view.Get()) p->Close();
        });
    });
}

void FSM_Main::RateOK() { UserData::Instance().SetRated(true); }

// The listener is tied to the owner's scope; without a GlobalData nothing is registered and the
// connection is empty.
Connection FSM_Main::OnGoRate(TaskScope& owner, std::function<void()> listener) {
    GlobalData* global = GlobalData::Instance();
    return global ? global->goRateEvent.AddListener(owner, std::move(listener)) : Connection();
}

void FSM_Main::ClearCatchIds() {
    if (GlobalData* global = GlobalData::Instance()) global->skillId = global->fishId = 0;
}

Task<Ref<wrn::Assets::Scripts::View::View>> FSM_Main::OpenVideoShop(
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop) {
    Ref<View_VidoeShop> shop = co_await Open_View_VideoShop(std::move(openCoinShop));
    // Hands the shop on as a plain View; a shop that did not open gives an empty Ref.
    co_return Ref<wrn::Assets::Scripts::View::View>(shop.Get());
}

void FSM_Main::ReturnLobby() { Change<State_Lobby>(); }

void FSM_Main::EnterAquarium() { Change<State_Aquarium>(); }

void FSM_Main::SetLobbyView(View_Lobby* view) {
    if (GlobalData* global = GlobalData::Instance()) global->view_Lobby = view;
}

// Translates this machine's enum into GlobalData's own; any value but Inten becomes None.
void FSM_Main::SetShopReturnType(ShopReturn type) {
    if (GlobalData* global = GlobalData::Instance())
        global->shopReturnType =
            type == ShopReturn::Inten ? GlobalData::ShopReturnType::Inten : GlobalData::ShopReturnType::None;
}

bool FSM_Main::IsGuideRodBuy() const {
    const GlobalData* global = GlobalData::Instance();
    // Type 0 is the rod and also the field's default, so it is the id 100 that marks the purchase.
    return global && global->equipBuyId == 100 && global->equipTypeId == 0;
}
