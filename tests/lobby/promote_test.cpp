// The cross-promotion screen and its lobby entry: the entry shows only on iOS and in the
// mini-game build with both switches on and opens the screen; a card tap raises the mask and
// marks the card as seen for good; the mask's press grants the first reward at once and later
// ones only 30 s of engine time apart; an empty reward list grants nothing.
#include <gtest/gtest.h>

#include <string>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/PromoteEntry.h"
#include "lobby/ToPromoteCard.h"
#include "lobby/View_ToPromote.h"
#include "platform/KVConfig.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

// Fills the promotion tables, opens the screen and drives it by taps, then reads the mask, the
// coins, the card marks and the reward popup. Apps and rewards are added before Open, so that the
// screen has them when it builds its cards. A reward round takes two presses: a card raises the
// mask, and the mask's own press lowers it and may grant. Reward spacing runs on engine time, so
// the cases move it on with RunFor instead of waiting.
class ToPromoteTest : public test::ViewTest {
protected:
    static constexpr const char* kKey = View_ToPromote::kKey;

    static UserData& U() { return UserData::Instance(); }
    // The one id makes both the table id and the store id, so 1 gives ios1, and the card's object
    // is later found as card_1.
    static Table_PromoteApp App(uint16_t id, const std::string& icon) {
        Table_PromoteApp app;
        app.tableId = id;
        app.iosAppId = "ios" + std::to_string(id);
        app.cardIcon = icon;
        return app;
    }
    // The grant adds param to the coins and the popup shows desc1: with 50, a count of 100 becomes
    // 150 under the text 金币x50.
    static void AddCoinReward(int32_t coins) {
        Table_PromoteReward reward;
        reward.itemId = 10000;
        reward.param = coins;
        reward.desc1 = "金币x" + std::to_string(coins);
        Resources::Instance().AddPromoteReward(reward);
    }
    View_ToPromote* Open() {
        Views().OpenView<View_ToPromote>(kKey, nullptr, ViewGroup::Default, View_ToPromoteData{});
        if (!RunUntilOpen(kKey)) return nullptr;
        E().RunFor(0.4);  // the opening animation, and the cards' pictures
        return Opened<View_ToPromote>(kKey);
    }
    // A tap on a button of the screen, then a MyBtn's spring.
    void Press(const std::string& path) {
        ASSERT_NO_FATAL_FAILURE(Tap(std::string(kKey) + "/" + path));
        E().RunFor(0.15);
    }
    bool MaskUp(View_ToPromote& v) { return v.btnMask->gameObject().ActiveSelf(); }
    // Inactive children are searched too. When the popup or its text is absent, the result names
    // the path, so a failed comparison tells which one was not found.
    std::string PopupText(const std::string& path) {
        GameObject* root = GameObject::FindByName("View_Popup_Single");
        GameObject* g = root ? root->Find(path) : nullptr;
        Text* t = g ? g->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->GetText() : "<no text at " + path + ">";
    }
};

TEST_F(ToPromoteTest, TheFirstCloseGrantsAndAnotherOnlyThirtySecondsLater) {
    Resources::Instance().AddPromoteApp(App(1, "card_fishing"));
    AddCoinReward(50);
    U().SetCoinCount(100);
    View_ToPromote* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    ASSERT_EQ(v->Cards().size(), 1u);
    EXPECT_FALSE(MaskUp(*v));

    Press("Frame/Cards/card_1");
    EXPECT_TRUE(MaskUp(*v)) << "the store overlay shows behind the mask";
    Press("btnMask");
    EXPECT_FALSE(MaskUp(*v));
    EXPECT_EQ(U().CoinCount(), 150) << "the first close grants";
    ASSERT_TRUE(RunUntilOpen("View_Popup_Single")) << log_.Dump();
    EXPECT_EQ(PopupText("Pad/text_Title"), View_ToPromote::kRewardTitle);
    EXPECT_EQ(PopupText("Pad/text_Word"), "金币x50");
    ASSERT_NO_FATAL_FAILURE(Tap("View_Popup_Single/Pad/button_Middle"));
    // The popup has to be gone before the next round, which checks that none is open.
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Popup_Single"); }, 2));

    // Ten seconds later: nothing, and no popup.
    E().RunFor(10);
    Press("Frame/Cards/card_1");
    Press("btnMask");
    // Gives a popup time to open, so that its absence below means something.
    E().RunFor(0.5);
    EXPECT_EQ(U().CoinCount(), 150);
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single"));

    // Thirty seconds after the reward: granted again.
    E().RunFor(20);
    // The waits of 10 s and 20 s, with the short ones between them, come to just over 30 s since
    // the reward. The refused close in between must not restart the count, or only about 20 s
    // would have passed here.
    Press("Frame/Cards/card_1");
    Press("btnMask");
    EXPECT_EQ(U().CoinCount(), 200);
}

TEST_F(ToPromoteTest, AnEmptyRewardListGrantsNothing) {
    Resources::Instance().AddPromoteApp(App(1, "card_fishing"));
    U().SetCoinCount(100);
    View_ToPromote* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Press("Frame/Cards/card_1");
    Press("btnMask");
    E().RunFor(0.5);
    EXPECT_FALSE(MaskUp(*v)) << "the overlay still goes";
    EXPECT_EQ(U().CoinCount(), 100);
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single"));
    // An empty list must not use up the immediate first grant; the next close with a reward in the
    // list can still have it.
    EXPECT_TRUE(v->first) << "the first reward is still to come";
    EXPECT_TRUE(log_.Contains("the promote reward list is empty")) << log_.Dump();
}

