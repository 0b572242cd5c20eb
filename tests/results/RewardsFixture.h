#pragma once
// The reward screens on a fresh game: tables loaded, a top bar to fly to, videos answered at
// once and watched (the editor profile) unless a test scripts the Android side, and an id for
// every placement the screens report, so each report can be counted.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "lobby/UserInfor.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/SDKManager.h"
#include "results/View_领取收益.h"
#include "tests/ui/view/ViewFixture.h"

namespace test {

class RewardsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        E().GetDevice().SetProfile(engine::BuildProfile::Editor);
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        engine::UiRoot& root = engine::UiRoot::Create("UIRoot", {1080, 1920}, 0);
        engine::GameObject* bar = E().GetAssets().Instantiate("UserInfor", &root.gameObject().GetTransform());
        ASSERT_NE(bar, nullptr) << log_.Dump();
        bar_ = bar->GetComponent<UserInfor>();
        ASSERT_NE(bar_, nullptr);
    }
    UserData& U() { return UserData::Instance(); }
    // Runs until `seconds` of game time have passed since the call.
    void Wait(double seconds) { E().RunFor(seconds); }
    engine::UiInput& Input() { return E().GetInput(); }
    static std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }
    static std::string Shown(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : "(no text)"; }

    // The placement's id is its name with this prefix; an id a report can be told by.
    void Placements(std::initializer_list<const char*> names) {
        for (const char* name : names)
            E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + name, Id(name));
    }
    static std::string Id(const std::string& name) { return "pl" + std::to_string(std::hash<std::string>{}(name) % 100000000); }
    int Reported(const char* name, int type) const {
        int n = 0;
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Placement &&
                r.properties.at("id") == AnalyzeManager::Value(Id(name)) &&
                r.properties.at("type") == AnalyzeManager::Value(int32_t{type}))
                ++n;
        return n;
    }

    // Videos from the Android stand-in, answered as given.
    void Android(AndroidNativeStandIn::Answer video) {
        E().GetDevice().SetProfile(engine::BuildProfile::Android);
        AndroidNativeStandIn::Settings native;
        native.video = video;
        AndroidNativeStandIn::Install(E(), native);
        E().RunFrames(1);
        E().GetDevice().Native().ClearCalls();
    }
    int NativeCalls(const std::string& method) {
        int n = 0;
        for (auto& c : E().GetDevice().Native().Calls()) n += c.method == method;
        return n;
    }

    // The word of the open message popup, or "<none>".
    std::string Message() {
        if (!E().RunUntil([&] { return Views().IsOpenedView("View_Popup_Single"); }, 2)) return "<none>";
        engine::GameObject* word = engine::GameObject::FindByName("View_Popup_Single")->Find("Pad/text_Word");
        return word ? word->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    void CloseMessage() {
        Views().CloseView("View_Popup_Single");
        E().RunFrames(2);
    }
    // The reward popup once it is open; nullptr when it does not open.
    View_领取收益* RewardPopup(double seconds = 2) {
        if (!RunUntilOpen(View_领取收益::kKey, seconds)) return nullptr;
        E().RunFor(0.25);  // the pop-in
        return Opened<View_领取收益>(View_领取收益::kKey);
    }
    int Count(const std::string& name) {
        int n = 0;
        W().ForEachObject([&](engine::GameObject& g) { n += g.Name() == name && !g.IsDestroyed(); });
        return n;
    }

    UserInfor* bar_ = nullptr;
};

}  // namespace test
