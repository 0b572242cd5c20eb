// The in-trip screen opened as the fishing state opens it: the prepare panel slides in and
// fills (props, golden bait, trial count, tackle slots), slides out as the cast begins, the
// buttons raise the state's named actions, and the guide's arrow and typewriter dialog work.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceTypes.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/View_Game.h"
#include "fishing/黄金鱼饵领取弹窗.h"
#include "framework/DeviceInfo.h"
#include "platform/SDKManager.h"
#include "trip/ReelController.h"
#include "ui/anim/Tweening.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/MyBtn.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

// Opens the screen through the view manager with named actions that write to a list, then works it
// by taps, direct calls and save-data changes, and reads back positions, texts and active flags.
// Tables, map and placement key are set before any opening. Cases that depend on bait, trial count
// or caught fish set them in UserData before they open the screen, because the panel is filled at
// that point. Closing keeps the screen object and a later opening returns the same one, so its
// tweens and listeners carry over within a case.
constexpr const char* kKey = "View_Game";
constexpr const char* kRight = "View_Game/prepareRoot/rightLayout/";
constexpr const char* kGolden = "View_Game/prepareRoot/rightLayout/黄金鱼饵btn";

class ViewGameTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        E().GetDevice().SetProfile(BuildProfile::Editor);  // videos are answered at once, watched
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        // Keyed by the popup's own placement constant, so the entry follows if that constant
        // changes.
        E().GetSettings().SetString(std::string(SDKManager::PlacementKeyPrefix) + 黄金鱼饵领取弹窗::kPlacement,
                                    "goldenbait0000000000ab");
        UserData::Instance().SetMapId(1);  // four rare fish that are no fish king: 1101 to 1401
    }

    // Opened as the fishing state does: its named actions bound, the screen reset.
    View_Game* Open() {
        // The callback binds the actions and resets the screen before Open starts waiting. It can
        // be handed a null view, in which case Open ends by returning null and the caller's
        // assertion prints the log.
        Views().OpenView<View_Game>(kKey, [this](View_Game* v) {
            if (!v) return;
            // The lambda copies the name pointer, which stays valid after the loop because it
            // points to a string literal.
            for (const char* name : {"View_Game打开渔场", "View_Game返回", "View_Game打开水族馆", "Open_View_Pause"})
                v->SetAction(name, std::function<void()>([this, name] { calls_.push_back(name); }));
            // Records the argument's numeric value after the action's name, so a test can tell
            // which prop was asked for: value 2 becomes "action_UsingProp 2".
            v->SetAction<PropType>("action_UsingProp", [this](PropType t) {
                calls_.push_back("action_UsingProp " + std::to_string(static_cast<int>(t)));
            });
            v->SetAction<ShopConfig::Bag_Type>("Open_View_Bag", [this](ShopConfig::Bag_Type t) {
                calls_.push_back("Open_View_Bag " + std::to_string(static_cast<int>(t)));
            });
            v->Reset();
        }, ViewGroup::Overlay, ViewGameData{});
        if (!RunUntilOpen(kKey)) return nullptr;
        return Opened<View_Game>(kKey);
    }
    // A failed assertion in here returns from this helper only; the calling test goes on unless it
    // checks for fatal failures itself.
    void Close() {
        Views().CloseView(kKey);
        ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 5));
    }
    // A tap on a MyBtn, and its spring.
    void Click(const std::string& path) {
        Tap(path);
        Wait(0.2);
    }
    void Wait(double seconds) { E().RunFor(seconds); }
    void Caught(std::vector<int32_t> ids) {
        for (int32_t id : ids) {
            已钓的鱼信息类 record;
            record.Id = id;
            ASSERT_TRUE(UserData::Instance().添加钓过的鱼信息(record));
        }
    }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->GetText() : "<none>"; }

    // Nothing clears this list during a case, so a comparison covers the calls since the test
    // began, in their order, and an extra call fails it.
    std::vector<std::string> calls_;
};

