#pragma once
// The landing screen opened from its shipped template the way the fishing state opens it, with
// a landed fish made as the trip makes it and a record whose callbacks note what they were
// asked. Android's stand-in answers videos, so banners and interstitials reach its channel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/SDKManager.h"
#include "results/View_Landing.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/TripGame.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/MyBtn.h"

namespace landing_test {

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

// The trip controller's side of the water overlay.
class WaterInvoker : public IScreenWaterEvent {
public:
    const std::function<void(bool, bool)>& GetScreenWaterEvent() const override { return event; }
    void SetScreenWaterEvent(std::function<void(bool, bool)> e) override { event = std::move(e); }
    std::function<void(bool, bool)> event;
};

// The ad placements of the result screens, by their names in the settings.
inline const char* const kPlacements[][2] = {
    {View_Landing::五倍出售广告上报Id, "videosale0000000000001"}, {View_Landing::Banner上报Id, "banner000000000000001"},
    {View_Landing::插屏广告上报Id, "interstitial00000001"},      {View_Landing::黄金渔获上报Id, "goldencatch000000001"},
    {"限时商店", "limitedshop000000001"},                          {"水族馆金币扩展", "aquacoin000000000001"},
    {"水族馆免费扩展", "aquavideo00000000001"}};

class LandingTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        for (const auto& p : kPlacements)
            E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + p[0], p[1]);
        Android(AndroidNativeStandIn::Answer::Success);
        const auto& grounds = Resources::Instance().渔场_鱼库dic();
        ASSERT_FALSE(grounds.empty());
        row_ = grounds.begin()->second.front();
        ASSERT_NE(row_, nullptr);
    }

    UserData& U() { return UserData::Instance(); }
    ViewManager& Views() { return *ViewManager::Instance(); }
    static std::string T(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

    // The Android stand-in answering videos so (the channel's calls are cleared).
    void Android(AndroidNativeStandIn::Answer video) {
        E().GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Settings native;
        native.video = video;
        AndroidNativeStandIn::Install(E(), native);
        E().RunFrames(1);
        E().GetDevice().Native().ClearCalls();
    }
    int NativeCalls(const std::string& method) const {
        int n = 0;
        for (const auto& c : engine_->GetDevice().Native().Calls()) n += c.method == method;
        return n;
    }

    // A landed fish as the trip leaves it: its row bound, its scores and its worth set. Three
    // equal parts make the score: 800 each is 2400, grade 7.
    Entity_Fish* Fish(int32_t part = 800, float grams = 1250, float cm = 42.f, int32_t coins = 37, int32_t diamonds = 0,
                      int32_t exp = 12) {
        GameObject* model = GameObject::Create("LandedFish");
        Entity_Fish* fish = model->AddComponent<Entity_Fish>();
        fish->SetTable(*row_);
        fish->Set评分(part, part);
        fish->Set力量评分(part);
        fish->Set收获(cm, grams, coins, diamonds, exp);
        return fish;
    }

    // Opens the landing as the fishing state does and waits until it shows.
    View_Landing* Open(Entity_Fish* fish, bool owned = false) {
        View_LandingData data;
        data.screenWsaterInvoker = &water_;
        data.fish = fish;
        data.已拥有 = owned;
        data.AnimaAction = [this](View_Landing* view, bool isShowRate, Entity_Fish* f) {
            anima_.push_back({view, isShowRate, f});
        };
        data.Aqua = [this] { ++aquas_; };
        data.GuideNext = [this] { ++guideNexts_; };
        data.Sale = [this](int32_t n) { sales_.push_back(n); };
        data.openCoinShop = [](ShopConfig::Product_Type_All) {};
        auto open = Views().OpenViewAsync<View_Landing>("View_Landing", ViewGroup::Overlay, data);
        EXPECT_TRUE(E().RunUntil([&] { return open.IsDone(); }, 5)) << log_.Dump();
        view_ = open.IsDone() && open.Succeeded() ? open.Result().Get() : nullptr;
        EXPECT_NE(view_, nullptr) << log_.Dump();
        return view_;
    }
    void Close() {
        Views().CloseView("View_Landing");
        E().RunFrames(3);
    }
    // Long enough for any entry to have run out.
    void RunOut() { Wait(4); }

    // A tap on a child of the landing, then the animated button's spring.
    void Tap(const std::string& path) {
        UiPressResult pressed = Input().Press("View_Landing/" + path);
        ASSERT_TRUE(pressed.ok) << path << ": " << pressed.reason;
        Wait(0.15);
    }
    std::string SaleLabel() const { return view_->出售按钮txt->GetText(); }
    bool VideoOffered() const { return view_->btn_看广告5倍出售->gameObject().ActiveSelf(); }

    // The text of the message popup, or "<none>"; the popup is closed again.
    std::string Message() {
        if (!E().RunUntil([this] { return Views().IsOpenedView("View_Popup_Single"); }, 5)) return "<none>";
        std::string text = GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word")->GetComponent<Text>()->GetText();
        Views().CloseView("View_Popup_Single");
        E().RunFrames(3);
        return text;
    }
    // Placement reports of one id and kind (1 shown, 2 clicked).
    static int Reported(const std::string& id, int type) {
        int n = 0;
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Placement &&
                r.properties.at("id") == AnalyzeManager::Value(id) &&
                r.properties.at("type") == AnalyzeManager::Value(int32_t{type}))
                ++n;
        return n;
    }

    struct AnimaCall {
        View_Landing* view;
        bool isShowRate;
        Entity_Fish* fish;
    };
    const Table_鱼* row_ = nullptr;
    WaterInvoker water_;
    View_Landing* view_ = nullptr;
    std::vector<AnimaCall> anima_;
    std::vector<int32_t> sales_;
    int aquas_ = 0, guideNexts_ = 0;
};

}  // namespace landing_test
