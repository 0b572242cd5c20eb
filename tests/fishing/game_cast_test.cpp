// The trip controller's cast, fish choice, bite and strike, landing, failure and fight
// feedback, with the stand-in widgets of FightFixture and the real tables (or small ones of a
// test's own where the shipped grounds cannot show a fault).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "fishing/Game.h"
#include "framework/RunFlags.h"
#include "tests/data/DataFixture.h"
#include "tests/fishing/FightFixture.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"

using namespace engine;

namespace {

using namespace fight_test;

// Runs whole casts against real table data, with 100 hooks (20 casts at 5 each) on ground 1. Cast
// and CastFish carry a trip up to the chosen fish; later stages are mostly entered with the fake
// fish from Hook or ToFight.
class CastTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Replaces the fixture's single tip. The order matters because tests address the tips by
        // index: 2 is shown for a perfect throw, 3 for a good one.
        for (const char* name : {"StrikeTip", "Tip1", "PerfectTip", "GoodTip"}) {
            GameObject* t = GameObject::Create(name, &scene_->GetTransform());
            t->SetActive(false);
            tips.push_back(t);
        }
        game->SetGameTips({tips.begin(), tips.end()});
        UserData::Instance().SetHook(100);
        UserData::Instance().SetMapId(1);
    }
    void TearDown() override {
        // The game and the world go before the table folders are deleted. The error_code overload
        // keeps a folder that cannot be removed from throwing out of the teardown.
        GameTest::TearDown();
        std::error_code ec;
        for (auto& dir : dirs_) std::filesystem::remove_all(dir, ec);
    }

    // Tables whose fish are these rows (by table name) and nothing else; the rest is shipped.
    void LoadFish(std::map<std::string, std::vector<datatest::FishRow>> fish) {
        datatest::Fixture f;
        f.fish = std::move(fish);
        std::filesystem::path dir = test::NewTempDir("cast-tables");
        dirs_.push_back(dir);
        // The path has to be set before LoadTables, which would otherwise read the tables from
        // where the path pointed before.
        Resources::Instance().SetDatabasePath(f.Write(dir));
        LoadTables();
    }
    // The skill goes into the first of five slots and the rest stay empty. It is written as name
    // and chance, so "暴躁-100" is a skill sure to be rolled.
    static datatest::FishRow Row(const char* id, const char* ground = "1", std::string skill = "") {
        datatest::FishRow r;
        r.id = id;
        r.ground = ground;
        r.skills = {skill, "", "", "", ""};
        return r;
    }

    // The first two presses, the lure in the water and the tick that chooses the fish.
    void Cast() {
        reel->click.Invoke();
        reel->click.Invoke();
        // The lure's landing is raised by hand, so the test does not wait for a flight. The Update
        // after it is what chooses the fish.
        rod->onLurePlop.Invoke();
        game->Update();
    }
    // The cast's fish once its model is made; nullptr when none came.
    Entity_Fish* CastFish() {
        // The model arrives some frames after the choice, hence the steps. The loop stops early
        // when the state leaves WaitingBite, as it does on a refund, and after 60 steps at the
        // latest, so a cast without a fish cannot hang the test.
        Cast();
        for (int i = 0; i < 60 && !game->Fish() && game->GetFightState() == FightState::WaitingBite; ++i) E().Step();
        return dynamic_cast<Entity_Fish*>(game->Fish());
    }
    // Pooled light columns showing now (the cached templates sit under a hidden holder).
    std::vector<Entity_Effect*> Columns() {
        std::vector<Entity_Effect*> out;
        // Called without the flag for inactive objects, so columns parked in the pool are not
        // counted. The name check leaves out objects that still carry the template's name.
        for (Entity_Effect* e : W().FindObjectsOfType<Entity_Effect>())
            if (e->GetComponent<ParticleSystem>() && e->gameObject().Name().find("技能光柱") == std::string::npos) out.push_back(e);
        return out;
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    std::vector<Ref<GameObject>> tips;
    std::vector<std::filesystem::path> dirs_;
};

// --- the cast's start -----------------------------------------------------------------------