// Walks one screen through bait counts 3, 0, 5 and 0 again. The count is changed before a
// reopening, except for the refill, which has to show without one.
TEST_F(ViewGameTest, GoldenBaitIsPressableAndPulsesOnlyWithNoneLeft) {
    Caught({1101, 1201});
    UserData::Instance().Set黄金鱼饵次数(3);
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.5);
    ASSERT_TRUE(v->黄金鱼饵btn && v->鱼饵图标trs && v->黄金鱼饵弹窗);
    EXPECT_TRUE(v->黄金鱼饵btn->gameObject().ActiveSelf()) << "two of the four rare fish caught";
    EXPECT_EQ(TextOf(v->黄金鱼饵次数txt), "x3");
    EXPECT_EQ(v->鱼饵图标trs->transform().LocalScale(), (Vector3{1, 1, 1})) << "no pulse while bait is left";
    UiInput::Current()->Press(kGolden);
    Wait(0.3);
    EXPECT_FALSE(v->黄金鱼饵弹窗->gameObject().ActiveSelf()) << "the button is inert with bait left";

    UserData::Instance().Set黄金鱼饵次数(0);
    Close();
    ASSERT_EQ(Open(), v) << "the manager reuses the screen";
    Wait(0.5);
    EXPECT_EQ(TextOf(v->黄金鱼饵次数txt), "");
    const float scale = v->鱼饵图标trs->transform().LocalScale().x;
    // The lower bound is strict because a scale of exactly 1 is what a stopped pulse shows;
    // anything up to 1.2 counts as a pulse in progress.
    EXPECT_GT(scale, 1.f) << "the icon pulses";
    EXPECT_LE(scale, 1.2f);
    Click(kGolden);
    ASSERT_TRUE(v->黄金鱼饵弹窗->gameObject().ActiveSelf()) << "the button opens the offer";

    // A watched video refills the bait; the popup's call back refreshes the button.
    Tap("View_Game/黄金鱼饵领取弹窗/bg/确定按钮");
    Wait(0.5);
    // The count goes from 0 to 5 by the video alone, as the editor profile answers it at once.
    EXPECT_EQ(UserData::Instance().黄金鱼饵次数(), 5);
    EXPECT_EQ(TextOf(v->黄金鱼饵次数txt), "x5");
    EXPECT_EQ(v->鱼饵图标trs->transform().LocalScale(), (Vector3{1, 1, 1}));

    // The pulse is made once: later openings pause or restart the same tween.
    UserData::Instance().Set黄金鱼饵次数(0);
    Close();
    ASSERT_EQ(Open(), v);
    Wait(0.5);
    // Counted after the half-second wait, when the slide-in is over and its tweens no longer add
    // to the number. A pulse made anew on each opening would raise it by 3 over the loop below.
    const int tweens = Tweening::ActiveCount();
    for (int i = 0; i < 3; ++i) {
        Close();
        ASSERT_EQ(Open(), v);
        Wait(0.5);
    }
    EXPECT_EQ(Tweening::ActiveCount(), tweens);
    EXPECT_GT(v->鱼饵图标trs->transform().LocalScale().x, 1.f);
}

// Map 1 has four rare fish that count, so the button needs two of them. 1101 and 1401 reach that;
// 1201 alone does not; 1301, 3101 and 101 are three catches of which one counts, so the button
// stays hidden.
TEST_F(ViewGameTest, GoldenBaitShowsOnceHalfTheRareFishAreCaught) {
    struct Case {
        std::vector<int32_t> caught;
        bool shown;
    };
    // 3101 is rare and a fish king, 101 an ordinary fish: neither counts.
    for (const Case& c : {Case{{1101, 1401}, true}, Case{{1201}, false}, Case{{1301, 3101, 101}, false}, Case{{}, false}}) {
        // The save data lives on between the rounds, so the last round's catches have to go first.
        UserData::Instance().钓过的鱼dic.clear();
        ASSERT_NO_FATAL_FAILURE(Caught(c.caught));
        View_Game* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        EXPECT_EQ(v->黄金鱼饵btn->gameObject().ActiveSelf(), c.shown) << c.caught.size() << " caught";
        Close();
    }
}