TEST_F(ToPromoteTest, ACardTappedBeforeShowsNoNewMarkAndTheTapIsKept) {
    Resources::Instance().AddPromoteApp(App(1, "card_fishing"));
    Resources::Instance().AddPromoteApp(App(2, "../../secret"));
    // Recorded before the screen opens, so card 1 has to come up without its mark while card 2
    // keeps it.
    U().ClickPromoteCard(1);
    View_ToPromote* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    // An app whose icon name is refused still gets its card, only with the default picture.
    ASSERT_EQ(v->Cards().size(), 2u);
    ToPromoteCard* seen = v->Cards()[0].Get();
    ToPromoteCard* fresh = v->Cards()[1].Get();
    EXPECT_FALSE(seen->NewMark()->ActiveSelf());
    EXPECT_TRUE(fresh->NewMark()->ActiveSelf());
    EXPECT_EQ(seen->CardIcon()->SpriteName(), ToPromoteCard::IconAddress("card_fishing"));
    EXPECT_EQ(fresh->CardIcon()->SpriteName(), "promote_card_default") << "a name with folders is not loaded";

    // Pressed by table id: card_2 is the card at index 1 of the list.
    Press("Frame/Cards/card_2");
    EXPECT_FALSE(fresh->NewMark()->ActiveSelf());
    EXPECT_TRUE(U().isClickedPromoteCard(2));
}

// Needs no fixture, as the address is worked out from the name alone.
TEST(ToPromoteCardIcon, OnlyAPlainFileNameMakesAnAddress) {
    EXPECT_EQ(ToPromoteCard::IconAddress("card_fishing"),
              "Assets/Original/Texture/NeedPack/Premote/PromoteCard/card_fishing.png");
    // Slashes of either kind are refused, and so are two dots in a row even inside a name, as in
    // card..png. A refused name gives an empty address.
    for (const char* name : {"", "..", "a/b", "/etc/passwd", "..card", "card..png", "a\\b", "PromoteCard/../x"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ToPromoteCard::IconAddress(name), "");
    }
    EXPECT_EQ(ToPromoteCard::IconAddress(std::string(200, 'a')), "") << "an overlong name";
}

TEST_F(ToPromoteTest, TheEntryShowsOnlyOnIOSAndTheMiniGameWithBothSwitches) {
    const struct {
        BuildProfile profile;
        bool antiAddiction, promote, shown;
    } cases[] = {
        {BuildProfile::Android, true, true, false}, {BuildProfile::IOS, true, true, true},
        {BuildProfile::MiniGame, true, true, true}, {BuildProfile::IOS, false, true, false},
        {BuildProfile::IOS, true, false, false},
    };
    // Both switches are on in the Android row, so the platform alone hides the entry there; the
    // last two rows turn off one switch each on iOS.
    for (const auto& c : cases) {
        // Packs the row into one number for the failure output: the last two digits are the
        // switches, so 10 at the end means anti-addiction on and promotion off.
        SCOPED_TRACE(static_cast<int>(c.profile) * 100 + c.antiAddiction * 10 + c.promote);
        // The profile and both switches are set before the entry is made, and the two frames after
        // that let it decide whether to show.
        E().GetDevice().SetProfile(c.profile);
        KVConfig::Instance().SetAntiAddiction(c.antiAddiction);
        KVConfig::Instance().promoteFormActive = c.promote;
        GameObject* entry = E().GetAssets().Instantiate("PromoteEntry", &Views().GroupRoot(ViewGroup::Overlay)->GetTransform());
        ASSERT_NE(entry, nullptr) << log_.Dump();
        E().RunFrames(2);
        EXPECT_EQ(entry->ActiveSelf(), c.shown);
        if (c.shown) {
            // Either of the two pictures is accepted, so the case does not depend on which one the
            // entry picks.
            const std::string sprite = entry->GetComponent<Image>()->SpriteName();
            EXPECT_TRUE(sprite == "promote_entry_1" || sprite == "promote_entry_2") << sprite;
        }
        Destroy(entry);
        // The frame lets the old entry go before the next is made under the same name; the tap
        // further down finds its target by that name.
        E().RunFrames(1);
    }

    // A press opens the screen, as a click.
    E().GetDevice().SetProfile(BuildProfile::IOS);
    KVConfig::Instance().SetAntiAddiction(true);
    // The last row left this switch off, so it has to be turned on again for the entry to show.
    KVConfig::Instance().promoteFormActive = true;
    GameObject* entry = E().GetAssets().Instantiate("PromoteEntry", &Views().GroupRoot(ViewGroup::Overlay)->GetTransform());
    ASSERT_NE(entry, nullptr);
    E().RunFrames(2);
    ASSERT_NO_FATAL_FAILURE(Tap("PromoteEntry"));
    E().RunFor(0.15);
    ASSERT_TRUE(RunUntilOpen(kKey)) << log_.Dump();
    const View_ToPromoteData* data = Opened<View_ToPromote>(kKey)->myData();
    ASSERT_NE(data, nullptr);
    // The entry passes its own data with the click flag set, unlike the fixture's Open, which
    // passes default data.
    EXPECT_TRUE(data->ShowByClick);
}

}  // namespace