TEST_F(CastTest, ACastNeedsFiveHooksAndPaysOnlyWhatIsInUse) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData& user = UserData::Instance();
    int lacked = 0, shown = 0;
    Connection c1 = game->lackedHook.AddListener(*rod, [&] { ++lacked; });
    Connection c2 = game->canShow.AddListener(*rod, [&] { ++shown; });
    user.SetCoinPropCount(2);
    user.SetEXPPropCount(0);
    user.SetBigFishPropCount(3);
    // The high-grade tackle trial has no in-use flag here: one use is taken with each paid cast,
    // so 1 becomes 0 below.
    user.Set高级渔具套装剩余体验次数(1);
    game->coinPropInUsed = game->expPropInUsed = true;  // the experience prop has none left
    game->Restart();

    // One hook short of the price of 5. The check must come before any spending, so the props and
    // the trial are looked at as well as the hooks.
    user.SetHook(4);
    reel->click.Invoke();
    EXPECT_EQ(lacked, 1);
    EXPECT_EQ(user.Hook(), 4) << "nothing is spent";
    EXPECT_EQ(user.CoinPropCount(), 2);
    EXPECT_EQ(user.高级渔具套装剩余体验次数(), 1);
    EXPECT_EQ(game->reel点击状态, 0);
    EXPECT_EQ(Count("casting.随机初始中心区位置"), 0);

    user.SetHook(30);
    reel->click.Invoke();
    EXPECT_EQ(user.Hook(), 25);
    EXPECT_EQ(user.CoinPropCount(), 1);
    EXPECT_EQ(user.EXPPropCount(), 0) << "a prop with none left is not spent";
    EXPECT_EQ(user.BigFishPropCount(), 3) << "not in use";
    EXPECT_EQ(user.高级渔具套装剩余体验次数(), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(game->reel点击状态, 1);
    EXPECT_EQ(tension->state, ITension::TensionState::Casting);
    EXPECT_EQ(Count("casting.随机初始中心区位置"), 1);
    // This record says what a refund has to give back. The experience prop is false although it
    // was switched on, because none was left to spend.
    const Game::SpentProps spent = game->PropsSpent();
    EXPECT_TRUE(spent.coin);
    EXPECT_FALSE(spent.exp);
    EXPECT_FALSE(spent.bigFish);

    game->Restart();
    EXPECT_FALSE(game->PropsSpent().coin) << "the record is the trip's own";
}

TEST_F(CastTest, AGroundWithoutFishTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    // No fish in the tables belongs to this ground. The press must be turned down before payment,
    // so the hooks stay at 100 and the reel's click state at 0.
    UserData::Instance().SetMapId(99);
    game->Restart();
    reel->click.Invoke();
    EXPECT_EQ(UserData::Instance().Hook(), 100);
    EXPECT_EQ(game->reel点击状态, 0);
    EXPECT_TRUE(log_.Contains("渔场没有鱼"));
}

TEST_F(CastTest, TheThrowGradesWithSoundsTipsAndCastQuality) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    // Expected result per throw grade. Grades 3 and 4 share their sound and earn neither a tip nor
    // quality; only 1 and 2 give 10 and 5.
    struct Case {
        int grade;
        const char* sound;
        int tip;  // index of the tip shown, -1 none
        int16_t quality;
    };
    for (const Case& c : {Case{1, "13", 2, 10}, Case{2, "12", 3, 5}, Case{3, "14", -1, 0}, Case{4, "14", -1, 0}}) {
        SCOPED_TRACE(c.grade);
        for (auto& t : tips) t->SetActive(false);
        castingBar->grade = c.grade;
        game->Restart();
        // Read once and discarded, so that the sounds in the next reading are those of this throw.
        game->Describe();
        camera->moves.clear();
        reel->click.Invoke();
        reel->click.Invoke();
        EXPECT_EQ(game->CastingGrade(), c.grade);
        EXPECT_EQ(game->bigFishRateInCasting, c.quality);
        // Starts at 1 because entry 0 is the strike tip, which is no part of the throw. Checking
        // the whole rest also catches a second tip shown by mistake.
        for (size_t i = 1; i < tips.size(); ++i) EXPECT_EQ(tips[i]->ActiveSelf(), static_cast<int>(i) == c.tip) << i;
        const std::string line = game->Describe();
        EXPECT_TRUE(Has(line, "sounds=" + std::string(c.sound))) << line;
        EXPECT_TRUE(Has(line, "vibration=idle")) << line;
        EXPECT_EQ(game->GetFightState(), FightState::WaitCasting);
        EXPECT_EQ(rod->Calls().back(), "CastingLure");
        EXPECT_EQ(camera->moves.back(), ISceneCamera::CameraSmothType::Casting);
        // calls_ is not cleared between cases, so the count is the number of throws so far. That
        // equals the grade only because the cases run 1, 2, 3, 4 in order with one throw each.
        EXPECT_EQ(Count("reel.甩竿后显示起竿"), c.grade);
        Wait(1.05);
        EXPECT_EQ(tension->state, ITension::TensionState::Close) << "1 s after the throw";
    }
}

