// The lobby screen opened as the lobby state opens it, with its named actions recorded: the
// buttons and their reports, the red dots, the offline and quick earnings, the fish king, the
// dialogue guide and the slide-out menu.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "lobby/View_Lobby.h"
#include "tests/results/RewardsFixture.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;

namespace {

class LobbyViewTest : public test::RewardsTest {
protected:
    // The base fixture has to be ready before the three quick earnings placements are given to it.
    void SetUp() override {
        RewardsTest::SetUp();
        Placements({View_Lobby::k快速收益入口Id, View_Lobby::k快速收益视频Id, View_Lobby::k快速收益BannerId});
    }
    DateTime Now() { return E().GetWallClock().UtcNow(); }
    // Adds one fish worth this many coins to the aquarium. Calls add up: 12,000 and 8,000 earn the
    // same as a single fish of 20,000.
    void Keep(int32_t coins) {
        auto fish = std::make_shared<水族馆鱼信息类>();
        fish->售卖金币 = coins;
        U().水族馆鱼Dic[渔场地图区域::东亚].push_back(fish);
    }
    // Opens (or reopens) the lobby with every named action recorded by name.
    View_Lobby* Open() {
        // An open lobby is closed first and given a few frames, so that what follows is a real
        // opening; otherwise the wait below would be met by the old one.
        if (Views().IsOpenedView(View_Lobby::kKey)) {
            Views().CloseView(View_Lobby::kKey);
            E().RunFrames(3);
        }
        Views().OpenView<View_Lobby>(View_Lobby::kKey, [this](View_Lobby* v) {
            if (!v) return;
            for (const char* name : {"StartGame", "Open_View_SelectMap", "Open_View_UserInfo", "Open_View_Shop",
                                     "Open_View_Archive", "Open_View_Aqua", "Open_View_14+", "Open_View_VideoShop",
                                     "Open_View_Bag"})
                v->SetAction(name, [this, name] { ran_.push_back(name); });
            // This action carries a product kind, so it is bound with that type and the kind is
            // kept beside the name.
            v->SetAction<ShopConfig::Product_Type_All>("Open_View_CoinShop", [this](ShopConfig::Product_Type_All t) {
                ran_.push_back("Open_View_CoinShop");
                shops_.push_back(t);
            });
            for (const char* name : {"开启潮汐秘宝View", "开启首充福利View"})
                v->SetAction<Ref<GameObject>>(name, [this, name](Ref<GameObject> dot) {
                    ran_.push_back(name);
                    dots_.push_back(dot);
                });
        }, ViewGroup::Overlay);
        if (!RunUntilOpen(View_Lobby::kKey)) return nullptr;
        E().RunFor(0.5);  // the settling mask
        return Opened<View_Lobby>(View_Lobby::kKey);
    }
    // Reads a missing object as off. It looks at the object's own switch, not at whether its
    // parents are active.
    static bool On(const Ref<GameObject>& o) { return o && o->ActiveSelf(); }
    std::string Word() { return Message(); }

