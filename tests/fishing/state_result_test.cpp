// The fishing state's result half: the photo or score screen, the landing's sale and keep with
// their credits and report, the full aquarium, the level-up, the catch record and rating
// prompt, and the failure screen with its way back to fishing.
#include <memory>
#include <string>

#include "data/PlayerRecords.h"
#include "data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "flow/GlobalData.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "tests/fishing/StateGameFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/TripScope.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;

namespace {

// Each test puts a landed fish into the controller with Hook, reports it through Land or one of
// the controller's events, then chooses sale or keep and waits for the fishing screen to return.
// Credits are measured as differences from values read before the choice, since coins, energy and
// the aquarium carry over from case to case. The restart that ends a landing releases the fish, so
// the next landing needs a new Hook.
class StateResultTest : public test::StateGameTest {
protected:
    void SetUp() override {
        StateGameTest::SetUp();
        const auto& grounds = Resources::Instance().渔场_鱼库dic();
        ASSERT_FALSE(grounds.empty());
        // The first fish of the first ground in the tables serves as the catch, so the tests
        // follow the tables and do not name a fish.
        row_ = grounds.begin()->second.front();
        ASSERT_NE(row_, nullptr);
        UserData& user = UserData::Instance();
        // With no records left, the first landing of the species counts as a first catch and a new
        // best.
        user.钓过的鱼dic.clear();
        user.SetExp(1000);  // level 5, 500 short of the next
        ASSERT_EQ(user.Level(), 5);
    }

    // A fish as the trip leaves it landed: three equal score parts, its worth set; it becomes
    // the controller's fish.
    Entity_Fish* Hook(int32_t coins = 37, int32_t diamonds = 0, int32_t exp = 12, int32_t part = 500) {
        GameObject* model = GameObject::Create("LandedFish");
        Entity_Fish* fish = model->AddComponent<Entity_Fish>();
        fish->SetTable(*row_);
        // Two parts are set here and the third, power, on the next line. With the default 500 they
        // add up to 1500, the best score the record test reads.
        fish->Set评分(part, part);
        fish->Set力量评分(part);
        fish->Set收获(42.f, 1250.f, coins, diamonds, exp);
        // From here the controller holds the fish, and the restart after the landing releases it.
        // A test must not destroy the model itself or use the returned pointer after that restart.
        TheGame().SetFish(fish);
        return fish;
    }
    // The controller reports the landed fish; the landing shows.
    void Land() {
        // The assertion after this can end only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop there too.
        TheGame().onResult.Invoke(true);
        ASSERT_TRUE(RunUntilOpen("View_Landing")) << log_.Dump();
    }
    // Both conditions are needed: the fishing screen may be open while the landing is still
    // closing over it.
    bool BackInFishing(double seconds = 10) {
        return E().RunUntil([&] { return Views().IsOpenedView("View_Game") && !Views().IsOpenedView("View_Landing"); },
                            seconds);
    }
    // A missing object or one without a Button also reads as false.
    bool Interactable(const std::string& path) {
        GameObject* g = At("View_Landing", path);
        Button* b = g ? g->GetComponent<Button>() : nullptr;
        return b && b->Interactable();
    }
    uint64_t TripNumber() { return TheGame().Trip() ? TheGame().Trip()->Generation() : 0; }
    // The properties a settlement report must carry. The drag count goes under drag_fishing_appear
    // and the jerk count under drag_fishing_success; the button pressed is itself a key, with the
    // value 1.
    static AnalyzeManager::Properties Settlement(int32_t drags, int32_t jerks, const char* button) {
        return {{AnalyzeManager::Property::throw_rod_result, int32_t{0}},
                {AnalyzeManager::Property::drag_fishing_appear, drags},
                {AnalyzeManager::Property::drag_fishing_success, jerks},
                {button, int32_t{1}}};
    }