TEST_F(CastTest, PartScoresComeFromTheirGrade) {
    // A fixed seed makes the draws repeatable. The widest range has 500 values, so in 4000 draws
    // both ends turn up almost surely.
    RandomSource random(7);
    struct Range {
        int grade, low, high;
    };
    for (const Range& r : {Range{1, 600, 1000}, Range{2, 500, 800}, Range{3, 400, 600}, Range{4, 1, 500}}) {
        std::set<int32_t> seen;
        for (int i = 0; i < 4000; ++i) seen.insert(Game::评分From(random, r.grade));
        // The set is sorted, so its first and last entries are the lowest and highest score drawn.
        // Both limits belong to the range.
        EXPECT_EQ(*seen.begin(), r.low) << "grade " << r.grade;
        EXPECT_EQ(*seen.rbegin(), r.high) << "grade " << r.grade;
    }
    EXPECT_EQ(Game::评分From(random, 0), 0) << "no grade";
}

// --- the fish choice ------------------------------------------------------------------------

TEST_F(CastTest, TheSeventhCastAndTheKingFlagBringFish3001AndGoldenBaitIsSpentStill) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData& user = UserData::Instance();
    struct Case {
        const char* name;
        int32_t casts;
        bool kingFlag;
    };
    // Each case has one reason for the special fish: six casts behind make this the seventh, while
    // with none behind only the flag can explain it.
    for (const Case& c : {Case{"seventh cast", 6, false}, Case{"the lobby's king", 0, true}}) {
        SCOPED_TRACE(c.name);
        user.Set钓鱼次数(c.casts);
        user.Set黄金鱼饵次数(2);
        RunFlags::Instance().Lobby鱼王现世 = c.kingFlag;
        game->Restart();
        Entity_Fish* fish = CastFish();
        ASSERT_NE(fish, nullptr);
        EXPECT_EQ(fish->GetTable()->ID, 3001);
        // The bait is spent (2 to 1) even though the fish was settled without it.
        EXPECT_EQ(user.黄金鱼饵次数(), 1);
        EXPECT_EQ(user.钓鱼次数(), c.casts + 1);
    }
}

TEST_F(CastTest, ALockWinsEvenOnTheSeventhCastAndIsUsedOnce) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData& user = UserData::Instance();
    // With six casts behind, the rule of the seventh cast would bring 3001; getting 1105 shows
    // that the lock is looked at first.
    user.Set钓鱼次数(6);
    user.Set下次钓鱼锁定的鱼ID(1105);  // of another ground: a lock takes any fish
    game->Restart();
    Entity_Fish* fish = CastFish();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->GetTable()->ID, 1105);
    EXPECT_EQ(user.下次钓鱼锁定的鱼ID(), 0);

    game->Restart();
    fish = CastFish();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->GetTable()->渔场, 1) << "the lock was used up";

    // An unknown id must neither fail the cast nor stay behind for the next one; the log names it.
    user.Set下次钓鱼锁定的鱼ID(1005);  // no such fish: dropped, the cast goes on
    game->Restart();
    fish = CastFish();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->GetTable()->渔场, 1);
    EXPECT_EQ(user.下次钓鱼锁定的鱼ID(), 0);
    EXPECT_TRUE(log_.Contains("1005"));
}

TEST_F(CastTest, ACastOfTheGroundScoresItsFishFromTheThrow) {
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    UserData& user = UserData::Instance();
    // Ten casts behind put these trips past the seventh cast, so the fish comes from the ordinary
    // choice.
    user.Set钓鱼次数(10);
    // The perfect grade gives scores from 600 to 1000, which is why both scores are checked
    // against 600.
    castingBar->grade = 1;
    for (int trip = 0; trip < 6; ++trip) {
        SCOPED_TRACE(trip);
        game->Restart();
        const int32_t perfect = user.完美甩杆次数();
        Entity_Fish* fish = CastFish();
        ASSERT_NE(fish, nullptr);
        const Table_鱼& row = *fish->GetTable();
        EXPECT_EQ(row.渔场, 1);
        EXPECT_EQ(fish->transform().LocalScale().x, row.模型比例);
        EXPECT_GE(fish->长度评分, 600);
        EXPECT_GE(fish->重量评分, 600);
        // Scores are thousandths of the span between a row's least and greatest value. A score of
        // 600 on a length from 10 to 20 gives 10 + 0.6 × 10 = 16.
        const float l = fish->长度评分 / 1000.f, w = fish->重量评分 / 1000.f;
        EXPECT_FLOAT_EQ(fish->长度, row.最小长度 + l * (row.最大长度 - row.最小长度));
        EXPECT_FLOAT_EQ(fish->重量, row.最小重量 + w * (row.最大重量 - row.最小重量));
        // Coins and diamonds follow the weight score, experience the length score, and each is cut
        // down to a whole number. A row whose lowest diamond price is 0 gives none, whatever its
        // highest is.
        EXPECT_EQ(fish->金币, static_cast<int32_t>(row.最低售价 + (row.最高售价 - row.最低售价) * w));
        EXPECT_EQ(fish->钻石, row.最低钻价 > 0 ? static_cast<int32_t>(row.最低钻价 + w * (row.最高钻价 - row.最低钻价)) : 0);
        EXPECT_EQ(fish->Exp, static_cast<int32_t>(row.最小经验 + (row.最大经验 - row.最小经验) * l));
        EXPECT_EQ(user.完美甩杆次数(), perfect + 1);
    }
}

