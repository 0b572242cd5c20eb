// The fishing-failure screen: the lost fish and the caller's actions, the lock offer on the
// play stream's draw, the try-out of the best unlocked diamond set, their videos, and the
// first-failure report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "platform/AndroidNativeStandIn.h"
#include "platform/SDKManager.h"
#include "results/View_钓鱼失败.h"
#include "tests/results/ResultsFixture.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Opens the failure screen with a lost fish and two recording callbacks, then checks what its
// buttons and videos do to the user data and the reports. Placement ids are written to the
// settings in SetUp, and the same constants are matched again when reports are counted. The lock
// offer depends on the play stream, so tests that need a certain outcome seed it just before
// opening. The screen object is reused between openings, which is why several tests close and open
// it again.
constexpr const char* kKey = "View_Failed";
constexpr const char* kLockId = "lockfish00000000000001";
constexpr const char* kSetId = "advancedset00000000001";
constexpr const char* kFirstId = "firstfail0000000000001";

class FailureScreenTest : public test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Editor);  // videos are answered at once, watched
        for (auto [name, id] : {std::pair{View_钓鱼失败::k锁定渔获广告, kLockId}, std::pair{View_钓鱼失败::k高级渔具套装广告, kSetId},
                                std::pair{View_钓鱼失败::k首次失败上报, kFirstId}})
            E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + name, id);
        // Points at a row held by Resources, not owned here. Open dereferences it, so SetUp
        // asserts on it, and GoogleTest skips the test body when that assertion fails.
        row_ = Resources::Instance().GetFishTableFromFishId(101);
        ASSERT_NE(row_, nullptr);
        UserData& user = UserData::Instance();
        // No try-out running and two videos left: the state from which the diamond set can be
        // offered.
        user.Set高级渔具套装剩余体验次数(0);
        user.Set高级渔具套装的可看广告次数(2);
    }
    // As the fishing state does: by name, filled in the pre-open step.
    View_钓鱼失败* Open(bool lineBroke = false) {
        Views().OpenView<View_钓鱼失败>(kKey, [this, lineBroke](View_钓鱼失败* v) {
            if (!v) return;
            // The callbacks only append a name, so calls_ records both which action ran and how
            // often.
            v->设置数据(lineBroke, *row_, "tip", [this] { calls_.push_back("shop"); }, [this] { calls_.push_back("retry"); });
        }, ViewGroup::Overlay);
        if (!RunUntilOpen(kKey)) return nullptr;
        return Opened<View_钓鱼失败>(kKey);
    }
    // The ASSERT ends this helper only, not the test that called it.
    void Close() {
        Views().CloseView(kKey);
        ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 5));
    }
    // Counts the placement reports with this id and type. A negative count accepts any and skips
    // that comparison. The kind is tested first, so the properties are looked up only on placement
    // reports.
    int Reported(const char* id, int type, int count = -1) const {
        int n = 0;
        for (const auto& r : AnalyzeManager::Reports())
            if (r.kind == AnalyzeManager::ReportKind::Placement &&
                r.properties.at("id") == AnalyzeManager::Value(std::string(id)) &&
                r.properties.at("type") == AnalyzeManager::Value(int32_t{type}) &&
                (count < 0 || r.properties.at("count") == AnalyzeManager::Value(int32_t{count})))
                ++n;
        return n;
    }
    // Switches from the editor's instant answers to the Android path, where the given answer
    // decides how a video ends. The profile is set before the native side is installed, and one
    // frame runs before the test goes on.
    void Android(AndroidNativeStandIn::Answer video) {
        E().GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Settings native;
        native.video = video;
        AndroidNativeStandIn::Install(E(), native);
        E().RunFrames(1);
    }
    std::string Path(const std::string& child) const { return std::string(kKey) + "/bg/" + child; }

    const Table_鱼* row_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(FailureScreenTest, ItNamesTheLostFishAndBackAndRetryRunTheSameAction) {
    View_钓鱼失败* v = Open(true);
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(v->鱼名Txt->GetText(), row_->名称);
    EXPECT_EQ(v->提示Txt->GetText(), "tip");
    EXPECT_TRUE(v->鱼线断obj->ActiveSelf());
    EXPECT_FALSE(v->鱼逃跑obj->ActiveSelf());
    ASSERT_NE(v->逃走的鱼table(), nullptr);
    EXPECT_EQ(v->逃走的鱼table()->ID, 101);
    E().RunFrames(3);
    EXPECT_EQ(v->鱼Img->SpriteName(), row_->图标);
    // Back and retry both append "retry", hence two of them before "shop".
    for (const char* b : {"返回Btn", "重新钓鱼Btn", "商店Btn"}) Tap(Path(b));
    EXPECT_EQ(calls_, (std::vector<std::string>{"retry", "retry", "shop"}));

    Close();
    // The second opening gets the same object, so its line-broken state and its actions have to be
    // replaced, not added to. A leftover action would make the single press below record two
    // entries.
    ASSERT_EQ(Open(false), v) << "the manager reuses the screen";
    EXPECT_FALSE(v->鱼线断obj->ActiveSelf());
    EXPECT_TRUE(v->鱼逃跑obj->ActiveSelf());
    calls_.clear();
    Tap(Path("重新钓鱼Btn"));
    EXPECT_EQ(calls_, (std::vector<std::string>{"retry"})) << "one action per press over two openings";
}

