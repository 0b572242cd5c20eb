// The developer harnesses of the tween engine, run through their developer actions.
#include <gtest/gtest.h>

#include <map>

#include "framework/DebugAction.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/TestMiniAnim.h"
#include "ui/anim/TestMiniSeq.h"
#include "framework/RunFlags.h"

using namespace engine;
using namespace MiniAnimation;

// Presses the harnesses' developer actions as a menu would and judges them by log lines, positions
// and times. The fixture listens for announced actions and keeps each under its name; Run looks
// one up and calls it, and the test then lets frames pass. Entries are never removed, so an action
// can still be called after its harness is destroyed. The listener must be in place before a
// harness is added, since the map is filled only by announcements.
class HarnessTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RunFlags::SetDevelopmentBuild(true);  // the harnesses offer developer actions
        menu_ = GameObject::Create("menu");
        listening_ = DebugAction::AddActionEvent().AddListener(
            *menu_, [this](const std::string& name, std::function<void()> action) { actions_[name] = action; });
    }
    void Run(const std::string& name) {
        // A fatal assertion leaves only this helper, not the calling test. It also keeps
        // operator[] from inserting an empty function and calling it.
        ASSERT_TRUE(actions_.count(name)) << name;
        actions_[name]();
    }
    int Logged(const std::string& line) const {
        int n = 0;
        // Counts whole-line matches: the comparison adds 1 or 0, and a line that merely contains
        // the text adds nothing.
        for (const auto& l : log_.Lines()) n += l.text == line;
        return n;
    }

    GameObject* menu_ = nullptr;
    Connection listening_;
    std::map<std::string, std::function<void()>> actions_;
};

TEST_F(HarnessTest, AnimationActionsRestartAndStop) {
    GameObject* g = Node("target", {100, 100});
    RectTransform::Of(*g).SetAnchoredPosition({10, 20});
    auto* harness = g->AddComponent<TestMiniAnim>();
    for (const char* name : {"测试删除Setter宿主", "动画", "动画 by AnmationCurve", "动画循环", "停止动画"})
        EXPECT_TRUE(actions_.count(name)) << name;
    harness->animationCurve = AnimationCurve({{0, 0}, {1, 1}});

    Run("动画");
    E().RunFrames(3);
    Run("动画");  // the first is killed, the rectangle put back
    Wait(0.5);
    // One line for two starts: the run that was killed reports no end.
    EXPECT_EQ(Logged("动画结束"), 1);
    EXPECT_FLOAT_EQ(RectTransform::Of(*g).AnchoredPosition().x, 110);

    Run("动画 by AnmationCurve");
    Wait(0.5);
    EXPECT_EQ(Logged("动画结束"), 2);

    Run("动画循环");
    Wait(2.5);
    EXPECT_EQ(Logged("动画结束"), 2) << "a loop for ever never completes";
    Run("停止动画");
    Run("动画循环");
    E().RunFrames(5);
    // The raw pointer cannot tell whether the node still exists; the Ref turns false once it is
    // gone.
    Ref<GameObject> node(g);
    Run("测试删除Setter宿主");  // the loop loses its target
    Wait(0.5);
    EXPECT_FALSE(node) << "the node is gone";
    Run("动画");  // an action of a gone harness does nothing
    E().Step();
}

TEST_F(HarnessTest, SequenceLogsInOrderAndARerunKillsTheFirst) {
    GameObject* holder = Node("seq");
    GameObject* g = Node("rect", {100, 100});
    RectTransform::Of(*g).SetAnchoredPosition({300, 0});
    auto* harness = holder->AddComponent<TestMiniSeq>();
    TemplateContext ctx(*holder, "test");
    harness->ApplyFields(Json{{"rect", "@/UIRoot/rect"}}, ctx);
    E().Step();  // starts and registers its action
    ASSERT_TRUE(actions_.count("执行序列"));

    Run("执行序列");
    // Half a second is before the first line a run logs (at about 1.8 s), so the killed run must
    // leave no line at all and the counts at the end stay at 1.
    Wait(0.5);
    Run("执行序列");  // the first run is killed, the new one starts at (0, 0)
    const double started = Time::TimeSinceStart();
    std::map<std::string, double> at;
    // At most 360 frames, or 6 s, so a sequence that never ends fails the test instead of hanging
    // it. Each line's time is stored only when first seen, to the accuracy of one frame.
    for (int f = 0; f < 60 * 6 && !log_.Has("Await Over"); ++f) {
        E().Step();
        for (const char* line : {"action 执行", "Test1", "Test2", "CallBack 执行", "Await Over"})
            if (!at.count(line) && log_.Has(line)) at[line] = Time::TimeSinceStart() - started;
    }
    // Must come before the lookups below, because at[...] would insert 0 for a line that never
    // appeared.
    ASSERT_EQ(at.size(), 5u) << log_.Dump();
    EXPECT_NEAR(at["action 执行"], 1.8, 0.1);
    EXPECT_NEAR(at["Test1"], 2.8, 0.1);
    EXPECT_NEAR(at["Test2"], 3.8, 0.1);
    // Compared by place in the log, since two lines from one frame get the same time in the map.
    EXPECT_LE(log_.IndexOf("CallBack 执行"), log_.IndexOf("Await Over"));
    EXPECT_EQ(Logged("CallBack 执行"), 1) << "the killed run raised nothing";
    EXPECT_EQ(Logged("Await Over"), 1);
    EXPECT_EQ(Logged("action 执行"), 1);
}