// A ground whose list has no ordinary fish left for the usual branch; or an ordinary fish caught
// before whose rare pair the ground lacks. Neither may keep the paid cast waiting for a bite.
TEST_F(CastTest, AFailedChoiceRefundsTheCastAndStartsOver) {
    // The ground has a fish, so the cast is accepted and paid; the choice fails only later, which
    // is the path under test.
    ASSERT_NO_FATAL_FAILURE(LoadFish({{"Boss属性", {Row("2500")}}}));
    UserData& user = UserData::Instance();
    user.SetCoinPropCount(1);
    user.Set黄金鱼饵次数(1);
    game->coinPropInUsed = true;
    game->Restart();
    // The generation tells one trip from the next. One more after the failure means the controller
    // started a new trip, and timers tied to the old one no longer act.
    const uint64_t trip = game->Trip()->Generation();
    Cast();
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
    EXPECT_EQ(game->reel点击状态, 0);
    EXPECT_EQ(game->Trip()->Generation(), trip + 1) << "the cast's timers go with its trip";
    EXPECT_EQ(user.Hook(), 100);
    EXPECT_EQ(user.CoinPropCount(), 1);
    EXPECT_EQ(user.黄金鱼饵次数(), 1);
    EXPECT_FALSE(game->PropsSpent().coin);
    EXPECT_TRUE(log_.Contains("refunded"));
    // Longer than the 3.6 s after which a normal cast has begun to bob, so a timer left over from
    // the dropped cast would have shown itself.
    Wait(4);
    EXPECT_EQ(Count("float.预起竿阶段初始化(0,0)"), 0) << "no bobbing for a cast without a fish";
}

TEST_F(CastTest, AMissingRarePairRefundsAndAGroundWithoutRareFishStillCasts) {
    // 101 is caught before; its pair 1101 is not on the ground, and no rare fish is (the share
    // of rare fish caught is 0 there, not a division by zero).
    ASSERT_NO_FATAL_FAILURE(LoadFish({{"普通鱼", {Row("101")}}, {"Boss属性", {Row("2500")}}}));
    UserData& user = UserData::Instance();
    // Marks 101 as caught before, which lets the choice ask for its rare pair.
    user.钓过的鱼dic[101].Id = 101;
    int refunded = 0, hooked = 0;
    for (int trip = 0; trip < 20; ++trip) {
        game->Restart();
        // Filled up each time because a cast that hooks a fish keeps its 5 hooks; only from a
        // fixed 100 does the check after a refund mean anything.
        user.SetHook(100);
        const uint64_t before = game->Trip()->Generation();
        Entity_Fish* fish = CastFish();
        if (fish) {
            EXPECT_EQ(fish->GetTable()->ID, 101);
            ++hooked;
        } else {
            EXPECT_EQ(game->Trip()->Generation(), before + 1);
            EXPECT_EQ(user.Hook(), 100);
            ++refunded;
        }
    }
    // The choice is random, so both outcomes are asked for over 20 trips: at least one refund and
    // at least one hooked fish.
    EXPECT_GT(refunded, 0);
    EXPECT_GT(hooked, 0);
}

TEST_F(CastTest, AFishModelThatFailsToLoadRefundsTheCast) {
    ASSERT_NO_FATAL_FAILURE(LoadFish({{"普通鱼", {Row("101")}}}));
    // The choice itself succeeds and only the model load fails, so the refund has to come from the
    // loading step, after the cast is already waiting for a bite.
    E().GetAssets().FailAddress("Fish_Small");
    game->Restart();
    EXPECT_EQ(CastFish(), nullptr);
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
    EXPECT_EQ(UserData::Instance().Hook(), 100);
}

// --- bobbing, strike and the fight's start --------------------------------------------------