    const Table_鱼* row_ = nullptr;
};

// --- sale and keep --------------------------------------------------------------------------

TEST_F(StateResultTest, SaleAndKeepCreditWhatTheCastPaidFor) {
    // The expected sums follow from truncating the prop's bonus before multiplying. Coins: 37 plus
    // 20 % is 44.4, paid as 44. Experience: 12 plus 20 % is 14.4, cut to 14, and times 5 gives 70,
    // where multiplying first would give 72. Without props, 10 coins and 12 experience times 7
    // give 70 and 84, while the 3 diamonds stay 3.
    struct Case {
        const char* name;
        int32_t coins, diamonds, exp;
        int32_t coinProps, expProps;  // before the cast; both props switched on when above 0
        int32_t multiplier;           // 0 keeps the fish
        int64_t addCoins, addDiamonds;
        int32_t addExp;
    } cases[] = {
        {"the coin prop adds 20 %, truncated", 37, 0, 12, 2, 0, 1, 44, 0, 12},
        {"the cast spends the last coin prop and its bonus is still paid", 37, 0, 12, 1, 0, 1, 44, 0, 12},
        {"diamonds are not multiplied", 10, 3, 12, 0, 0, 7, 70, 3, 84},
        {"the experience prop's bonus is multiplied with the fish's", 20, 0, 12, 0, 1, 5, 100, 0, 70},
        {"a kept fish gives its experience and bonus only", 37, 3, 12, 1, 1, 0, 0, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData& user = UserData::Instance();
        // Starting at 1000 leaves 500 to the next level, and the largest gain in the table is 84,
        // so no level-up popup or bonus disturbs the sums.
        user.SetExp(1000);
        user.SetHook(60);
        user.SetCoinPropCount(c.coinProps);
        user.SetEXPPropCount(c.expProps);
        TheGame().coinPropInUsed = c.coinProps > 0;
        TheGame().expPropInUsed = c.expProps > 0;
        // The cast takes one of a prop in use. With a count of 1 nothing is left when the fish
        // lands, so the bonus has to be remembered from the cast and not read from the count at
        // the sale.
        TheGame().开始游戏();
        ASSERT_EQ(user.CoinPropCount(), std::max(0, c.coinProps - 1));
        Hook(c.coins, c.diamonds, c.exp);
        // Set after the cast and before the landing; these are the 3 and 2 that the report must
        // show.
        TheGame().TotalDragCount = 3;
        RunFlags::Instance().jerkScuCountOnce = 2;
        const size_t keptBefore = user.GetAquariumFishInfos(user.当前区域()).size();
        const int64_t coins = user.CoinCount(), diamonds = user.DiamondCount();
        const int32_t exp = user.Exp();
        const char* button = c.multiplier ? AnalyzeManager::Property::button_sell : AnalyzeManager::Property::button_aquarium;
        // The sale rows send the same report again and again, so the number already sent is read
        // first and one more is expected.
        const int reported = Reported(AnalyzeManager::EventName::fishing_settlement, Settlement(3, 2, button));
        ASSERT_NO_FATAL_FAILURE(Land());

        if (c.multiplier)
            State()->Sale(c.multiplier);
        else
            State()->Aqua();
        ASSERT_TRUE(BackInFishing()) << log_.Dump();
        EXPECT_EQ(user.CoinCount() - coins, c.addCoins);
        EXPECT_EQ(user.DiamondCount() - diamonds, c.addDiamonds);
        EXPECT_EQ(user.Exp() - exp, c.addExp);
        // The counters the report reads were cleared by the restart; it carries the landing's.
        EXPECT_EQ(Reported(AnalyzeManager::EventName::fishing_settlement, Settlement(3, 2, button)), reported + 1);
        const auto kept = user.GetAquariumFishInfos(user.当前区域());
        if (c.multiplier) {
            EXPECT_EQ(kept.size(), keptBefore);
            // A sale leaves the aquarium as it was, and the checks below concern a stored fish.
            continue;
        }
        // Stored from the landing's record although the restart has released the fish.
        ASSERT_EQ(kept.size(), keptBefore + 1);
        EXPECT_EQ(TheGame().Fish(), nullptr);
        bool found = false;
        // The search does not rely on where the new fish is put in the list. The stored price is
        // the fish's own 37, without the coin prop's 20 %, although that prop was in use for this
        // cast.
        for (const auto& f : kept)
            found |= f->鱼Id == row_->ID && f->售卖金币 == c.coins && f->售卖钻石 == c.diamonds && f->长度 == 42.f &&
                     f->重量 == 1250.f;
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(StateResultTest, KeepingWithTheAreaFullTellsThePlayerAndLeavesOnlyTheSale) {
    UserData& user = UserData::Instance();
    const 渔场地图区域 area = user.当前区域();
    // Fills the area to its limit, whatever it already holds. The assertion inside also guards the
    // loop: a filler that is refused would leave the size unchanged and the loop without an end.
    while (static_cast<int32_t>(user.GetAquariumFishInfos(area).size()) < user.获取水族箱最大鱼数(area)) {
        auto filler = std::make_shared<水族馆鱼信息类>();
        filler->所在馆 = area;
        filler->鱼Id = row_->ID;
        ASSERT_TRUE(user.KeepAquariumFish(area, filler).kept);
    }
    const size_t full = user.GetAquariumFishInfos(area).size();
    Hook();
    ASSERT_NO_FATAL_FAILURE(Land());
    const int32_t exp = user.Exp();

    State()->Aqua();
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single"));
    EXPECT_EQ(TextAt("View_Popup_Single", "Pad/text_Title"), T(43102));
    EXPECT_EQ(TextAt("View_Popup_Single", "Pad/text_Word"), T(43150));
    EXPECT_EQ(TextAt("View_Popup_Single", "Pad/button_Middle"), T(43032));
    // The refusal switches off the keep button and leaves the sale button on, so the landing can
    // still be finished.
    EXPECT_FALSE(Interactable("bottom/收藏按钮/btnAqua"));
    EXPECT_TRUE(Interactable("bottom/出售按钮/btnSale"));
    E().RunFor(3);
    EXPECT_TRUE(Views().IsOpenedView("View_Landing")) << "nothing happens until the sale";
    EXPECT_EQ(user.Exp(), exp);
    Tap("View_Popup_Single/Pad/button_Middle");

    const int64_t coins = user.CoinCount();
    Tap("View_Landing/bottom/出售按钮/btnSale");
    ASSERT_TRUE(BackInFishing()) << log_.Dump();
    // The sale button pays the plain price once, and the refused keep has not changed what the
    // fish is worth.
    EXPECT_EQ(user.CoinCount() - coins, 37);
    EXPECT_EQ(user.GetAquariumFishInfos(area).size(), full);
}

// --- the level-up ---------------------------------------------------------------------------

TEST_F(StateResultTest, ALevelUpCreditsItsBonusOnceAndAnnouncesTheGroundOfThatLevel) {
    // Level 4 at 990; the fish's 12 reach level 5 (1000), whose row pays 500 coins and opens
    // the ground 湄公河. Sold, then kept.
    const Table_Map* ground = nullptr;
    // The first map in table order that asks for level 5 is taken as the ground to be announced;
    // the check on ground keeps later ones from replacing it.
    for (const Table_Map& map : Resources::Instance().table_Maps())
        if (map.level == 5 && !ground) ground = &map;
    ASSERT_NE(ground, nullptr);
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "sold");
        UserData& user = UserData::Instance();
        // 990 plus the fish's 12 makes 1002, past the 1000 of level 5. Setting it again in the
        // second round brings the player back to level 4, so the level-up happens once more for
        // the kept fish.
        user.SetExp(990);
        ASSERT_EQ(user.Level(), 4);
        Hook(37, 0, 12);
        ASSERT_NO_FATAL_FAILURE(Land());
        const int64_t coins = user.CoinCount();
        const int32_t hook = user.Hook();
        const size_t kept = user.GetAquariumFishInfos(user.当前区域()).size();
        keep ? State()->Aqua() : State()->Sale(1);

        // The popup comes after the credits have arrived, hence the longer wait.
        ASSERT_TRUE(RunUntilOpen("View_Popup_Levelup", 10)) << log_.Dump();
        EXPECT_EQ(user.Level(), 5);
        EXPECT_EQ(user.Hook(), hook + 10);
        // Sold, the fish adds 37 and the level 500, so 537 in all; kept, it adds the 500 alone.
        EXPECT_EQ(user.CoinCount(), coins + (keep ? 0 : 37) + 500) << "the money shown is the money credited";
        EXPECT_EQ(TextAt("View_Popup_Levelup", "Pad/text_Gold"), "<sprite=1>500");
        EXPECT_EQ(TextAt("View_Popup_Levelup", "Pad/btn_Close"), T(43032));
        EXPECT_TRUE(Views().IsOpenedView("View_Landing")) << "the landing waits for the popup";
        // The new ground is announced after the return to fishing, not on top of the level-up
        // popup.
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single"));

        Tap("View_Popup_Levelup/Pad/btn_Close");
        ASSERT_TRUE(BackInFishing()) << log_.Dump();
        ASSERT_TRUE(RunUntilOpen("View_Popup_Single"));
        std::string word = T(44709);
        // Three characters are replaced, the length of the placeholder {0}.
        word.replace(word.find("{0}"), 3, T(ground->name));
        EXPECT_EQ(TextAt("View_Popup_Single", "Pad/text_Word"), word);
        Tap("View_Popup_Single/Pad/button_Middle");
        // Time for a second announcement or a late credit to turn up before the checks that there
        // is none.
        E().RunFor(3);
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single")) << "one ground, announced once";
        EXPECT_EQ(user.CoinCount(), coins + (keep ? 0 : 37) + 500) << "nothing is credited twice";
        EXPECT_EQ(user.Hook(), hook + 10);
        EXPECT_EQ(user.GetAquariumFishInfos(user.当前区域()).size(), kept + (keep ? 1 : 0));
    }
}

// --- leaving mid-landing ----------------------------------------------------------------

TEST_F(StateResultTest, LeavingWhileTheChoiceIsUnderWayPaysItOnceAtOnce) {
    // Level 5 at 1000 (500 short of 6); level 4 at 990, which the fish's 12 lift to 5.
    // Last, the effects object goes (every burst with it) and the trip goes on.
    struct Case {
        const char* name;
        bool keep;
        int32_t exp;
        int64_t addCoins;
        int32_t addHook;
        size_t addKept;
        bool dropEffects = false;
    } cases[] = {
        {"a sale's coins and experience in flight", false, 1000, 37, 0, 0},
        {"a kept fish not yet stored", true, 1000, 0, 0, 1},
        {"a level-up whose popup never showed", false, 990, 37 + 500, 10, 0},
        {"the bursts are destroyed in flight", true, 1000, 0, 0, 1, true},
    };
    // Credits are paid when the flying icons arrive, so leaving early has to settle what is still
    // open, and icons that arrive afterwards must not pay again. The level-up row expects 537
    // coins, 37 for the fish and 500 for the level, with 10 energy on top.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData& user = UserData::Instance();
        user.SetExp(c.exp);
        Hook(37, 0, 12);
        ASSERT_NO_FATAL_FAILURE(Land());
        const int64_t coins = user.CoinCount();
        const int32_t hook = user.Hook(), exp = user.Exp();
        const size_t kept = user.GetAquariumFishInfos(user.当前区域()).size();
        c.keep ? State()->Aqua() : State()->Sale(1);
        E().RunFrames(3);  // the icons are on their way
        // This proves that the choice is cut short in flight; had the coins already arrived, the
        // rest of the case would test nothing.
        ASSERT_EQ(user.CoinCount(), coins) << "nothing has arrived yet";

        if (c.dropEffects) {
            // Destroying the effects object takes the bursts with it, so their arrival can no
            // longer finish the landing. It has to be settled and the trip restarted all the same.
            Destroy(&HUD_Animation_Utility::Instance()->gameObject());
            ASSERT_TRUE(BackInFishing()) << log_.Dump();
        } else {
            Main().ReturnLobby();
            ASSERT_EQ(State(), nullptr);
        }
        // Compares with the values read before the choice, so running it twice gives the same
        // answer only if nothing was paid in between.
        auto paid = [&] {
            EXPECT_EQ(user.CoinCount() - coins, c.addCoins);
            EXPECT_EQ(user.Exp() - exp, 12);
            EXPECT_EQ(user.Hook() - hook, c.addHook);
            EXPECT_EQ(user.GetAquariumFishInfos(user.当前区域()).size(), kept + c.addKept);
        };
        // For the lobby cases no frame has run since leaving, so the payment has to be made inside
        // the call to ReturnLobby.
        paid();
        E().RunFor(5);  // the icons land after all
        paid();
        EXPECT_FALSE(Views().IsOpenedView("View_Popup_Levelup"));
        // The lobby cases enter fishing again for the next one; the case without effects is
        // already back there.
        if (!c.dropEffects) ASSERT_NO_FATAL_FAILURE(GoFishing());
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

// --- photo or score screen, the record and the rating prompt -------------------------------

TEST_F(StateResultTest, ANewBestOpensTheScoreScreenAndAnEqualScoreShowsThePhoto) {
    UserData& user = UserData::Instance();
    // A first catch: the score screen, whose tap shows the fish; the landing follows, and the
    // end of its entry records the species once.
    Hook(37, 0, 12, 500);
    TheGame().on评分.Invoke(nullptr);
    ASSERT_TRUE(RunUntilOpen("View_Settlement")) << log_.Dump();
    EXPECT_TRUE(RunUntilClosed("View_Game"));
    EXPECT_EQ(TextAt("View_Settlement", "鱼信息/鱼名txt"), row_->名称) << "the count-up is the landed fish's";
    // The object to tap becomes active when the count-up is over, so the tap has to wait for it.
    ASSERT_TRUE(E().RunUntil([&] {
        GameObject* tap = At("View_Settlement", "点击继续");
        return tap && tap->ActiveInHierarchy();
    }, 20)) << "the count-up ends with the tap to continue";
    Tap("View_Settlement/点击继续");
    ASSERT_TRUE(RunUntilOpen("View_Landing")) << log_.Dump();
    // Ends the landing's entry at once; that end is what writes the record.
    Tap("View_Landing/btnEndAction");
    ASSERT_EQ(user.钓过的鱼dic.count(row_->ID), 1u);
    {
        const 已钓的鱼信息类& r = user.钓过的鱼dic.at(row_->ID);
        EXPECT_EQ(r.钓鱼次数, 1);
        EXPECT_EQ(r.最高分数, 1500);
        EXPECT_EQ(r.重量记录, 1250.f);
        EXPECT_EQ(r.长度记录, 42.f);
        EXPECT_EQ(r.力量评分记录, 500);
    }
    // Runs the end of the entry a second time for the same fish, which must not count the catch
    // again.
    State()->AnimaAction(nullptr, false, nullptr);
    EXPECT_EQ(user.钓过的鱼dic.at(row_->ID).钓鱼次数, 1) << "one landing, one count";
    State()->Sale(1);
    ASSERT_TRUE(BackInFishing()) << log_.Dump();

    // The same score again: no score screen; the photo shows on the fishing screen for 666 ms.
    user.钓过的鱼dic[row_->ID].重量记录 = 999;
    // The weight record has just been set to 999, below this fish's 1250, as a mark: if an equal
    // score were taken for a new best, it would read 1250 afterwards.
    Hook(37, 0, 12, 500);
    TheGame().on评分.Invoke(nullptr);
    // Half a second lies within the photo's 666 ms, so the fishing screen is still open and the
    // landing has not replaced it.
    E().RunFor(0.5);
    EXPECT_TRUE(Views().IsOpenedView("View_Game"));
    EXPECT_TRUE(At("View_Game", "钓鱼成功照片rawImg")->ActiveSelf());
    ASSERT_TRUE(RunUntilOpen("View_Landing")) << log_.Dump();
    EXPECT_FALSE(Views().IsOpenedView("View_Settlement"));
    EXPECT_FALSE(Views().IsOpenedView("View_Game"));
    Tap("View_Landing/btnEndAction");
    const 已钓的鱼信息类& r = user.钓过的鱼dic.at(row_->ID);
    // The catch is counted even though the record stays as it was.
    EXPECT_EQ(r.钓鱼次数, 2);
    EXPECT_EQ(r.重量记录, 999) << "an equal score keeps the record";
}

TEST_F(StateResultTest, TheRatingPromptComesOnAnEvenCountOutsideTheGuideWhileTodaysPromptsLast) {
    struct Case {
        const char* name;
        int32_t casts;
        bool rated;
        int32_t today;
        bool prompted;
    } cases[] = {
        {"an even count", 4, false, 0, true},
        {"the fourth prompt of the day still comes", 4, false, 4, true},
        {"past the day's prompts", 4, false, 5, false},
        {"an odd count", 3, false, 0, false},
        {"rated already", 4, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData& user = UserData::Instance();
        // Hook places a fish without casting, so the count stays as set here until the landing
        // looks at it.
        user.Set钓鱼次数(c.casts);
        user.SetRated(c.rated);
        user.SetTodayRateCount(c.today);
        Hook();
        // Values other than zero, so that the zeros read below show that the landing cleared them.
        GlobalData::Instance()->fishId = 7;
        GlobalData::Instance()->skillId = 2;
        ASSERT_NO_FATAL_FAILURE(Land());
        Tap("View_Landing/btnEndAction");
        E().RunFrames(5);
        EXPECT_EQ(GlobalData::Instance()->fishId, 0) << "the landing ends what the guide's tasks watched";
        EXPECT_EQ(GlobalData::Instance()->skillId, 0);
        EXPECT_EQ(user.PropedRateThisFish, c.prompted);
        EXPECT_EQ(Views().IsOpenedView("View_Popup_Rate1"), c.prompted);
        // A prompt uses up one of the day's: the row that starts at 4 ends at 5, the value at
        // which the next row gets none.
        EXPECT_EQ(user.TodayRateCount(), c.today + (c.prompted ? 1 : 0));
        // Closed whether or not this case opened it, so that a prompt left open cannot pass for
        // the next case's.
        Views().CloseView("View_Popup_Rate1");
        // The sale ends this landing and restarts the trip, so the next case begins with its own
        // fish.
        State()->Sale(1);
        ASSERT_TRUE(BackInFishing()) << log_.Dump();
    }
}

// --- the failure screen ---------------------------------------------------------------------

TEST_F(StateResultTest, AFailureShowsWhyAndEitherButtonLeadsBackToFishing) {
    struct Case {
        bool broke;
        const char* button;
    } cases[] = {{true, "bg/重新钓鱼Btn"}, {false, "bg/商店Btn"}};
    for (const auto& [broke, button] : cases) {
        SCOPED_TRACE(broke ? "the line broke; retry" : "the fish got away; the shop");
        // The failure screen shows the name of the controller's fish, and the restart of the round
        // before has released the last one.
        Hook();
        // This flag picks the reason shown: 4307502 for a broken line, 4307501 for a fish that got
        // away.
        TheGame().鱼线断了 = broke;
        const uint64_t trip = TripNumber();
        TheGame().onResult.Invoke(false);
        ASSERT_TRUE(RunUntilOpen("View_Failed")) << log_.Dump();
        EXPECT_FALSE(Views().IsOpenedView("View_Game"));
        EXPECT_EQ(TextAt("View_Failed", "bg/提示Txt"), T(broke ? 4307502 : 4307501));
        EXPECT_EQ(TextAt("View_Failed", "bg/鱼名Txt"), row_->名称);
        // The result is also stored in the settings, as text and not as a flag.
        EXPECT_EQ(UserData::GetSettingText("lastFishingRes"), "false");

        // Set above zero so that the 0 read after the return shows that the restart cleared it.
        RunFlags::Instance().jerkScuCountOnce = 2;
        Tap(std::string("View_Failed/") + button);
        ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_Game") && !Views().IsOpenedView("View_Failed"); }, 5))
            << log_.Dump();
        // The shop's opener may bring the fishing screen back once more; a retry restarts once.
        if (broke) EXPECT_EQ(TripNumber(), trip + 1);
        else EXPECT_GT(TripNumber(), trip);
        EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, 0);
        EXPECT_EQ(TheGame().GetFightState(), FightState::Idel);
    }
}

}  // namespace