TEST_F(ViewGameTest, AGroundWithoutFishStopsTheGoldenBaitAndNothingElse) {
    Caught({1101, 1201});
    // The caught fish would be enough on map 1, so the hidden button below comes from the ground
    // and not from a lack of catches.
    UserData::Instance().SetMapId(99);
    UserData::Instance().Set高级渔具套装剩余体验次数(1);
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(log_.Contains("渔场没有鱼")) << log_.Dump();
    EXPECT_FALSE(v->黄金鱼饵btn->gameObject().ActiveSelf());
    EXPECT_EQ(TextOf(v->体验剩余次数txt), "体验 1/3") << "the panel filled up to the golden bait";
    // The mask goes down late in the opening, so its going shows that the missing fish did not cut
    // the opening short.
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_GlobalMask"); }, 2)) << "the open went on";
}

TEST_F(ViewGameTest, ThePanelSlidesInUnderTheSafeAreaAndOutAsTheCastBegins) {
    // The 60 comes back in the top group's resting place: a group 200 high would rest at -(60 +
    // 100) = -160.
    SetCurrentSafeArea(屏幕安全区数据{0, 1080, 60, 1920});
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    RectTransform& right = *v->rightLayout;
    RectTransform& left = *v->leftLayout;
    RectTransform& down = *v->downLayout;
    RectTransform& top = *v->topLayout;
    RectTransform& reel = RectTransform::Of(v->reelController->gameObject());
    // Read as the reference for both ends of the reel's move: a quarter of its height above this
    // while preparing, exactly this during the cast.
    const float reelY = v->originReelPos.y;
    EXPECT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_GlobalMask"); }, 0.05))
        << "touches wait for the panel";
    Wait(0.2);
    // A right group 200 wide rests at -100 and ends at 200 once it is out; the left group mirrors
    // this with the signs turned.
    EXPECT_FLOAT_EQ(right.AnchoredPosition().x, -0.5f * right.Width());
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, 0.5f * left.Width());
    EXPECT_FLOAT_EQ(down.AnchoredPosition().y, 0.5f * down.Height());
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, -(60 + 0.5f * top.Height()));
    EXPECT_FLOAT_EQ(reel.AnchoredPosition().y, reelY + 0.25f * reel.Height());
    Wait(0.3);
    EXPECT_FALSE(Views().IsOpenedView("View_GlobalMask")) << "400 ms later";

    v->OnEnerBattle();
    Wait(0.2);
    // The root has to stay active while the groups are moving, since hiding it at once would make
    // them vanish instead of sliding out.
    EXPECT_TRUE(v->prepareRoot->gameObject().ActiveSelf()) << "hidden only at the end";
    Wait(0.2);
    EXPECT_FLOAT_EQ(right.AnchoredPosition().x, right.Width());
    EXPECT_FLOAT_EQ(left.AnchoredPosition().x, -left.Width());
    EXPECT_FLOAT_EQ(down.AnchoredPosition().y, -0.5f * down.Height());
    EXPECT_FLOAT_EQ(top.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(reel.AnchoredPosition().y, reelY);
    EXPECT_FALSE(v->prepareRoot->gameObject().ActiveSelf());

    // Back in before the way out has ended: the panel stays.
    v->PrepareGame();
    // Starts the way out and turns back after 0.1 s. The hiding at the end of that way out would
    // come due during the 0.5 s wait, so a hide that was not called off would leave the root
    // inactive.
    v->OnEnerBattle();
    Wait(0.1);
    v->PrepareGame();
    Wait(0.5);
    EXPECT_TRUE(v->prepareRoot->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(right.AnchoredPosition().x, -0.5f * right.Width());
}

TEST_F(ViewGameTest, TheEdgeGroupsStayHiddenWhileTheGuideRuns) {
    // Answers "not done" for whatever step is asked, which keeps the guide running; the next line
    // makes sure of that before the screen opens.
    NewcomerGuide::Instance().SetStepTest([](int32_t) { return false; });  // level 1, nothing done
    ASSERT_TRUE(NewcomerGuide::Instance().isInGuide());
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(v->prepareRoot->gameObject().ActiveSelf());
    // ActiveSelf reads a group's own flag, so the groups must be switched off themselves while
    // their root stays on.
    for (RectTransform* edge : {v->rightLayout.Get(), v->leftLayout.Get(), v->downLayout.Get(), v->topLayout.Get()})
        EXPECT_FALSE(edge->gameObject().ActiveSelf()) << edge->gameObject().Name();
}

TEST_F(ViewGameTest, TrialCountAndTackleSlots) {
    UserData::Instance().Set高级渔具套装剩余体验次数(2);
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.5);
    EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0) << "the template is whole\n" << log_.Dump();
    EXPECT_TRUE(v->体验皮肤obj->ActiveSelf());
    EXPECT_EQ(TextOf(v->体验剩余次数txt), "体验 2/3");

    // Each slot shows the tackle of its kind and opens the bag on that kind's tab.
    ASSERT_EQ(v->已装备items.size(), 6u);
    const auto equipped = UserData::Instance().装备的渔具();
    ASSERT_FALSE(equipped.empty());
    for (const auto& [kind, row] : equipped) {
        // The tackle kind serves directly as the index, so the order of the slots has to match the
        // numeric values of the kinds. With six slots those values must lie in 0 to 5.
        Bag已装备Item* slot = v->已装备items[static_cast<size_t>(kind)].Get(*v);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(slot->渔具table(), nullptr);
        EXPECT_EQ(slot->渔具table()->ID, row->ID);
        EXPECT_EQ(slot->渔具table()->类别, kind);
    }
    // The slot named slot2 answers with kind 1, so the number in the path is one ahead of the
    // kind.
    Tap("View_Game/prepareRoot/downLayout/slot2/Bag已装备Item");  // the reel
    EXPECT_EQ(calls_, (std::vector<std::string>{"Open_View_Bag 1"}));

    Close();
    // The trial mark is checked after a reopening, with the count set while the screen is closed.
    UserData::Instance().Set高级渔具套装剩余体验次数(0);
    ASSERT_EQ(Open(), v);
    EXPECT_FALSE(v->体验皮肤obj->ActiveSelf());
}