TEST_F(CastTest, TheBobbingRollsShortTemperAndCaution) {
    // One fish per ground, each sure of its roll.
    ASSERT_NO_FATAL_FAILURE(LoadFish({{"普通鱼", {Row("101", "1", "暴躁-100"), Row("102", "2", "谨慎-100"), Row("103", "3")}}}));
    struct Case {
        int32_t ground;
        const char* call;
        bool inSkill;
    };
    for (const Case& c : {Case{1, "float.预起竿阶段初始化(1,0)", true}, Case{2, "float.预起竿阶段初始化(0,1)", true},
                          Case{3, "float.预起竿阶段初始化(0,0)", false}}) {
        SCOPED_TRACE(c.call);
        UserData::Instance().SetMapId(c.ground);
        game->Restart();
        // Cleared for each trip, so the count of 1 belongs to this cast alone.
        calls_.clear();
        Entity_Fish* fish = CastFish();
        ASSERT_NE(fish, nullptr);
        // Long enough for the bobbing to have begun; the rolls happen at its start, not when the
        // fish is chosen.
        Wait(3.6);
        EXPECT_EQ(Count(c.call), 1);
        // A successful roll puts the fish in the Fight state before the strike; without a skill it
        // must stay out of it.
        EXPECT_EQ(fish->鱼状态 == FishAnalysisStateType::Fight, c.inSkill);
    }
}

TEST_F(CastTest, TheStrikeSetsUpTheFightAndHitsWithTheHook) {
    // Hook damage is strength × ratio × 10. With 3 and the ratio 1 that is 30, taking the stamina
    // from 100 to 70; with the ratio 0 nothing is taken and no damage box appears.
    EquipInfo::Instance().鱼钩强度 = 3;
    struct Case {
        const char* name;
        int grade;
        float ratio;
        int32_t id;
        int low, high;  // strength score
        float hp;       // after the start
        const char* loop;
    };
    for (const Case& c : {Case{"perfect on a king", 1, 1.f, 2101, 600, 1000, 70, "loop47"},
                          Case{"late on an ordinary fish", 4, 0.f, 101, 1, 500, 100, "loop45"}}) {
        SCOPED_TRACE(c.name);
        game->Restart();
        Hook(c.id);
        // Set in both cases, so the missing column on fish 101 comes from its being an ordinary
        // fish and not from the flag.
        fish->absoluteEscape = true;
        icon->skillHits.clear();
        floatBar->grade = c.grade;
        floatBar->damageRatio = c.ratio;
        // The controller polls this in the Pull state, so the strike takes place in the Update
        // below.
        floatBar->struck = true;
        game->SetFightState(FightState::Pull);
        // Empties the sounds gathered by the setup, so the later reading covers the strike alone.
        game->Describe();
        game->Update();
        EXPECT_EQ(game->GetFightState(), FightState::StartFight);
        EXPECT_EQ(fish->status, 2);
        EXPECT_EQ(tension->state, ITension::TensionState::Fighting);
        EXPECT_EQ(rod->Calls().back(), "ChangeAnimation(3)");
        EXPECT_GE(fish->powerScore, c.low);
        EXPECT_LE(fish->powerScore, c.high);
        const std::string line = game->Describe();
        EXPECT_TRUE(Has(line, "stop16")) << line;
        EXPECT_TRUE(Has(line, c.loop)) << line;
        EXPECT_TRUE(Has(line, ",15")) << line;
        EXPECT_TRUE(Has(line, "CastDrug")) << line;
        // Checks on both sides of the half second: still StartFight at 0.45 s, Fight at 0.55 s.
        // The hook's hit is looked at only after that.
        E().RunFor(0.45);
        EXPECT_EQ(game->GetFightState(), FightState::StartFight);
        E().RunFor(0.1);
        EXPECT_EQ(game->GetFightState(), FightState::Fight) << "half a second after the strike";
        EXPECT_FLOAT_EQ(fish->currHp, c.hp) << "hook 3 × ratio × 10";
            const std::vector<int> hits = c.ratio > 0 ? std::vector<int>{30} : std::vector<int>{};
        EXPECT_EQ(icon->skillHits, hits);
        EXPECT_EQ(Columns().size(), c.id == 2101 ? 1u : 0u) << "a king's absolute escape shows its column";
    }
}

TEST_F(CastTest, TheStrikeStartTimerLeavesACaughtFishCaught) {
    game->Restart();
    Hook(101);
    floatBar->struck = true;
    game->SetFightState(FightState::Pull);
    game->Update();
    // Caught inside the half second in which the strike's timer is still pending. When it fires,
    // it may move the trip on only from StartFight; otherwise it would pull a finished trip back
    // into the fight.
    game->CaptureFish();
    Wait(0.6);
    EXPECT_EQ(game->GetFightState(), FightState::Success);
}

// --- landing and failure --------------------------------------------------------------------

