#include "lobby/View_Lobby.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/UserInfor.h"
#include "platform/AnalyzeManager.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

void View_Lobby::Declare(FieldsOf<View_Lobby>& f) {
    f.Field("地点显示txt", &View_Lobby::地点显示txt);
    f.Field("btn_Start", &View_Lobby::btn_Start);
    f.Field("btn_Aqua", &View_Lobby::btn_Aqua);
    f.Field("btn_Map", &View_Lobby::btn_Map);
    f.Field("btn_View14", &View_Lobby::btn_View14);
    f.Field("btn_VideoShop", &View_Lobby::btn_VideoShop);
    f.Field("userInfor", &View_Lobby::userInfor);
}

void View_Lobby::OnInit() {
    auto bind = [this](Ref<MyBtn>& button, Connection& kept, std::function<void()> fn) {
        if (MyBtn* b = button.Get()) kept = b->onClick().AddListener(*this, std::move(fn));
    };
    bind(btn_Start, startClicked_, [this] { StartGame(); });
    bind(btn_Aqua, aquaClicked_, [this] {
        RunAction("Open_View_Aqua");
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::main_click_once, {{AnalyzeManager::Property::main_aquarium, 1}});
    });
    bind(btn_Map, mapClicked_, [this] { Open_View_SelectMap(); });
    bind(btn_View14, view14Clicked_, [this] { RunAction("Open_View_14+"); });
    bind(btn_VideoShop, videoClicked_, [this] { Open_VideoShop(); });
    if (UserInfor* bar = userInfor.Get()) {
        bar->Init(*this, [this](ShopConfig::Product_Type_All type) { RunAction("Open_View_CoinShop", type); }, nullptr, "");
    }
}

void View_Lobby::OnOpen() {
    if (Text* t = 地点显示txt.Get()) {
        const Table_Map* map = Resources::Instance().GetMapTableFromId(UserData::Instance().MapId());
        t->SetText(map ? LocalizationManager::Instance().GetStrByIdNew(map->name) : "");
    }
}

void View_Lobby::StartGame() {
    CancelGuideClick();
    RunAction("StartGame");
}

void View_Lobby::Open_View_SelectMap() {
    CancelGuideClick();
    RunAction("Open_View_SelectMap");
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::main_click_once, {{AnalyzeManager::Property::main_fishing_ground, 1}});
}

void View_Lobby::Open_VideoShop() { RunAction("Open_View_VideoShop"); }

void View_Lobby::ShowGuideClick(RectTransform& targetRect, Vector2Int dir, float arrowScale) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    ViewClickGuideData data{[] { View_Lobby::CancelGuideClick(); }, Ref<RectTransform>(&targetRect), dir, false, arrowScale};
    views->OpenViewAsync<ViewClickGuide>("ViewClickGuide", ViewGroup::Default, std::move(data)).Forget();
}

void View_Lobby::CancelGuideClick() {
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("ViewClickGuide");
}
