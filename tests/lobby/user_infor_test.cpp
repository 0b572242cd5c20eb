// The top bar from its shipped template: coins, diamonds, energy and its countdown, the
// experience bar through a level-up, the player id behind the head and its copy, and the
// shop buttons with the shop switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/WallClock.h"
#include "engine/device/Device.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/UserInfor.h"
#include "lobby/View_Lobby.h"
#include "platform/KVConfig.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using Shop = ShopConfig::Product_Type_All;

namespace {

// Holds one top bar built from its template. A test sets the player's data, calls Bind, and then
// changes the data: what is there at Bind is shown at once, while later changes are what the bar
// animates. The checks between the waits therefore depend on this order.
class TopBarTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        GameObject* g = E().GetAssets().Instantiate("UserInfor", &root_->gameObject().GetTransform());
        ASSERT_NE(g, nullptr) << log_.Dump();
        bar_ = g->GetComponent<UserInfor>();
        ASSERT_NE(bar_, nullptr);
    }
    UserData& U() { return UserData::Instance(); }
    // May be called repeatedly on the same bar. Tabs that the shop buttons ask for are collected
    // in tabs_ in the order of the presses.
    void Bind() {
        bar_->Init(Owner(host_), [this](Shop tab) { tabs_.push_back(tab); }, nullptr, "");
    }
    // An unbound label gives a readable text, so a comparison fails with a message instead of
    // dereferencing null.
    static std::string Shown(const Ref<Text>& t) { return t ? t->GetText() : "(no text)"; }
    float Bar() const { return bar_->expSlider->Value(); }
    // A tap on a child of the bar, then the button's spring.
    void TapBar(const std::string& child) {
        ASSERT_TRUE(Input().Press("UserInfor/" + child).ok) << child;
        Wait(0.15);
    }

    UserInfor* bar_ = nullptr;
    // Passed as the owner both for the bar's binding and for the test's own slider listener.
    TaskScope host_;
    std::vector<Shop> tabs_;
};

