// The foreground-time tracker's leave reports, read back from the analytics sink; the spare
// fish formulas and the small test components.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "framework/AppleWatchSupport.h"
#include "flow/CheckExit.h"
#include "flow/Tool.h"
#include "framework/iOS_Popup.h"
#include "framework/test/EnumTest.h"
#include "flow/test/StartTest.h"
#include "platform/AnalyzeManager.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class CheckExitTest : public test::GameTest {
protected:
    void Wait(double seconds) { E().GetWallClock().Advance(TimeSpan::FromSeconds(seconds)); }
    // The leave reports as "reason seconds", in order.
    std::vector<std::string> Leaves() {
        std::vector<std::string> out;
        for (const auto& r : AnalyzeManager::Reports()) {
            if (r.kind != AnalyzeManager::ReportKind::UserOut) continue;
            EXPECT_EQ(r.properties.at("userId"), AnalyzeManager::Value("player-7"));
            out.push_back(Str(std::get<std::string>(r.properties.at("reason")), " ",
                              std::get<int32_t>(r.properties.at("duration"))));
        }
        return out;
    }
};

TEST_F(CheckExitTest, EachStayIsReportedOnceInWholeSeconds) {
    UserData::Instance().SetUserId("player-7");
    auto* tracker = GameObject::Create("CheckExit")->AddComponent<CheckExit>();
    Wait(12.7);
    tracker->ApplicationFocus(false);
    tracker->ApplicationQuit();  // from the background: the stay was reported already
    EXPECT_EQ(Leaves(), (std::vector<std::string>{"杀后台 12"}));
    EXPECT_TRUE(log_.Has("手动退"));

    tracker->ApplicationFocus(true);  // a new stay
    Wait(5.9);
    tracker->ApplicationQuit();
    EXPECT_EQ(Leaves(), (std::vector<std::string>{"杀后台 12", "手动退 5"}));
}

// The spare fish formulas and the small test components.
class SpareToolsTest : public test::GameTest {};

TEST_F(SpareToolsTest, FormulasAndTestComponents) {
    for (int i = 0; i < 200; ++i) EXPECT_GE(Tool::GetFishLength(50, 0, 0, 0), 0.5f);
    EXPECT_FALSE(Tool::GetAquariumOver());
    EXPECT_FALSE(AppleWatchSupport::IsSupported());
    for (int i = 0; i < 100; ++i) {
        auto three = StartTest::PickThree();
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        for (int v : three) EXPECT_TRUE(v >= 0 && v <= 9);
    }
    EnumTest& e = *GameObject::Create("EnumTest")->AddComponent<EnumTest>();
    e.IsCn();
    e.langType = EnumTest::LangType::english;
    e.IsCn();
    EXPECT_TRUE(log_.Has("cn") && log_.Has("not cn"));
    iOS_Popup::ShowMessage("复制成功");
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

}  // namespace