TEST_F(FailureScreenTest, TheLockIsOfferedForADrawOfThirtyOrLessFromThePlayStream) {
    // The bound is inclusive: 30 still offers the lock, 30.01 does not.
    for (auto [draw, offered] : {std::pair{0.f, true}, std::pair{30.0f, true}, std::pair{30.01f, false}, std::pair{100.f, false}})
        EXPECT_EQ(View_钓鱼失败::锁定渔获可显示(draw), offered) << draw;

    bool seenOffered = false, seenNot = false;
    for (uint64_t seed = 1; seed <= 40 && !(seenOffered && seenNot); ++seed) {
        Random::Play().Seed(seed);
        const float draw = Random::Play().Range(0.f, 100.f);
        // Seeded again after the look ahead, so the screen draws the very number just read. This
        // holds as long as the lock's draw is the first one the opening takes from the play
        // stream.
        Random::Play().Seed(seed);
        View_钓鱼失败* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        const bool offered = v->锁定渔获Btn->gameObject().ActiveSelf();
        EXPECT_EQ(offered, draw <= 30) << "seed " << seed << " drew " << draw;
        (offered ? seenOffered : seenNot) = true;
        Close();
    }
    // Without this the loop could pass having met only one of the two outcomes.
    EXPECT_TRUE(seenOffered && seenNot);
}

TEST_F(FailureScreenTest, AWatchedLockVideoLocksTheFishForTheNextCast) {
    uint64_t seed = 1;
    for (;; ++seed) {  // a seed whose draw offers the lock
        Random::Play().Seed(seed);
        if (Random::Play().Range(0.f, 100.f) <= 30) break;
    }
    // The search used up the draw, so the stream is rewound to it before the screen opens.
    Random::Play().Seed(seed);
    View_钓鱼失败* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(Reported(kLockId, AnalyzeManager::PlacementShown), 1);
    Tap(Path("锁定渔获Btn"));
    EXPECT_EQ(Reported(kLockId, AnalyzeManager::PlacementClicked), 1);
    EXPECT_EQ(UserData::Instance().下次钓鱼锁定的鱼ID(), 101);
    EXPECT_FALSE(v->锁定渔获Btn->Interactable());
    EXPECT_EQ(Message(), TextOf(44682));
}

TEST_F(FailureScreenTest, AFailedOrMissingVideoSaysSoAndChangesNothing) {
    struct Case {
        AndroidNativeStandIn::Answer answer;
        int32_t text;
    };
    for (Case c : {Case{AndroidNativeStandIn::Answer::Fail, 44681}, Case{AndroidNativeStandIn::Answer::NoVideo, 44410}}) {
        Android(c.answer);
        View_钓鱼失败* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        // Called directly because the stream is not seeded here, and this opening may not show the
        // lock button.
        v->锁定渔获点击时();
        EXPECT_EQ(Message(), TextOf(c.text)) << c.text;
        CloseMessage();
        Wait(0.4);  // the try-out panel slides in after the screen
        Tap(Path("体验高级套装/看广告Btn"));
        EXPECT_EQ(Message(), TextOf(c.text)) << c.text;
        CloseMessage();
        UserData& user = UserData::Instance();
        EXPECT_EQ(user.下次钓鱼锁定的鱼ID(), 0) << c.text;
        EXPECT_EQ(user.高级渔具套装的可看广告次数(), 2) << c.text;
        EXPECT_EQ(user.高级渔具套装剩余体验次数(), 0) << c.text;
        // A video that was not watched to its end must leave the button usable for another try.
        EXPECT_TRUE(v->体验高级套装ui.看广告Btn->Interactable()) << c.text;
        Close();
    }
    EXPECT_EQ(TextOf(44681), "广告未播完");
}