TEST_F(TopBarTest, CoinsCountBelowTenThousandAndJumpAbove) {
    // The shortened forms cut off and do not round: 9999 gives "9.9千" and 12345 gives "1.2万".
    // Whole units drop the decimal, as in "1万". Counting stops at 10000, which is already shown at
    // once.
    const struct {
        int64_t coins;
        const char* shown;
        bool atOnce;
    } cases[] = {
        {12'345, "1.2万", true}, {999, "999", false}, {9'999, "9.9千", false}, {10'000, "1万", true},
        {3'000'000'000, "3000000000", true},  // beyond an int: plain, not wrapped
    };
    for (const auto& c : cases) {
        // Back to 0 before each binding, so every case starts from a bar that shows "0".
        U().SetCoinCount(0);
        Bind();
        U().SetCoinCount(c.coins);
        // Read before any frame has run: a large amount must be there already, while a small one
        // has not begun to move.
        EXPECT_EQ(Shown(bar_->text_Coin), c.atOnce ? c.shown : "0") << c.coins;
        Wait(0.25);
        if (!c.atOnce) {
            EXPECT_NE(Shown(bar_->text_Coin), c.shown) << c.coins << ": still counting";
        }
        // Together with the wait above this makes 0.6 s, by which time the count has to be
        // finished.
        Wait(0.35);
        EXPECT_EQ(Shown(bar_->text_Coin), c.shown) << c.coins;
    }
}

TEST_F(TopBarTest, ALargeAmountDuringACountStaysAndTheNextCountStartsFromIt) {
    U().SetCoinCount(0);
    Bind();
    U().SetCoinCount(900);
    Wait(0.1);
    U().SetCoinCount(50'000);
    EXPECT_EQ(Shown(bar_->text_Coin), "5万");
    // Runs past the point where the count to 900 would have ended, had it not been stopped.
    Wait(0.6);
    EXPECT_EQ(Shown(bar_->text_Coin), "5万") << "the older count must not end on its amount";

    U().SetCoinCount(9'000);
    Wait(0.1);
    // A count that started from 900, the older target, would be below 9000 here. Being above it
    // shows that the start was the 50000 on the bar.
    EXPECT_GT(bar_->uiCoinCount, 9'000) << "counts down from what the bar shows";
    Wait(0.5);
    EXPECT_EQ(Shown(bar_->text_Coin), "9千");
}

TEST_F(TopBarTest, DiamondsCountAsPlainNumbers) {
    U().SetDiamondCount(0);
    Bind();
    EXPECT_EQ(Shown(bar_->text_Diamond), "0");
    U().SetDiamondCount(12'345);
    Wait(0.25);
    // Parsing works because diamonds have no short form: coins would show 12345 at once as "1.2万",
    // while diamonds count up to it digit by digit.
    const int shown = std::stoi(Shown(bar_->text_Diamond));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 12'345);
    Wait(0.35);
    EXPECT_EQ(Shown(bar_->text_Diamond), "12345");
}

TEST_F(TopBarTest, EnergyShowsItsMaximumAndTheCountdown) {
    U().SetExp(0);
    U().SetHook(58);
    // The stamp keeps whole seconds: the clock moves to exactly 100 s after it.
    WallClock& clock = E().GetWallClock();
    const DateTime whole = DateTime::FromUnixSeconds(clock.UtcNow().ToUnixSeconds());
    U().Set上次改变体力时间(whole);
    // Advances by 100 s less the part of a second already gone since the stamp. If the clock
    // stands 0.4 s after it, the step is 99.6 s, so exactly 100 s have passed.
    clock.Advance(TimeSpan::FromSeconds(100) - (clock.UtcNow() - whole));
    Bind();
    EXPECT_EQ(Shown(bar_->text_Hook), "58/61");
    // 200 s are left after 100 s, so one point of energy takes 300 s.
    EXPECT_EQ(Shown(bar_->text_TimeRemain), "03:20");
    U().SetHook(61);
    EXPECT_EQ(Shown(bar_->text_Hook), "61/61");
    // At the maximum there is nothing to wait for, and the countdown is empty.
    EXPECT_EQ(Shown(bar_->text_TimeRemain), "");
}

TEST_F(TopBarTest, ALevelUpFillsEmptiesFillsTheNewShareThenShowsTheLevel) {
    U().SetExp(50);  // level 1 needs 100
    Bind();
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Shown(bar_->text_EXPPersent), "50%");
    EXPECT_EQ(Shown(bar_->text_Level), "Lv.1");

    // Experience is a running total: 150 less the 100 that level 1 needs leaves 50, and 50 of 200
    // is a share of 0.25.
    U().SetExp(150);  // level 2, 50 of its 200
    std::vector<float> set;  // every value the bar is given
    // A listener sees each value as it is set. Sampling once per frame could miss the short
    // moments at 1 and at 0.
    Connection watch = bar_->expSlider->OnValueChanged().AddListener(Owner(host_), [&](float v) { set.push_back(v); });
    std::vector<std::pair<float, std::string>> frames;
    for (int i = 0; i < 120; ++i) {
        E().Step();
        frames.emplace_back(Bar(), Shown(bar_->text_Level));
    }
    auto full = std::find(set.begin(), set.end(), 1.f);
    ASSERT_NE(full, set.end()) << "the bar fills up first";
    EXPECT_TRUE(std::is_sorted(set.begin(), full));
    // Guards the access to full[1] below, which needs a value after the full bar.
    ASSERT_NE(full + 1, set.end());
    EXPECT_EQ(full[1], 0.f) << "then it empties";
    EXPECT_TRUE(std::is_sorted(full + 1, set.end()));
    EXPECT_FLOAT_EQ(set.back(), 0.25f) << "then fills the new level's share";
    EXPECT_EQ(Shown(bar_->text_EXPPersent), "25%");
    // The first stage runs from 0.5 up to 1, so 0.25 can be reached only at the end of the refill.
    // On every frame before that, the label has to stay at the old level.
    for (const auto& [value, level] : frames)
        EXPECT_EQ(level, value == 0.25f ? "Lv.2" : "Lv.1") << "the level changes once the bar is at its share, " << value;
}

TEST_F(TopBarTest, AChangeDuringALevelUpFinishesItFirst) {
    U().SetExp(50);
    Bind();
    U().SetExp(150);
    Wait(0.2);
    // Sent 0.2 s into the level-up. The label is checked with no frame in between, so the change
    // itself has to complete the running animation.
    U().SetExp(200);  // no level-up: 100 of level 2's 200
    EXPECT_EQ(Shown(bar_->text_Level), "Lv.2") << "the level-up ended before the new change";
    Wait(0.8);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(Shown(bar_->text_Level), "Lv.2");
}

TEST_F(TopBarTest, TheHeadShowsAndHidesTheIdAndTheCopyTakesTheBareIdWithoutLoggingIt) {
    const std::string id = "o7Zx-remote-key-123";
    U().SetOpenId(id);
    Bind();
    Text& userId = *bar_->text_UserID;
    EXPECT_FALSE(userId.gameObject().ActiveSelf()) << "hidden until the head is pressed";
    EXPECT_EQ(userId.GetText(), "玩家ID:" + id);

    TapBar("btn_Head");
    EXPECT_TRUE(userId.gameObject().ActiveSelf());
    // The copy button is a child of the id text, so it can be pressed only while the head has made
    // that text visible.
    TapBar("text_UserID/btn_UserID");
    // The clipboard gets the id without the "玩家ID:" prefix that the label shows.
    EXPECT_EQ(E().GetDevice().Clipboard(), id);
    EXPECT_TRUE(log_.Has("复制成功")) << log_.Dump();
    TapBar("btn_Head");
    EXPECT_FALSE(userId.gameObject().ActiveSelf());

    // Checked last, so that it covers the binding, both presses of the head and the copy.
    EXPECT_FALSE(log_.Contains(id)) << "the id is the remote save's key";
}

TEST_F(TopBarTest, TheShopButtonsOpenTheirTabsAndHideWithTheSwitchOff) {
    E().GetDevice().SetProfile(BuildProfile::Editor);
    Bind();
    Bind();  // bound again: one opening per press, one subscription per event
    EXPECT_EQ(U().Coin_Subject.ListenerCount(), 1);
    EXPECT_EQ(U().ExpChangeEvent.ListenerCount(), 1);
    for (const char* b : {"btn_CoinShop", "btn_DiamondShop", "btn_HookShop"}) TapBar(b);
    // Exactly three entries for three presses; a second subscription left over from the first Bind
    // would have recorded each tab twice.
    EXPECT_EQ(tabs_, (std::vector<Shop>{Shop::Coin, Shop::Diamond, Shop::Hook}));

    E().GetDevice().SetProfile(BuildProfile::WebGL);
    // Both the profile and the switch are set before Bind, because binding is what decides whether
    // the buttons show.
    KVConfig::Instance().ShowGift_ShowShop = false;
    Bind();
    for (MyBtn* b : {bar_->btn_CoinShop.Get(), bar_->btn_DiamondShop.Get(), bar_->btn_HookShop.Get()})
        EXPECT_FALSE(b->gameObject().ActiveSelf()) << b->gameObject().Name();
    // Brings the buttons back on request, even with the switch still off.
    bar_->ShowAddBtn();
    EXPECT_TRUE(bar_->btn_CoinShop->gameObject().ActiveSelf());
}

// Builds the lobby's template without opening it as a view. The references inside the bar must
// resolve there too, which shows that the nested bar came with its children.
TEST_F(TopBarTest, TheLobbyHostsTheSharedTemplate) {
    GameObject* lobby = E().GetAssets().Instantiate("View_Lobby", &root_->gameObject().GetTransform());
    ASSERT_NE(lobby, nullptr) << log_.Dump();
    View_Lobby* view = lobby->GetComponent<View_Lobby>();
    ASSERT_TRUE(view && view->userInfor);
    EXPECT_TRUE(view->userInfor->expSlider && view->userInfor->text_TimeRemain && view->userInfor->btn_Head);
}

}  // namespace