TEST_F(CastTest, TheCatchShowsTheLandingAndTheLeapTopCountsKings) {
    struct Case {
        int32_t id;
        int kings, rareKings;
    };
    // Fish 2101 counts as a king; 3101 raises both counters, since a rare king is also a king; 101
    // raises neither.
    for (const Case& c : {Case{101, 0, 0}, Case{2101, 1, 0}, Case{3101, 1, 1}}) {
        SCOPED_TRACE(c.id);
        UserData& user = UserData::Instance();
        user.Set抓获鱼王次数(0);
        user.Set抓获稀有鱼王次数(0);
        // Made anew for each case, because a fade that has run leaves its object hidden and clear.
        GameObject* fade = GameObject::Create("WaterFade", &scene_->GetTransform());
        fade->SetActive(false);
        CanvasGroup* group = fade->AddComponent<CanvasGroup>();
        GameObject* hidden = GameObject::Create("PhotoHidden", &scene_->GetTransform());
        game->设置WaterFade(fade);
        game->设置拍照隐藏Obj(hidden);
        ToFight();
        fish->row.ID = c.id;
        // Simulates a catch in mid-jump, when the end of the jump that would release the hold may
        // not come any more.
        game->SetJumpTensionHold(true);  // caught in mid-jump
        calls_.clear();
        int closedUI = 0, photos = 0;
        float notEnough = -1;
        Connection a = game->closeGameUI.AddListener(*rod, [&] { ++closedUI; });
        Connection b = game->on评分.AddListener(*rod, [&](std::shared_ptr<RenderTexture>) { ++photos; });
        Connection d = game->energyNotEnoughEvent.AddListener(*rod, [&](float v) { notEnough = v; });

        game->CaptureFish();
        EXPECT_EQ(game->GetFightState(), FightState::Success);
        EXPECT_FALSE(game->不长张力值()) << "the jump's hold is cleared";
        EXPECT_EQ(tension->state, ITension::TensionState::None);
        EXPECT_EQ(closedUI, 1);
        EXPECT_EQ(notEnough, 0.f);
        EXPECT_EQ(Count("fish.LandingJump"), 1);
        EXPECT_EQ(camera->moves.back(), ISceneCamera::CameraSmothType::Landing);
        EXPECT_FALSE(hidden->ActiveSelf());
        const std::string line = game->Describe();
        EXPECT_TRUE(Has(line, "vibration=success")) << line;
        // At 0.9 s the line must have been pulled straight and, 0.8 s later, slackened, so only
        // the second can be the last call.
        Wait(0.9);
        const std::vector<std::string>& calls = rod->Calls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), "StraightLine"), calls.end());
        EXPECT_EQ(calls.back(), "RelaxLine") << "800 ms after the straight line";
        // This is 1.6 s after the catch. A fade that started between 0.8 and 1.5 s has then run
        // for 0.1 to 0.8 s of its 1 s: begun for certain, finished in no case.
        Wait(0.7);  // the fade starts 0.8 to 1.5 s after the catch and lasts 1 s
        EXPECT_TRUE(fade->ActiveSelf() && group->Alpha() < 1) << "fading";
        // 2.7 s after the catch, past the latest possible end at 1.5 + 1 = 2.5 s.
        Wait(1.1);
        EXPECT_FALSE(fade->ActiveSelf()) << "hidden once clear";

        // Called directly in place of the leap reaching its top. The photo comes with the next
        // step, and fish and rod are hidden only after that, so they can still be in the picture.
        game->鱼被提起到最高点时();
        E().Step();
        EXPECT_EQ(photos, 1);
        EXPECT_FALSE(fish->gameObject().ActiveSelf());
        EXPECT_EQ(rod->Calls().back(), "Hide");
        EXPECT_EQ(user.抓获鱼王次数(), c.kings);
        EXPECT_EQ(user.抓获稀有鱼王次数(), c.rareKings);
    }
}

TEST_F(CastTest, TheLandedFishHangsOnAFreshLineAndTheResultIsRaised) {
    ToFight();
    game->CaptureFish();
    // Set to something other than 1 so that the check further down proves the result screen
    // restores normal speed.
    Time::SetTimeScale(0.25f);  // the leap's slow motion
    std::vector<bool> results;
    int closed = 0;
    std::vector<std::pair<bool, bool>> water;
    Connection a = game->onResult.AddListener(*rod, [&](bool ok) { results.push_back(ok); });
    Connection b = game->closeGame.AddListener(*rod, [&] { ++closed; });
    game->SetScreenWaterEvent([&](bool x, bool y) { water.emplace_back(x, y); });
    fish->gameObject().SetActive(false);
    // Taken before the call: the rod is moved relative to where it stood, 1000 units along x, so
    // an absolute position would tie the test to the scene.
    const Vector3 rodAt = rod->transform().Position();

    game->展示钓鱼完成界面();
    EXPECT_TRUE(fish->gameObject().ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(water, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(Time::TimeScale(), 1.f);
    EXPECT_EQ(Count("fish.CatchFish"), 1);
    EXPECT_EQ(Count("fish.SetFishViewMode"), 1);
    EXPECT_EQ(Count("fish.PlayCatchStruggle"), 1);
    EXPECT_EQ(rod->transform().Position(), (rodAt + Vector3{1000, 0, 0}));
    const std::vector<std::string>& calls = rod->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "DestroyLine"), calls.end());
    // Some frames for the old line to go and the new one to be made. Exactly one line is expected,
    // so a leftover of the fight would be noticed as well.
    E().RunFrames(5);
    std::vector<FishLine*> lines = W().FindObjectsOfType<FishLine>();
    ASSERT_EQ(lines.size(), 1u) << "one fresh line";
    EXPECT_EQ(lines[0]->lineStatus, FishLine::LineStatus::easingToStraight);
}