TEST_F(FailureScreenTest, AWatchedTryOutVideoGivesThreeTripsOfTheBestUnlockedDiamondSet) {
    UserData& user = UserData::Instance();
    user.SetExp(122500);  // the top level: the level-12 diamond rows are the best
    View_钓鱼失败* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    ASSERT_TRUE(v->显示体验高级套装ui());
    EXPECT_EQ(Reported(kSetId, AnalyzeManager::PlacementShown), 1);
    // The thousands digit is the kind and the rest the row, so 1112 to 6112 is one piece of each
    // of the six kinds.
    EXPECT_EQ(v->要体验的渔具ids(), (std::vector<int32_t>{1112, 2112, 3112, 4112, 5112, 6112})) << "ordered by kind";
    EXPECT_FALSE(v->体验高级套装ui.trs->ActiveSelf()) << "the panel follows the screen's pop-in";
    Wait(0.4);
    EXPECT_TRUE(v->体验高级套装ui.trs->ActiveSelf());
    ASSERT_EQ(v->体验高级套装ui.渔具Items.size(), 6u);
    EXPECT_EQ(v->体验高级套装ui.渔具Items[2]->渔具table()->ID, 3112);
    EXPECT_EQ(v->体验高级套装ui.套装名txt->GetText(), v->体验高级套装ui.渔具Items[0]->渔具table()->套装名);

    Tap(Path("体验高级套装/看广告Btn"));
    EXPECT_EQ(Reported(kSetId, AnalyzeManager::PlacementClicked), 1);
    // One video turns 0 trips into 3 and takes one of the two videos.
    EXPECT_EQ(user.高级渔具套装剩余体验次数(), 3);
    EXPECT_EQ(user.高级渔具套装的可看广告次数(), 1);
    for (int32_t id : v->要体验的渔具ids()) EXPECT_TRUE(user.体验渔具中(id)) << id;
    EXPECT_FALSE(v->体验高级套装ui.看广告Btn->Interactable());
    EXPECT_EQ(Message(), TextOf(44683));
    CloseMessage();

    // A try-out running: no offer, even with videos left.
    Close();
    // One trip left is enough to count as a running try-out. One video is still available, so only
    // the running try-out can explain the absent offer.
    user.Set高级渔具套装剩余体验次数(1);
    ASSERT_EQ(Open(), v);
    EXPECT_FALSE(v->显示体验高级套装ui());
    Wait(0.5);
    EXPECT_FALSE(v->体验高级套装ui.trs->ActiveSelf());
    EXPECT_TRUE(user.体验渔具中(1112)) << "no offer, so the running try-out is left alone";
}

TEST_F(FailureScreenTest, FewerThanSixUnlockedDiamondRowsMakeNoOffer) {
    std::vector<Table_渔具> rows;
    for (int kind = 0; kind < 6; ++kind)
        for (int level = 1; level <= 2; ++level) {
            Table_渔具 r;
            // Kind 0 at level 1 gets 1101, kind 5 at level 2 gets 6102, so an id tells its kind
            // and level in the checks below.
            r.ID = (kind + 1) * 1000 + 100 + level;
            r.类别 = static_cast<渔具类别>(kind);
            r.等级 = level;
            r.解锁等级 = kind == 5 ? 99 : level;  // no bait unlocks below 99
            r.花费类型 = 货币类型::钻石;
            rows.push_back(r);
        }
    // At level 1 the first five kinds each have one open row, 1101 to 5101, and the sixth has
    // none. An incomplete set comes back empty, not as five pieces.
    EXPECT_TRUE(View_钓鱼失败::体验套装(rows, 1).empty()) << "five unlocked rows make no set";
    // At level 99 all twelve rows are open, and the higher of the two in each kind is taken: 1102,
    // not 1101.
    const std::vector<const Table_渔具*> set = View_钓鱼失败::体验套装(rows, 99);
    std::vector<int32_t> ids;
    for (const Table_渔具* r : set) ids.push_back(r->ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1102, 2102, 3102, 4102, 5102, 6102}));
}

TEST_F(FailureScreenTest, TheFirstFailureIsReportedOnlyOnTheFirstRunAtExactlyOneFailure) {
    UserData& user = UserData::Instance();
    struct Case {
        bool newPlay;
        int32_t trips, caught;
        int reports;
    };
    // Failures are trips minus catches. 3 − 2 = 1 on a first run reports; 4 − 2 = 2 and 2 − 2 = 0
    // do not; 1 − 0 = 1 does not either, because it is not the first run.
    for (Case c : {Case{true, 3, 2, 1}, Case{true, 4, 2, 0}, Case{false, 1, 0, 0}, Case{true, 2, 2, 0}}) {
        RunFlags::Instance().isNewPlay = c.newPlay;
        user.Set钓鱼次数(c.trips);
        user.Set钓鱼成功次数(c.caught);
        // Reports pile up over the cases and three of these share the same catch count, so only
        // the difference made by this opening is compared.
        const int before = Reported(kFirstId, AnalyzeManager::PlacementShown, c.caught);
        ASSERT_NE(Open(), nullptr) << log_.Dump();
        Wait(0.5);
        EXPECT_EQ(Reported(kFirstId, AnalyzeManager::PlacementShown, c.caught) - before, c.reports)
            << c.newPlay << " " << c.trips << " " << c.caught;
        Close();
    }
}

}  // namespace
