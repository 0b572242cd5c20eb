// The foreground-time tracker's leave reports, read back from the analytics sink.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "framework/CheckExit.h"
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

}  // namespace