TEST_F(CastTest, AnEscapeDropsTheLineAndTheWidgets) {
    ToFight();
    // Given a value other than 0, and the danger switched on below, so that the resets after the
    // escape can be seen.
    RunFlags::Instance().jerkScuCountOnce = 2;
    game->DistanceDanger(true);
    EXPECT_TRUE(textDang->danger);
    std::vector<bool> results;
    Connection a = game->onResult.AddListener(*rod, [&](bool ok) { results.push_back(ok); });
    // A fish in the middle of a skill: the escape has to end that state before the fish leaves.
    fish->state = FishAnalysisStateType::Fight;
    game->Describe();

    game->DistanceFail();
    EXPECT_EQ(game->GetFightState(), FightState::Failed);
    EXPECT_EQ(fish->state, FishAnalysisStateType::Normal);
    EXPECT_EQ(Count("fish.FishFailedJump"), 1);
    EXPECT_EQ(Count("icon.隐藏鱼Icon"), 1);
    EXPECT_FALSE(tension->gameObject().ActiveSelf());
    EXPECT_FALSE(reel->gameObject().ActiveSelf());
    EXPECT_FALSE(rod->gameObject().ActiveSelf());
    EXPECT_FALSE(textDang->danger);
    EXPECT_FALSE(RunFlags::Instance().isDangerous);
    EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, 0);
    EXPECT_EQ(rod->Calls().back(), "ChangeAnimation(0)");
    EXPECT_EQ(camera->moves.back(), ISceneCamera::CameraSmothType::Drug_failed);
    // Read before the second call, so the line describes the first escape only.
    const std::string line = game->Describe();
    // With the trip already in Failed, a second reason to lose the fish must change nothing, or
    // the player would get two results for one fight.
    game->DistanceFail();  // the line breaks in the same tick
    EXPECT_EQ(results, std::vector<bool>{false}) << "one escape, one result";
    EXPECT_TRUE(Has(line, "stop45,stop47")) << line;
    EXPECT_TRUE(Has(line, "vibration=fail")) << line;
}

// --- hits -----------------------------------------------------------------------------------

TEST_F(CastTest, AHitOnAnExhaustedFishEndsItUnlessASkillHoldsIt) {
    struct Case {
        const char* name;
        bool exhausted, pending;
        float skillTime;
        bool dead;
    };
    // A hit ends the fish only when it is exhausted and no skill is announced or running; each of
    // the last two cases adds one of these obstacles.
    const Case cases[] = {
        {"fresh", false, false, 0, false},
        {"exhausted", true, false, 0, true},
        {"exhausted, skill announced", true, true, 0, false},
        {"exhausted, skill running", true, false, 1, false},
    };
    for (bool crit : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (crit ? " (skill hit)" : ""));
            // Starts a new trip with a new fish, so a Dead state or the once-per-trip tired look
            // does not carry over to the next case.
            ToFight();
            fish->exhausted = c.exhausted;
            fish->skillPending = c.pending;
            fish->skillTime = c.skillTime;
            const int tiredBefore = hud->tired;
            if (crit)
                game->ShowCritDamageBox(12);
            else
                game->ShowDamageBox(12);
            EXPECT_EQ(fish->state == FishAnalysisStateType::Dead, c.dead);
            EXPECT_EQ(crit ? icon->skillHits.back() : icon->hits.back(), 12);
            EXPECT_EQ(rod->Calls().back(), "ShowEnergyEffect");
            if (!crit) {
                EXPECT_EQ(hud->tired, tiredBefore + (c.exhausted ? 1 : 0)) << "the tired look once per trip";
                // A second hit in the same trip must not raise the counter again. Only plain hits
                // are checked for this.
                game->ShowDamageBox(1);
                EXPECT_EQ(hud->tired, tiredBefore + (c.exhausted ? 1 : 0));
            }
        }
    }
}

