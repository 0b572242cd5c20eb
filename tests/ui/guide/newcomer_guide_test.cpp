// The newcomer guide: its rules over the step marks, "Skip" and the level; the step runner with
// its popup, pause, logs and timed close; the reward popup and what it grants.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GlobalData.h"
#include "ui/guide/NewcomerGuide.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/ViewClickGuide.h"
#include "ui/view/View_Popup.h"

using namespace engine;

namespace {

using Facts = NewcomerGuide::Facts;

// Builds the facts by hand, so a rule can be checked without stored marks. The lambda keeps its
// own copies of `complete` and `all`, so the Facts stay valid after the arguments are gone. With
// `all` set, any id counts as done and the set is ignored.
Facts With(std::set<int32_t> complete, int32_t skip, int32_t level, bool all = false) {
    return Facts{[complete, all](int32_t id) { return all || complete.count(id) != 0; }, skip, level};
}

// A table of facts against two answers, whether the guide runs and which stage it is at. The two
// are separate: a finished guide is not running yet reports stage 3.
TEST(GuideRules, StageAndGuideFollowTheMarksSkipAndLevel) {
    struct Row {
        const char* what;
        Facts facts;
        bool inGuide;
        int32_t stage;
    };
    // Under Skip 1 the stage follows the marks: nothing done gives 0, step 11 gives 1, steps 11
    // and 17 give 2. Under Skip 2 it stays 0 even with those marks. Under Skip 0 with step 1 open,
    // level 7 is still in the guide at stage 0, while level 8 is out of it at stage 3.
    const Row rows[] = {
        {"all complete, Skip 0", With({}, 0, 10, true), false, 3},
        {"all complete, Skip 1", With({}, 1, 10, true), false, 3},
        {"Skip 1, steps 11 and 17 done, 22 not", With({11, 17}, 1, 10), false, 2},
        {"Skip 1, step 11 done", With({11}, 1, 3), false, 1},
        {"Skip 1, nothing done", With({}, 1, 3), false, 0},
        {"Skip 0, level 5, nothing done", With({}, 0, 5), true, 0},
        {"Skip 0, level 7, nothing done", With({}, 0, 7), true, 0},
        {"Skip 0, level 8, step 1 not done", With({}, 0, 8), false, 3},
        {"Skip 0, level 9, step 1 done, 23 not", With({1}, 0, 9), true, 3},
        {"Skip 0, steps 1 to 22 done", With({1, 11, 17, 22}, 0, 3), true, 3},
        {"Skip 2, level 10", With({}, 2, 10), false, 0},
        {"Skip 2, level 10, 11 and 17 done", With({11, 17}, 2, 10), false, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(NewcomerGuide::InGuide(r.facts), r.inGuide) << r.what;
        EXPECT_EQ(NewcomerGuide::CurrID(r.facts), r.stage) << r.what;
    }
    // Level 8 is the edge here. A player at 8 who has not done step 1 needs no guide, but one who
    // has done it still does, and at level 7 the missing mark makes no difference.
    EXPECT_FALSE(NewcomerGuide::NeedGuide(With({}, 0, 8)));
    EXPECT_TRUE(NewcomerGuide::NeedGuide(With({1}, 0, 8)));
    EXPECT_TRUE(NewcomerGuide::NeedGuide(With({}, 0, 7)));

    // A step may be entered when the one before it is done, it is not done itself, and Skip is 0.
    // With 1 and 2 marked that leaves only 3 of the steps tried.
    const Facts early = With({1, 2}, 0, 5);
    EXPECT_TRUE(NewcomerGuide::CanEntry(early, 3));
    EXPECT_FALSE(NewcomerGuide::CanEntry(early, 2)) << "done already";
    EXPECT_FALSE(NewcomerGuide::CanEntry(early, 4)) << "step 3 first";
    EXPECT_FALSE(NewcomerGuide::CanEntry(With({1, 2}, 1, 5), 3)) << "skipped";
}

class GuideTest : public test::ViewTest {
protected:

    // The time scale is static and the pause tests leave it changed, so it is put back to 1 here.
    // Otherwise a test that stopped at scale 0 would hand a frozen clock to the next one.
    void TearDown() override {
        Time::SetTimeScale(1);
        test::ViewTest::TearDown();
    }
    NewcomerGuide& G() { return NewcomerGuide::Instance(); }
    UserData& U() { return UserData::Instance(); }
    // The stored marks as the step test, with `done` marked: the guide as a new player sees it.
    void StoredMarks(std::set<int32_t> done) {
        // Marks are written through UserData and read back from the setting keyed by id, such as
        // NewTouristInfo_3. The step test looks the value up on each call, so a mark made while a
        // step runs is seen at once by CanEntryGuide.
        for (int32_t id : done) U().CompleteTouristInfoNew(id, true);
        G().SetStepTest([](int32_t id) { return UserData::GetSettingInt(Str("NewTouristInfo_", id)) == 1; });
    }
    // The range includes `last`, so UpTo(5) makes step 6 the next one to enter.
    static std::set<int32_t> UpTo(int32_t last) {
        std::set<int32_t> s;
        for (int32_t id = 1; id <= last; ++id) s.insert(id);
        return s;
    }
    // Keeps the info lines alone, in the order logged, so whole lists can be compared without
    // lines of other levels getting in the way.
    std::vector<std::string> Infos() const {
        std::vector<std::string> out;
        for (const LogLine& l : log_.Lines())
            if (l.level == LogLevel::Info) out.push_back(l.text);
        return out;
    }
    // The popup must already be visible: Opened gives null otherwise, and the result is used
    // without a check. Wait with RunUntilOpen first.
    std::string Word(const std::string& popup) {
        return Opened<View_Popup>(popup)->gameObject().Find("Pad/text_Word")->GetComponent<Text>()->GetText();
    }
};

// No step test is installed here, so the guide uses its own, under which each of the 23 steps
// counts as complete.
TEST_F(GuideTest, WithTheShippedMarksTheGuideNeverStartsAndEveryStepGoesOnAtOnce) {
    for (int32_t skip : {0, 1}) {
        U().SetSkip(skip);
        EXPECT_FALSE(G().isInGuide()) << "Skip " << skip;
        EXPECT_EQ(G().GetGuideCurrID(), 3) << "Skip " << skip;
    }
    // IsNeedGuide stays true although isInGuide was false just above: it tells whether the player
    // belongs to the guide's audience, not whether steps are left.
    EXPECT_TRUE(G().IsNeedGuide());
    EXPECT_TRUE(G().CanTriggerMainTask());
    EXPECT_FALSE(G().IsHaveTensionMin());
    EXPECT_TRUE(G().IsHaveTensionMax());
    EXPECT_FALSE(G().IsJerkStop());
    EXPECT_TRUE(G().IsShowPlayerGuideRewardUI());
    for (int32_t id = 1; id <= 23; ++id) EXPECT_FALSE(G().CanEntryGuide(id)) << id;

    log_.Clear();
    std::vector<std::string> seenByK;
    int runs = 0;
    G().TouristGameNew(5, [&] {
        ++runs;
        // The log is copied inside the continuation. Comparing this copy with the full list shows
        // that both lines were written before the continuation ran, not after it.
        seenByK = Infos();
    });
    EXPECT_EQ(runs, 1) << "k runs before TouristGameNew returns";
    const std::vector<std::string> lines{"touristId:5", "touristId complete:5"};
    EXPECT_EQ(seenByK, lines);
    EXPECT_EQ(Infos(), lines);

    log_.Clear();
    G().TouristGameNew(5, nullptr);
    EXPECT_EQ(Infos(), lines) << "a null continuation is skipped";
    // One frame passes before the check, so that a popup queued by either call would have had its
    // chance to appear.
    E().Step();
    EXPECT_EQ(Views().ViewDic().count("View_Popup_Guide"), 0u) << "no popup for a complete step";
    EXPECT_FALSE(G().GameGuidePause());
}

// Follows one step from call to press. The call pauses the fight and queues the popup; the press
// marks the step, ends the pause, restores the time scale and runs the continuation.
TEST_F(GuideTest, AStepShowsItsPopupHoldsTheFightAndGoesOnWhenItsButtonIsPressed) {
    StoredMarks({1, 2});
    ASSERT_TRUE(G().CanEntryGuide(3));
    std::vector<bool> pauses;
    G().SetGuidePauseHook([&](bool p) { pauses.push_back(p); });
    int runs = 0;
    G().TouristGameNew(3, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(G().GameGuidePause());
    EXPECT_FALSE(G().CanEntryGuide(4)) << "step 3 is marked only when pressed";
    ASSERT_TRUE(RunUntilOpen("View_Popup_Guide"));
    EXPECT_EQ(Word("View_Popup_Guide"), "ooo");
    EXPECT_EQ(Views().FindVisableView("View_Popup_Guide")->transform().Parent(),
              &Views().GroupRoot(ViewGroup::Top)->GetTransform());

    NewcomerGuide::PauseTime(true);  // as the trip does while a step shows
    // Two seconds is twice the delay after which steps 6 and 10 close, so a timed close applied to
    // this step by mistake would show up here.
    E().RunFor(2);
    EXPECT_EQ(runs, 0) << "no timed close for step 3";
    log_.Clear();
    Tap("View_Popup_Guide/Pad/btn_Close");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(G().CanEntryGuide(4));
    EXPECT_FALSE(G().GameGuidePause());
    // The hook must fire once for the pause and once for the release. A repeated call with the
    // same value would make the list longer and fail.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_TRUE(log_.Contains("touristId_Click:3")) << log_.Dump();
    // Tap has already run one frame. The popup is looked at after one more, which leaves time for
    // the close to finish.
    E().Step();
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Guide"));
}

// These two steps are marked when they start, unlike step 3, which waits for its press. Both go
// through the same run, and the only difference expected is that step 10 leaves the fight going.
TEST_F(GuideTest, StepsSixAndTenCloseByThemselvesAfterASecondAndStillGoOn) {
    for (int32_t id : {6, 10}) {
        SCOPED_TRACE(testing::Message() << "step " << id);
        StoredMarks(UpTo(id - 1));
        int runs = 0;
        G().TouristGameNew(id, [&] { ++runs; });
        EXPECT_FALSE(G().CanEntryGuide(id)) << "marked at once";
        EXPECT_EQ(G().GameGuidePause(), id == 6) << "step 10 does not hold the fight";
        ASSERT_TRUE(RunUntilOpen("View_Popup_Guide"));
        // The two waits bracket the one-second close: at 0.8 the popup must still be there, and at
        // 1.1 it must be gone.
        E().RunFor(0.8);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(Views().IsOpenedView("View_Popup_Guide"));
        E().RunFor(0.3);
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Guide"));
        EXPECT_EQ(runs, 1) << "the timed close runs the click action";
        EXPECT_FALSE(G().GameGuidePause()) << "and lets the fight go on";
        // Runs well past the close to show that neither the timer nor the closing popup calls the
        // continuation a second time.
        E().RunFor(2);
        EXPECT_EQ(runs, 1) << "once";
    }
}

// Steps 6 and 7 show in a popup with the same key, so a timer that closed by key alone would take
// down whichever step is open when it fires.
TEST_F(GuideTest, APressBeforeTheTimedCloseGoesOnOnceAndTheTimerLeavesTheNextStepAlone) {
    StoredMarks(UpTo(5));
    int six = 0, seven = 0;
    G().TouristGameNew(6, [&] {
        ++six;
        // Step 7 is started from inside step 6's continuation, so TouristGameNew has to cope with
        // being entered again while the press on step 6 is still being handled.
        G().TouristGameNew(7, [&] { ++seven; });
    });
    ASSERT_TRUE(RunUntilOpen("View_Popup_Guide"));
    E().RunFor(0.3);
    Tap("View_Popup_Guide/Pad/btn_Close");
    EXPECT_EQ(six, 1);
    ASSERT_TRUE(RunUntilOpen("View_Popup_Guide")) << "step 7 shows";
    EXPECT_TRUE(G().GameGuidePause());
    // The press came 0.3 seconds after the popup opened, so 1.5 more reaches 1.8 and passes the
    // moment when step 6 would have closed.
    E().RunFor(1.5);
    EXPECT_TRUE(Views().IsOpenedView("View_Popup_Guide")) << "step 6's timer does not close step 7";
    EXPECT_EQ(six, 1);
    EXPECT_EQ(seven, 0);
    Tap("View_Popup_Guide/Pad/btn_Close");
    EXPECT_EQ(seven, 1);
}

class RewardTest : public GuideTest {
protected:
    // The base SetUp comes first because the button is created under a view group. The button
    // stands in for the lobby's map button, and the hooks hand it to the guide as the target to
    // point at.
    void SetUp() override {
        GuideTest::SetUp();
        GameObject* g = GameObject::Create("btn_Map", &Views().GroupRoot(ViewGroup::Overlay)->GetTransform());
        map_ = &RectTransform::Of(*g);
        map_->SetSizeDelta({200, 120});
        // As View_Lobby::ShowGuideClick does: the overlay on the target, closed by its own close.
        G().SetLobbyHooks([this] { return map_.Get(); },
                          [this](RectTransform& target, Vector2Int dir, float scale) {
                              // The call is recorded before the overlay opens, so a test can check
                              // the target, direction and scale without waiting for the view.
                              calls_.push_back({&target, dir, scale});
                              ViewClickGuideData data{[] { ViewManager::Instance()->CloseView("ViewClickGuide"); },
                                                      &target, dir, false, scale};
                              Views().OpenView<ViewClickGuide>("ViewClickGuide", nullptr, ViewGroup::Default, data);
                          });
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the popup
    // never opens the result is null, so callers check it before going on.
    View_Popup* OpenReward() {
        G().ShowPlayerGuideRewardUI();
        EXPECT_TRUE(RunUntilOpen("View_Popup_Reward")) << log_.Dump();
        return Opened<View_Popup>("View_Popup_Reward");
    }
    struct Call {
        RectTransform* target;
        Vector2Int dir;
        float scale;
    };
    Ref<RectTransform> map_;
    std::vector<Call> calls_;
};

// Checks that what the popup shows and what the press grants agree at each stage. The amounts are
// written out on both sides, so a change to just one of them fails.
TEST_F(RewardTest, ThePopupShowsItsStageAndGrantsExactlyWhatItShows) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool coin;
        std::string icon;  // "" = hidden
        int64_t coins;
        int32_t props;
    };
    // The order matters. The first case relies on the guide's own step test, and the later ones
    // replace it for the rest of the run. The last case keeps the test from stage 1, but Skip 2
    // gives stage 0 whatever the marks say.
    const Case cases[] = {
        {"stage 3 (the shipped marks)", [this] { U().SetSkip(0); }, true, "<sprite=3>x10", 5000, 10},
        {"stage 2", [this] { G().SetStepTest([](int32_t id) { return id == 11 || id == 17; }); U().SetSkip(1); },
         true, "<sprite=3>x5", 5000, 5},
        {"stage 1", [this] { G().SetStepTest([](int32_t id) { return id == 11; }); U().SetSkip(1); }, true, "", 5000, 0},
        {"stage 0", [this] { U().SetSkip(2); }, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        calls_.clear();
        // Balances carry over from case to case, so each one measures the difference from its own
        // start. After two cases the coins are already up by 10000.
        const int64_t coins = U().CoinCount();
        const int32_t props = U().CoinPropCount();
        View_Popup* p = OpenReward();
        ASSERT_NE(p, nullptr);
        GameObject& award = *p->gameObject().Find("Pad/Award");
        EXPECT_EQ(award.Find("text_Coin")->ActiveSelf(), c.coin);
        EXPECT_FALSE(award.Find("text_Exp")->ActiveSelf());
        EXPECT_EQ(award.Find("text_Icon")->ActiveSelf(), !c.icon.empty());
        if (c.coin) {
            EXPECT_EQ(award.Find("text_Coin")->GetComponent<Text>()->GetText(), "<sprite=1>x5000");
        }
        if (!c.icon.empty()) {
            EXPECT_EQ(award.Find("text_Icon")->GetComponent<Text>()->GetText(), c.icon);
        }
        EXPECT_EQ(U().CoinCount(), coins) << "nothing before the press";

        Tap("View_Popup_Reward/Pad/button_Middle");
        EXPECT_EQ(U().CoinCount() - coins, c.coins);
        EXPECT_EQ(U().CoinPropCount() - props, c.props) << "the props it shows are granted";
        ASSERT_EQ(calls_.size(), 1u) << "the click guide points at the map button";
        EXPECT_EQ(calls_[0].target, map_.Get());
        EXPECT_EQ(calls_[0].dir, (Vector2Int{0, -1}));
        EXPECT_EQ(calls_[0].scale, 1.f);
        ASSERT_TRUE(RunUntilOpen("ViewClickGuide"));
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Reward"));
        Canvas* own = map_.Get()->gameObject().GetComponent<Canvas>();
        ASSERT_NE(own, nullptr);
        EXPECT_TRUE(own->OverrideSorting()) << "the map button draws above the overlay";
        // The overlay is closed and a frame run so that the next case starts without it. If it
        // stayed open, the next wait for ViewClickGuide would succeed at once on the old one.
        Views().CloseView("ViewClickGuide");
        E().Step();
    }
}

// With 1 to 22 marked, step 23 is still open, so the press on the reward grants the coins and
// starts that step. The map is pointed at only from the step's continuation.
TEST_F(RewardTest, InsideTheGuideTheButtonRunsTheLastStepBeforePointingAtTheMap) {
    StoredMarks(UpTo(22));
    U().SetSkip(0);
    ASSERT_TRUE(G().CanEntryGuide(23));
    const int64_t coins = U().CoinCount();
    ASSERT_NE(OpenReward(), nullptr);
    Tap("View_Popup_Reward/Pad/button_Middle");
    EXPECT_EQ(U().CoinCount() - coins, 5000);
    EXPECT_TRUE(calls_.empty()) << "not before step 23 is pressed";
    ASSERT_TRUE(RunUntilOpen("View_Popup_Guide"));
    Tap("View_Popup_Guide/Pad/btn_Close");
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_FALSE(G().isInGuide()) << "step 23 ends the guide";
    // Checked again after step 23 to show that finishing the step does not grant the reward a
    // second time.
    EXPECT_EQ(U().CoinCount() - coins, 5000);
}

// PauseTime keeps no earlier scale: releasing writes 1, so a slowed clock comes back at full
// speed.
TEST_F(GuideTest, PauseTimeGoesBackToOneAndTaskDataResets) {
    Time::SetTimeScale(0.5f);
    NewcomerGuide::PauseTime(true);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    NewcomerGuide::PauseTime(false);
    EXPECT_EQ(Time::TimeScale(), 1.f) << "not the 0.5 from before";

    GlobalData* global = GlobalData::Instance();
    ASSERT_NE(global, nullptr);
    // Each field gets a value different from its reset value, so one that ResetTaskComData missed
    // would be noticed. The ids for equipment reset to -1, while fishId and skillId reset to 0.
    global->fishId = 7;
    global->equipBuyId = global->equipIntId = global->onEquipId = 3;
    global->skillId = 2;
    global->isInten = true;
    global->ResetTaskComData();
    EXPECT_EQ(global->fishId, 0);
    EXPECT_EQ(global->equipBuyId, -1);
    EXPECT_EQ(global->equipIntId, -1);
    EXPECT_EQ(global->onEquipId, -1);
    EXPECT_EQ(global->skillId, 0);
    EXPECT_FALSE(global->isInten);
}

}  // namespace
