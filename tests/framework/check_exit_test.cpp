// The foreground-time tracker, the spare fish formulas and the small test components.
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/AppleWatchSupport.h"
#include "framework/CheckExit.h"
#include "framework/Tool.h"
#include "framework/iOS_Popup.h"
#include "framework/test/EnumTest.h"
#include "framework/test/StartTest.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class CheckExitTest : public test::GameTest {
protected:
    // Creates the component on the first call and returns the same one afterwards. The stay is
    // timed from that creation, so a test calls this once before it lets time pass.
    CheckExit& Tracker() {
        if (!exit_) exit_ = GameObject::Create("CheckExit")->AddComponent<CheckExit>();
        return *exit_;
    }
    // Moves only the wall clock; no frames run.
    void Wait(double seconds) { E().GetWallClock().Advance(TimeSpan::FromSeconds(seconds)); }
    // Counts the lines that begin with the report text: rfind with position 0 can match only at
    // the start of the line.
    int Reports() {
        int n = 0;
        for (auto& l : log_.Lines()) n += l.text.rfind("CheckExit: leave reported", 0) == 0;
        return n;
    }
    CheckExit* exit_ = nullptr;
};

TEST_F(CheckExitTest, OneStayIsReportedOnce) {
    Tracker();
    Wait(12.7);
    // Losing focus reports at once, with 12.7 s cut down to 12.
    Tracker().ApplicationFocus(false);
    EXPECT_TRUE(log_.Has("CheckExit: leave reported (杀后台, 12 s)")) << log_.Dump();
    Wait(30);
    Tracker().ApplicationQuit();
    EXPECT_TRUE(log_.Has("手动退"));
    EXPECT_EQ(Reports(), 1) << "a quit from the background reports nothing more";

    // Regaining focus restarts the count, so the next report says 5 s and leaves out the 12.7 s
    // and 30 s before it.
    Tracker().ApplicationFocus(true);  // a new stay
    Wait(5);
    Tracker().ApplicationQuit();
    EXPECT_TRUE(log_.Has("CheckExit: leave reported (手动退, 5 s)")) << log_.Dump();
    EXPECT_EQ(Reports(), 2);
}

TEST_F(CheckExitTest, SpareFormulasAndTestComponents) {
    for (int i = 0; i < 200; ++i) EXPECT_GE(Tool::GetFishLength(50, 0, 0, 0), 0.5f);
    EXPECT_FALSE(Tool::GetAquariumOver());
    EXPECT_FALSE(AppleWatchSupport::IsSupported());
    for (int i = 0; i < 100; ++i) {
        auto three = StartTest::PickThree();
        // A set drops duplicates, so a size of 3 means the three picks differ.
        EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
        for (int v : three) EXPECT_TRUE(v >= 0 && v <= 9);
    }
    EnumTest& e = *GameObject::Create("EnumTest")->AddComponent<EnumTest>();
    e.IsCn();
    e.langType = EnumTest::LangType::english;
    e.IsCn();
    EXPECT_TRUE(log_.Has("cn") && log_.Has("not cn"));
    iOS_Popup::ShowMessage("复制成功");
    // The log is not cleared in this test, so the count also shows that the earlier calls gave no
    // warning.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

}  // namespace