// --- skill tips and light columns -----------------------------------------------------------

TEST_F(CastTest, ATipsEffectTemplateIsLoadedOnceAndReused) {
    GameObject* nameObject = GameObject::Create("SkillName", &scene_->GetTransform());
    SkeletonAnimation* names = nameObject->AddComponent<SkeletonAnimation>();
    // Gives the name animation a length of 1 s, which decides when the column may appear.
    names->AddAnimationData("暴躁", 1);
    game->设置鱼技能动画(names);
    ToFight();
    // The tip needs a fish in a skill state; with a calm one the column would be given back at
    // once.
    fish->state = FishAnalysisStateType::Fight;
    nameObject->SetActive(false);
    game->显示技能提示(鱼标签::暴躁);
    E().Step();
    EXPECT_TRUE(nameObject->ActiveSelf()) << "the skill's name plays first";
    EXPECT_EQ(names->StartedAnimations().back(), "0:暴躁");
    // The two waits frame the change: no column yet at 1.1 s, one at 1.3 s.
    Wait(1.1);
    EXPECT_TRUE(Columns().empty()) << "the column follows the name";
    Wait(0.2);
    EXPECT_FALSE(nameObject->ActiveSelf());
    ASSERT_EQ(Columns().size(), 1u);
    Entity_Effect* column = Columns()[0];
    EXPECT_TRUE(column->GetComponent<ParticleSystem>()->IsPlaying());
    // A line from (1, 2, 3) down to (1, -2, 3) enters the water at (1, 0, 3).
    GameObject* lineObject = GameObject::Create("Line", &scene_->GetTransform());
    LineRenderer* renderer = lineObject->AddComponent<LineRenderer>();
    rod->SetFishLine(lineObject->AddComponent<FishLine>());
    renderer->SetPositions({{1, 2, 3}, {1, -2, 3}});
    E().Step();
    EXPECT_EQ(column->transform().Position(), (Vector3{1, 0, 3})) << "at the line's water entry";
    fish->state = FishAnalysisStateType::Normal;
    E().Step();
    EXPECT_TRUE(Columns().empty()) << "given back when the skill ends";

    // A second tip of the tag without a load: the cached template serves it.
    E().GetAssets().FailAddress("技能光柱_暴躁");
    // A different skill state from the first time: FightYellow keeps a column alive just as Fight
    // does.
    fish->state = FishAnalysisStateType::FightYellow;
    game->显示技能提示(鱼标签::暴躁);
    Wait(1.3);
    EXPECT_EQ(Columns().size(), 1u);
    EXPECT_FALSE(log_.Contains("did not load"));
}

TEST_F(CastTest, ASkillThatEndsBeforeItsNameHasPlayedGivesItsColumnBackAtOnce) {
    ToFight();
    fish->state = FishAnalysisStateType::Fight;
    game->显示技能提示(鱼标签::凶猛);
    // Half of the time the name needs. The skill ends while the column is still to come, so the
    // code must look at the fish again when the name is over.
    Wait(0.5);
    fish->state = FishAnalysisStateType::Normal;
    Wait(0.8);  // the name is over and the template is in
    EXPECT_TRUE(Columns().empty());
    std::vector<Entity_Effect*> parked;
    // This time inactive objects are included, because a parked column is hidden. Having a manager
    // tells a pooled column from the loaded template.
    for (Entity_Effect* e : W().FindObjectsOfType<Entity_Effect>(true))
        if (e->GetManager()) parked.push_back(e);
    EXPECT_EQ(parked.size(), 1u) << "made once and parked again";
}

TEST_F(CastTest, LightColumnsEndWithTheirFishAndTheirTrip) {
    ToFight();
    fish->absoluteEscape = true;
    fish->state = FishAnalysisStateType::Fight;
    // The escape column starts without waiting for a name; the skill's column follows after about
    // a second, so both stand at 1.3 s.
    game->显示绝对逃逸光柱();
    game->显示技能提示(鱼标签::持久);
    Wait(1.3);
    EXPECT_EQ(Columns().size(), 2u);
    // The fish's flags are left alone here, so the columns cannot rely on them to end; the
    // finished fight has to be reason enough.
    game->CaptureFish();  // the caught fish keeps its flags; its columns go all the same
    E().Step();
    EXPECT_TRUE(Columns().empty());

    ToFight();
    fish->absoluteEscape = true;
    game->显示绝对逃逸光柱();
    // A few frames are enough because no name plays before this column.
    E().RunFrames(3);
    EXPECT_EQ(Columns().size(), 1u);
    game->Restart();  // releases the fish: the column must not read it again
    E().Step();
    EXPECT_TRUE(Columns().empty());
}

}  // namespace