TEST_F(ViewGameTest, ButtonsRaiseTheStatesActionsAndMarksShowAsGiven) {
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.5);
    const std::string left = "View_Game/prepareRoot/leftLayout/";
    for (const std::string& b : {left + "渔场Btn", left + "返回Btn", left + "去水族馆btn",
                                 std::string(kRight) + "btn_CoinProp", std::string(kRight) + "btn_TimeProp",
                                 std::string(kRight) + "btn_EXP_Prop", std::string("View_Game/拍照隐藏obj/button_Pause")})
        Click(b);
    // The coin, time and experience buttons carry the values 2, 0 and 1, so neither their order on
    // the screen nor the order of the taps gives the prop's number.
    EXPECT_EQ(calls_, (std::vector<std::string>{"View_Game打开渔场", "View_Game返回", "View_Game打开水族馆",
                                                "action_UsingProp 2", "action_UsingProp 0", "action_UsingProp 1",
                                                "Open_View_Pause"}));

    // The middle flag is the time prop here, while OpenPropAnimation below takes time last. Mixing
    // up the two orders would light the wrong mark.
    v->UpdatePropAnimation(true, false, true);
    EXPECT_TRUE(v->CoinProp_Using->ActiveSelf());
    EXPECT_FALSE(v->TimeProp_Using->ActiveSelf());
    EXPECT_TRUE(v->ExpProp_Using->ActiveSelf());
    // Also puts out the marks whose flag is false: coin and experience were lit by the call before
    // and must go dark.
    v->OpenPropAnimation(false, false, true);  // coin, exp, time
    EXPECT_FALSE(v->CoinProp_Using->ActiveSelf());
    EXPECT_TRUE(v->TimeProp_Using->ActiveSelf());
    EXPECT_FALSE(v->ExpProp_Using->ActiveSelf());
    v->CloseAllPropAnimation();
    EXPECT_FALSE(v->TimeProp_Using->ActiveSelf());
}