    // The records grow over the whole test, reopenings included; a test that wants a fresh count
    // clears them itself.
    std::vector<std::string> ran_;
    std::vector<ShopConfig::Product_Type_All> shops_;
    std::vector<Ref<GameObject>> dots_;
};

// --- buttons ------------------------------------------------------------------------------

TEST_F(LobbyViewTest, EachButtonRunsItsActionAndReportsItsClick) {
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    struct Case {
        const char* path;
        const char* action;
        const char* event;     // nullptr: none
        const char* property;
    };
    using P = AnalyzeManager::Property;
    // Rows without an event demand silence, not just leave it unchecked: the loop fails if such a
    // tap reports one.
    const Case cases[] = {
        {"btn_Start", "StartGame", nullptr, nullptr},
        {"rect_Menu/btn_Aqua", "Open_View_Aqua", "main_click_once", P::main_aquarium},
        {"rect_Menu/btn_Archive", "Open_View_Archive", "main_click_once", P::main_handbook},
        {"rect_Menu/btn_Shop", "Open_View_Shop", nullptr, nullptr},
        {"rect_Menu/btn_UserInfo", "Open_View_UserInfo", "main_click_once", P::main_information},
        {"rect_Menu/btn_Map", "Open_View_SelectMap", "main_click_once", P::main_fishing_ground},
        {"btn_View14", "Open_View_14+", nullptr, nullptr},
        {"GiftRoot/btn_Gift", "Open_View_CoinShop", "ad_push", P::special_gift},
        {"rect_Menu/btn_Bag", "Open_View_Bag", "main_click_once", P::main_knapsack},
        {"rect_Menu/btn_VideoShop", "Open_View_VideoShop", nullptr, nullptr},
        {"btn_潮汐秘宝", "开启潮汐秘宝View", nullptr, nullptr},
        {"btn_首充福利", "开启首充福利View", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ran_.clear();
        // Reports pile up over the run, so the size before the tap marks where this tap's own
        // begin. With 7 before and 9 after, entries 7 and 8 are examined.
        const size_t reportsBefore = AnalyzeManager::Reports().size();
        Tap(std::string(View_Lobby::kKey) + "/" + c.path);
        ASSERT_EQ(ran_.size(), 1u) << c.path;
        EXPECT_EQ(ran_[0], c.action) << c.path;
        int reported = 0;
        for (size_t i = reportsBefore; i < AnalyzeManager::Reports().size(); ++i) {
            const auto& r = AnalyzeManager::Reports()[i];
            // Other kinds of report may accompany a tap and aren't counted.
            if (r.kind != AnalyzeManager::ReportKind::Event) continue;
            ++reported;
            // For a row with no event the name is compared with a filler, so an unexpected report
            // fails and shows its name.
            EXPECT_EQ(r.eventName, c.event ? c.event : "(none)") << c.path;
            if (c.property) {
                EXPECT_EQ(r.properties.at(c.property), AnalyzeManager::Value(int32_t{1})) << c.path;
            }
        }
        EXPECT_EQ(reported, c.event ? 1 : 0) << c.path;
    }
    // Unlike ran_, this list isn't cleared between rows, so a size of 1 proves that one button in
    // the whole table asked for the coin shop.
    ASSERT_EQ(shops_.size(), 1u);
    EXPECT_EQ(shops_[0], ShopConfig::Product_Type_All::Gift) << "the gift button opens the energy tab's offer";
    ASSERT_EQ(dots_.size(), 2u);
    // The order follows the table: the tide button comes before the newcomer one.
    EXPECT_EQ(dots_[0].Get(), lobby->潮汐秘宝红点obj.Get()) << "the screens are handed the lobby's own dots";
    EXPECT_EQ(dots_[1].Get(), lobby->首充福利红点obj.Get());
}

TEST_F(LobbyViewTest, TheWelfareScreensOpenWithTheLobbysDotAndTopBar) {
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    Tap("View_Lobby/btn_每日福利");
    ASSERT_TRUE(RunUntilOpen("View_每日福利")) << log_.Dump();
    const View* daily = Views().FindVisableView("View_每日福利");
    ASSERT_NE(daily, nullptr);
    const auto* data = daily->OpenData<View_每日福利Data>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->红点obj.Get(), lobby->每日福利红点obj.Get());
    EXPECT_EQ(data->userInfor.Get(), lobby->userInfor.Get());

    // Closed before the flag is set, so finding the screen open afterwards can only be due to the
    // new entry.
    Views().CloseView("View_每日福利");
    E().RunFrames(3);
    // The flag is a one-time wish: the next opening of the lobby acts on it and clears it.
    RunFlags::Instance().Lobby开启每日福利 = true;
    lobby = Open();
    EXPECT_TRUE(Views().IsOpenedView("View_每日福利")) << "asked for by the lobby's next entry";
    EXPECT_FALSE(RunFlags::Instance().Lobby开启每日福利);
}

TEST_F(LobbyViewTest, TheMenuSlidesOutAndBack) {
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    // This reference is used again after the lobby is closed and reopened, which relies on the
    // view being kept and shown again, not rebuilt.
    RectTransform& menu = *lobby->rect_Menu;
    Tap("View_Lobby/btn_MenuClose");
    // Long enough for the slide to finish; the position is compared with its end value, not with a
    // point on the way.
    E().RunFor(0.4);
    EXPECT_FLOAT_EQ(menu.AnchoredPosition().y, View_Lobby::kMenuHiddenY);
    EXPECT_FALSE(lobby->btn_MenuClose->gameObject().ActiveSelf());
    EXPECT_TRUE(lobby->btn_MenuOpen->gameObject().ActiveSelf());
    Tap("View_Lobby/btn_MenuOpen");
    E().RunFor(0.4);
    EXPECT_FLOAT_EQ(menu.AnchoredPosition().y, 0);
    EXPECT_TRUE(lobby->btn_MenuClose->gameObject().ActiveSelf());

    // The menu is moved sideways by hand, which the slide never does in this test, so x returning
    // to 0 must come from the reopening.
    menu.SetAnchoredPosition({-300, 0});
    lobby = Open();
    EXPECT_FLOAT_EQ(menu.AnchoredPosition().x, 0) << "each opening puts the menu back in place";
}

// --- red dots -----------------------------------------------------------------------------

TEST_F(LobbyViewTest, RedDotsFollowWhatEachScreenHasToCollect) {
    // The five flags are the expected states after the step: four dots, and the newcomer button
    // itself, which can be shown while its dot is off.
    struct Case {
        const char* what;
        std::function<void(UserData&, DateTime)> set;
        bool daily, tide, newcomer, newcomerButton, exhibition;
    };
    // Puts all five daily rewards in their used-up state, so the daily dot starts dark and a later
    // row can light it by resetting one of them.
    auto allDailyClaimed = [](UserData& u) {
        u.Set每日福利_定时补给已领(true);
        u.Set每日福利_额外能量可领次数(0);
        u.Set每日福利_幸运红包已领(true);
        u.Set每日福利_经验传授已领(true);
        u.Set黄金渔获次数(5);
    };
    // Day 1 opened an hour ago, while days 2 and 3 open in 23 and 47 hours, so just the first can
    // be collected.
    auto joined = [](UserData& u, DateTime now) {
        u.Set第一天首充福利可领时间(now.AddHours(-1));
        u.Set第二天首充福利可领时间(now.AddHours(23));
        u.Set第三天首充福利可领时间(now.AddHours(47));
    };
    // The rows build on each other and can't be reordered: a step changes a few values and
    // inherits the rest. The tide dot, for instance, stays lit from the second row on because its
    // one draw is never spent.
    const Case cases[] = {
        {"tide draws 0, exhibition done, day 1 paid", [&](UserData& u, DateTime now) {
             allDailyClaimed(u);
             u.Set潮汐秘宝剩余次数(0);
             u.Set水族馆今日已展览(true);
             joined(u, now);
             // With day 1 paid and day 2 still ahead there is nothing to collect, so the dot is
             // off, yet the button remains because two days are unpaid.
             u.Set首充福利第一天领取过了(true);
         }, false, false, false, true, false},
        {"one tide draw left", [&](UserData& u, DateTime) { u.Set潮汐秘宝剩余次数(1); }, false, true, false, true, false},
        {"day 2 reached, unpaid", [&](UserData& u, DateTime now) { u.Set第二天首充福利可领时间(now.AddHours(-1)); },
         false, true, true, true, false},
        {"golden catch unused again", [&](UserData& u, DateTime) { u.Set黄金渔获次数(0); }, true, true, true, true, false},
        {"a new day", [&](UserData& u, DateTime) { u.Set水族馆今日已展览(false); }, true, true, true, true, true},
        {"day 3 paid", [&](UserData& u, DateTime now) {
             // Day 2 was left unpaid by an earlier row, so both remaining days are marked as paid
             // here. With all three done the button goes as well as its dot.
             u.Set第三天首充福利可领时间(now.AddHours(-1));
             u.Set首充福利第二天领取过了(true);
             u.Set首充福利第三天领取过了(true);
         }, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        // The values are changed before the opening because that is when the dots are worked out;
        // the previous pass may have left the lobby open, and Open() closes it first.
        c.set(U(), Now());
        View_Lobby* lobby = Open();
        ASSERT_NE(lobby, nullptr) << log_.Dump();
        EXPECT_EQ(On(lobby->每日福利红点obj), c.daily) << c.what;
        EXPECT_EQ(On(lobby->潮汐秘宝红点obj), c.tide) << c.what;
        EXPECT_EQ(On(lobby->首充福利红点obj), c.newcomer) << c.what;
        EXPECT_EQ(On(lobby->首充福利按钮obj), c.newcomerButton) << c.what;
        EXPECT_EQ(On(lobby->水族馆展览红点obj), c.exhibition) << c.what;
    }
}

// --- earnings -----------------------------------------------------------------------------

TEST_F(LobbyViewTest, OfflineEarningsAreOfferedOnceARunForAnAbsenceOverFiveMinutes) {
    Keep(12'000);
    Keep(8'000);
    // Ten hours away is above the eight that are paid, so the amount and the displayed time must
    // differ: 2,100 coins for 8 hours, beside a text for all 10.
    U().Set上次离线的时间(Now().AddHours(-10));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    View_领取收益* popup = RewardPopup();
    ASSERT_NE(popup, nullptr) << log_.Dump();
    EXPECT_EQ(popup->领取类型(), View_领取收益::k离线收益);
    EXPECT_EQ(popup->金币数量(), 2'100) << "8 h at most: 8 × 200 + 500";
    EXPECT_TRUE(On(popup->双倍领取按钮obj)) << "doubling is offered";
    EXPECT_EQ(Shown(popup->离线时长txt), View_领取收益::离线时长Str(TimeSpan::FromHours(10)));
    Views().CloseView(View_领取收益::kKey);
    E().RunFrames(20);

    // Another absence of the same length would be long enough to earn again, so the missing popup
    // can't be put down to too short a time.
    E().GetWallClock().Advance(TimeSpan::FromHours(10));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(RewardPopup(1), nullptr) << "the view is made once a run; a later opening offers nothing";
    // Taken before the closing. The clock may move on during the frames that follow, hence the
    // tolerance of one second instead of equality.
    const DateTime closedAt = Now();
    Views().CloseView(View_Lobby::kKey);
    E().RunFrames(3);
    EXPECT_LT(std::abs((U().上次离线的时间() - closedAt).TotalSeconds()), 1.0) << "closing the lobby marks when the player left";
}

TEST_F(LobbyViewTest, NoOfflineEarningsForFourMinutesAway) {
    // The fish would give a real payout, so the absence of a popup is due to the four minutes
    // alone.
    Keep(20'000);
    U().Set上次离线的时间(Now().AddMinutes(-4));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    EXPECT_EQ(RewardPopup(1), nullptr);
}

TEST_F(LobbyViewTest, EarningsFormulaInSinglePrecision) {
    // Fish worth 20,000 bring 200 an hour on top of a fixed 500: 8 hours give 1,600 + 500 and 3
    // hours give 600 + 500.
    EXPECT_EQ(View_Lobby::收益金币(8, 20'000), 2'100);
    EXPECT_EQ(View_Lobby::收益金币(3, 20'000), 1'100);
    EXPECT_EQ(View_Lobby::收益金币(0.1, 0), 500) << "an empty aquarium still earns 500";
    // At the same rate these fish would bring 80,000,000,000 coins, far beyond the 2,147,483,647
    // an int32_t can hold.
    EXPECT_EQ(View_Lobby::收益金币(8, 1'000'000'000'000LL), std::numeric_limits<int32_t>::max()) << "capped, not wrapped";
}

TEST_F(LobbyViewTest, QuickEarningsTwiceADayByVideoThenTheyAreUsedUp) {
    Keep(20'000);
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    EXPECT_EQ(Reported(View_Lobby::k快速收益入口Id, AnalyzeManager::PlacementShown), 1);
    EXPECT_TRUE(On(lobby->快速收益红点obj));
    // The number of uses expected before the tap: 2 on the first pass, 1 on the second.
    for (int left : {2, 1}) {
        Tap("View_Lobby/btn_快速收益");
        std::string word = TextOf(45051);
        // Swaps the three characters of the placeholder for the count. The text must contain it:
        // if find() came back empty-handed, replace() would throw std::out_of_range.
        word.replace(word.find("{0}"), 3, std::to_string(left));
        EXPECT_EQ(Word(), word);
        Tap("View_Popup_Single/Pad/button_Middle");
        View_领取收益* popup = RewardPopup();
        ASSERT_NE(popup, nullptr) << log_.Dump();
        // Quick earnings pay for a fixed three hours, 3 × 200 + 500, and unlike the offline kind
        // can't be doubled.
        EXPECT_EQ(popup->金币数量(), 1'100);
        EXPECT_FALSE(On(popup->双倍领取按钮obj));
        EXPECT_EQ(Shown(popup->离线时长txt), View_领取收益::离线时长Str(TimeSpan::FromHours(3)));
        EXPECT_EQ(U().快速收益可领次数(), left - 1);
        // After the first pass one use is left and the dot stays; after the second none is left
        // and it goes out.
        EXPECT_EQ(On(lobby->快速收益红点obj), left - 1 > 0);
        Views().CloseView(View_领取收益::kKey);
        E().RunFrames(20);
    }
    // A running total for the test, one click for each of the two videos.
    EXPECT_EQ(Reported(View_Lobby::k快速收益视频Id, AnalyzeManager::PlacementClicked), 2);
    Tap("View_Lobby/btn_快速收益");
    EXPECT_EQ(Word(), TextOf(45050));
    // Pins the wording as well, so a changed table entry is noticed even though the line above
    // would still pass.
    EXPECT_EQ(Word(), "今日快速收益次数已用完");
}

TEST_F(LobbyViewTest, AQuickEarningsVideoThatFailsSpendsNothing) {
    // The failing answer is chosen before the lobby opens, so it is in force by the time the video
    // is asked for.
    Android(AndroidNativeStandIn::Answer::Fail);
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    Tap("View_Lobby/btn_快速收益");
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single"));
    Tap("View_Popup_Single/Pad/button_Middle");
    E().RunFor(1);
    EXPECT_EQ(Word(), TextOf(44409));
    // Still the full two uses: a use is spent when the video succeeds, not when it is requested.
    EXPECT_EQ(U().快速收益可领次数(), 2);
    EXPECT_TRUE(On(lobby->快速收益红点obj));
    EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey));
    // Looked up by name after the popup has done its work, to see that the icon isn't left on for
    // whoever opens this shared popup next.
    GameObject* video = GameObject::FindByName("View_Popup_Single")->Find("Pad/button_Middle/video");
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->ActiveSelf()) << "the video icon goes with the quick popup";
}

// --- fish king ----------------------------------------------------------------------------

TEST_F(LobbyViewTest, TheFishKingEntryByLevelAndCatch) {
    struct Case {
        uint16_t level;
        int32_t kings;
        bool entry, locked, interactable;
    };
    // Level 6 is the threshold. At 5 the entry is shown but locked, at 6 it can be pressed, and
    // one king caught hides it whatever the lock and the group say.
    for (const Case& c : {Case{5, 0, true, true, false}, Case{6, 0, true, false, true}, Case{6, 1, false, false, true}}) {
        // A fatal failure inside a helper ends just the helper, so the macro is needed to stop the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(SetLevel(c.level));
        U().Set抓获稀有鱼王次数(c.kings);
        // Raised before every opening, so the check at the end of the pass sees it cleared by that
        // opening and not left over from the last one.
        RunFlags::Instance().Lobby鱼王现世 = true;
        View_Lobby* lobby = Open();
        ASSERT_NE(lobby, nullptr) << log_.Dump();
        EXPECT_EQ(On(lobby->鱼王现世BtnsObj), c.entry) << c.level << "/" << c.kings;
        EXPECT_EQ(lobby->鱼王现世锁Btn->gameObject().ActiveSelf(), c.locked) << c.level;
        EXPECT_EQ(lobby->鱼王现世Group->Interactable(), c.interactable) << c.level;
        EXPECT_FALSE(RunFlags::Instance().Lobby鱼王现世) << "showing the entry clears the king trip's mark";
    }
    // Back to the locked case, since the last row hid the entry and its lock couldn't be tapped.
    ASSERT_NO_FATAL_FAILURE(SetLevel(5));
    U().Set抓获稀有鱼王次数(0);
    Open();
    Tap("View_Lobby/鱼王现世BtnsObj/鱼王现世锁Btn");
    EXPECT_EQ(Word(), TextOf(45052));
}

TEST_F(LobbyViewTest, TheFishKingSendsTheNextTripToTheFirstGround) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(6));
    // Starts on another ground, so that ending on 1 shows the king's trip changed it.
    U().SetMapId(3);
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    Tap("View_Lobby/鱼王现世BtnsObj/鱼王现世Group");
    EXPECT_EQ(Word(), TextOf(45053));
    EXPECT_TRUE(ran_.empty()) << "nothing before the player agrees";
    // Agreement does everything at once: it picks the ground, raises the king trip's mark, hides
    // the entry and starts the game. The next opening of the lobby takes the mark down again.
    Tap("View_Popup_Single/Pad/button_Middle");
    ASSERT_EQ(ran_.size(), 1u);
    EXPECT_EQ(ran_[0], "StartGame");
    EXPECT_EQ(U().MapId(), 1);
    EXPECT_TRUE(RunFlags::Instance().Lobby鱼王现世);
    EXPECT_FALSE(On(lobby->鱼王现世BtnsObj));
    EXPECT_FALSE(lobby->鱼王现世Group->Interactable());
}

// --- dialogue guide -----------------------------------------------------------------------

TEST_F(LobbyViewTest, APressWhileALineTypesCompletesItAndTheNextPressTypesTheNext) {
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    // The guide is switched on by hand, so the test doesn't depend on the conditions under which
    // the lobby shows it.
    lobby->新手引导Obj->SetActive(true);
    const auto& lines = Resources::Instance().引导对话dic();
    TaskScope typing;
    // The second argument is the time for the whole line: at 1 second, stopping after 0.5 leaves
    // it about half typed.
    typing.Run([lobby] { return lobby->引导对话打字机效果("大厅_引导对话1", 1.f); }).Forget();
    E().RunFor(0.5);
    EXPECT_TRUE(lobby->对话显示中());
    const std::string partial = Shown(lobby->新手引导Txt);
    EXPECT_FALSE(partial.empty());
    // Both sizes are in bytes of UTF-8, several to a Chinese character, so they are comparable
    // with each other but aren't character counts.
    EXPECT_LT(partial.size(), lines.at("大厅_引导对话1").size()) << "about half of the line";

    Tap("View_Lobby/新手引导Obj/btn_引导对话");
    // The typing task notices the press when it next runs, so it needs frames before the text is
    // complete.
    E().RunFrames(2);
    EXPECT_EQ(Shown(lobby->新手引导Txt), lines.at("大厅_引导对话1")) << "the press completes the line";
    EXPECT_EQ(lobby->引导index(), 1) << "without advancing";

    Tap("View_Lobby/新手引导Obj/btn_引导对话");
    // Waits for the second line to be typed in full. A press that came sooner would complete that
    // line instead of moving on to the third.
    E().RunFor(1.2);
    EXPECT_EQ(Shown(lobby->新手引导Txt), lines.at("大厅_引导对话2"));
    Tap("View_Lobby/新手引导Obj/btn_引导对话");
    E().RunFor(0.7);
    EXPECT_EQ(Shown(lobby->新手引导Txt), lines.at("大厅_引导对话3"));
    EXPECT_EQ(lobby->引导index(), 3);
    // At index 3 with its text complete there is no further line, so this press ends the guide and
    // records it as finished.
    Tap("View_Lobby/新手引导Obj/btn_引导对话");
    EXPECT_TRUE(U().大厅引导完成());
    EXPECT_FALSE(lobby->新手引导Obj->ActiveSelf());
}

TEST_F(LobbyViewTest, SkippingTheGuideHidesItForGood) {
    View_Lobby* lobby = Open();
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    lobby->新手引导Obj->SetActive(true);
    Tap("View_Lobby/新手引导Obj/btn_引导跳过");
    EXPECT_FALSE(lobby->新手引导Obj->ActiveSelf());
    // Skipping is recorded under its own mark, separate from the one set by reading the guide to
    // its end.
    EXPECT_TRUE(U().跳过新手引导());
}

}  // namespace

// Without the game's tables the king's ground has no king 3000-3999: the king's trip would
// hook nothing, so the entry is not offered.
class LobbyViewNoTablesTest : public test::ViewTest {};

TEST_F(LobbyViewNoTablesTest, AGroundWithoutAFishKingHidesTheKingsEntry) {
    // No king caught, so that reason for hiding the entry is ruled out. A low level isn't one
    // either, since it shows the entry locked.
    UserData::Instance().Set抓获稀有鱼王次数(0);
    // Opened with no setup callback, so the lobby must cope with having none of its actions bound.
    Views().OpenView<View_Lobby>(View_Lobby::kKey, nullptr, ViewGroup::Overlay);
    ASSERT_TRUE(RunUntilOpen(View_Lobby::kKey)) << log_.Dump();
    auto* lobby = Opened<View_Lobby>(View_Lobby::kKey);
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(View_Lobby::鱼王渔场有鱼王());
    EXPECT_FALSE(lobby->鱼王现世BtnsObj->ActiveSelf());
    E().RunFor(0.5);
}