TEST_F(ViewGameTest, PropCountsFollowTheSaveDataUntilTheScreenIsGone) {
    UserData& user = UserData::Instance();
    user.SetCoinPropCount(3);
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.1);
    EXPECT_EQ(TextOf(v->text_CoinPropNum), "3");
    // No frame runs between these setters and the checks, so the texts have to be written within
    // the setter's own call.
    user.SetCoinPropCount(4);
    user.SetEXPPropCount(5);
    user.SetBigFishPropCount(6);
    EXPECT_EQ(TextOf(v->text_CoinPropNum), "4");
    EXPECT_EQ(TextOf(v->text_EXP_PropNum), "5");
    // The big fish count is the one shown in the time prop's text.
    EXPECT_EQ(TextOf(v->text_TimePropNum), "6");
    Close();
    user.SetCoinPropCount(7);
    EXPECT_EQ(TextOf(v->text_CoinPropNum), "7") << "a closed screen keeps following";

    // Closing leaves the listeners in place, so destroying the object is what has to remove them.
    // One left behind would write to a dead screen at the last setter.
    Destroy(&v->gameObject());
    Wait(0.1);
    EXPECT_EQ(user.CoinPropCount_Change_Action.ListenerCount(), 0);
    EXPECT_EQ(user.EXPPropCount_Change_Action.ListenerCount(), 0);
    EXPECT_EQ(user.BigFishPropCount_Change_Action.ListenerCount(), 0);
    EXPECT_EQ(user.newGuideCompleteAction.ListenerCount(), 0);
    user.SetCoinPropCount(8);  // nothing left to write to
}

TEST_F(ViewGameTest, GuideStep19PutsTheArrowOnThePauseButtonUntilItIsPressed) {
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.5);
    // The button's own canvas can override its sorting, which lifts it above the rest while the
    // guide points at it.
    Canvas* lifted = v->button_Pause->gameObject().GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    UserData::Instance().CompleteTouristInfoNew(18, true);
    EXPECT_FALSE(lifted->OverrideSorting()) << "only step 19";
    UserData::Instance().CompleteTouristInfoNew(19, true);
    ASSERT_TRUE(RunUntilOpen("ViewClickGuide")) << log_.Dump();
    EXPECT_TRUE(lifted->OverrideSorting());
    // One press has to do three things: raise the pause action as usual, drop the button back to
    // its normal sorting and close the arrow.
    Click("View_Game/拍照隐藏obj/button_Pause");
    EXPECT_EQ(calls_, (std::vector<std::string>{"Open_View_Pause"}));
    EXPECT_FALSE(lifted->OverrideSorting());
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("ViewClickGuide"); }, 2));
}

TEST_F(ViewGameTest, TheGuideDialogCompletesOnAPressAndTypesTheNextOnTheNext) {
    View_Game* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(0.5);
    const auto& texts = Resources::Instance().引导对话dic();
    v->新手引导Obj->SetActive(true);
    // Runs the typing on the screen's own tasks and does not wait for it, so the test can look at
    // the text halfway and press while it is still growing.
    v->Tasks().Run([v] { return v->引导对话打字机效果("大厅_引导对话1", 1); }).Forget();
    Wait(0.5);
    const std::string first = texts.at("大厅_引导对话1");
    const std::string half = TextOf(v->新手引导Txt);
    EXPECT_TRUE(v->对话显示中);
    EXPECT_FALSE(half.empty());
    // Sizes are in bytes, and a shorter text that matches from the start shows that typing is
    // under way.
    EXPECT_LT(half.size(), first.size());
    EXPECT_EQ(first.compare(0, half.size(), half), 0) << "whole characters from the start: " << half;

    const std::string dialog = "View_Game/新手引导Obj";
    Tap(dialog);
    // Too short for the rest to be typed out, so a full text here is the work of the press.
    Wait(0.05);
    EXPECT_EQ(TextOf(v->新手引导Txt), first) << "the press completes the text";
    EXPECT_EQ(v->引导index, 1);
    EXPECT_FALSE(v->对话显示中);

    Tap(dialog);
    EXPECT_TRUE(v->对话显示中) << "the next press types the next text";
    // This time the text is left to finish by itself, which also ends the showing state. The
    // following press therefore moves on to the third text instead of completing the second.
    Wait(1.1);
    EXPECT_EQ(TextOf(v->新手引导Txt), texts.at("大厅_引导对话2"));
    EXPECT_EQ(v->引导index, 2);
    Tap(dialog);
    Wait(0.6);
    EXPECT_EQ(TextOf(v->新手引导Txt), texts.at("大厅_引导对话3"));
    // Reading the last text is not enough: the guide counts as done only with one more press,
    // which also hides the dialog.
    EXPECT_FALSE(UserData::Instance().大厅引导完成());
    Tap(dialog);
    EXPECT_TRUE(UserData::Instance().大厅引导完成());
    EXPECT_FALSE(v->新手引导Obj->ActiveSelf());
}

}  // namespace
