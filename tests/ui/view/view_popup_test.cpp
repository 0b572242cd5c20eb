// The configurable popup: its variants' templates, the child-path setters, button actions,
// the one-shot close action, the pop-in, ShowLog and the real-name entry kept out of the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/GlobalData.h"
#include "ui/guide/NewcomerGuide.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/StarList.h"

using namespace engine;

namespace {

// Opens popups by key through the view system, drives them with simulated taps and frames, and
// reads the result back from the object tree and the captured log. The fixture finds children from
// the popup's root, so its paths carry "Pad/", while most of the popup's own setters take paths
// that start below "Pad".
class PopupTest : public test::ViewTest {
protected:
    // Opens a variant with `fill` as its pre-open callback; the popup once open.
    View_Popup* OpenPopup(const std::string& key, std::function<void(View_Popup&)> fill = nullptr) {
        // The lambda holds its own copy of `fill`, so the callback stays valid if it runs in a
        // later frame. Both checks matter: the popup pointer may be null, and calling an empty
        // std::function would throw.
        Views().OpenView<View_Popup>(key, [fill](View_Popup* p) {
            if (p && fill) fill(*p);
        });
        // Opening takes frames, so the popup is fetched only once the view reports open. A null
        // result means it did not open; callers assert on it before they dereference.
        if (!RunUntilOpen(key)) return nullptr;
        return Opened<View_Popup>(key);
    }
    // Both helpers dereference what Find returns, so the path must exist. It is relative to the
    // popup's root, for example "Pad/text_Title".
    Text& TextAt(View_Popup& p, const std::string& path) { return *p.gameObject().Find(path)->GetComponent<Text>(); }
    GameObject& At(View_Popup& p, const std::string& path) { return *p.gameObject().Find(path); }
};

TEST_F(PopupTest, EveryVariantHasTheChildrenItsCallersAddress) {
    struct Variant {
        const char* key;
        std::vector<const char*> paths;  // below "Pad"
    };
    // Each row pairs a template key with the child paths that callers pass for it. The names
    // differ between variants (button_Close, btn_Close, BtnOK), so a path that works in one may be
    // missing in another.
    const Variant variants[] = {
        {"View_Popup_Single", {"text_Title", "text_Word", "button_Middle", "button_Middle/text", "button_Middle/video", "Buttons"}},
        {"View_Popup_Double", {"text_Title", "text_Word", "text_Word1", "button_Left", "button_Right", "Buttons"}},
        {"View_Popup_Video", {"text_Title", "text_Word", "button_Left", "button_Right", "button_Close"}},
        {"View_Popup_NoHook", {"text_Title", "text_Word", "button_Left", "button_Right", "button_Close"}},
        {"View_Popup_SaleAll", {"text_Title", "text_Word", "text_Coin", "button_Left", "button_Right"}},
        {"View_Popup_Levelup", {"text_Gold", "btn_Close", "btn_Close/text"}},
        {"View_Popup_Reward", {"Award/text_Coin", "Award/text_Icon", "button_Middle"}},
        {"View_Popup_ShellAward", {"Shell/text", "button_Middle"}},
        {"View_Popup_Guide", {"text_Word", "btn_Close"}},
        {"View_Popup_Guide2", {"text_Word", "btn_Close"}},
        {"View_Popup_Skip", {"button_Skip", "button_GoOn"}},
        {"View_Popup_Rate1", {"button_Confirm", "button_Close"}},
        {"View_Popup_Probability", {"button_Middle"}},
        {"View_Popup_PropHandling", {"Content", "Content1", "BtnOK", "BtnCancel", "Sprite"}},
        {"View_Popup_BuyProp", {"Content1", "Price", "BtnOK", "BtnCancel", "Sprite"}},
        {"View_Popup_14+", {"button_ensure", "button_Middle", "button_ensureImage", "button_instructionsImage",
                            "button_rewardImage", "IdentityCardName", "IdentityCardNumber", "image_log"}},
        {"View_Popup_CoinIapSuccess", {"Icon", "Diamond", "Text_Content"}},
        {"View_Popup_UserAgreement", {"text_Title", "text_Word", "button_Middle"}},
        {"View_Popup_PrivacyPolicy", {"text_Title", "text_Word", "button_Middle"}},
    };
    for (const Variant& v : variants) {
        // Cleared per variant so that the count at the end of the loop body belongs to this
        // template alone.
        log_.Clear();
        GameObject* popup = E().GetAssets().Instantiate(v.key);
        // A failed instantiation stops the test, because the following lines dereference the
        // popup. The path checks below only record a failure, so one run lists all the missing
        // children.
        ASSERT_NE(popup, nullptr) << v.key << "\n" << log_.Dump();
        EXPECT_EQ(popup->GetComponents<View_Popup>().size(), 1u) << v.key << ": one view on the root";
        for (const char* path : v.paths) EXPECT_NE(popup->Find(Str("Pad/", path)), nullptr) << v.key << ": " << path;
        // Warnings count as well as errors: a template that loads with complaints fails even when
        // its children are all present.
        EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0) << v.key << "\n" << log_.Dump();
        Destroy(popup);
    }
}

TEST_F(PopupTest, SettersAddressChildrenBelowThePadAndTheColourSetterBelowTheRoot) {
    // The callback runs before the popup opens, so the assertions below also show that opening
    // does not undo these settings.
    View_Popup* p = OpenPopup("View_Popup_Double", [](View_Popup& popup) {
        popup.SetText("text_Title", "标题");
        popup.SetText("text_Word", "正文");
        popup.SetButtonLabel("button_Left", "取消");
        popup.SetButtonLabelColor("button_Right", Color::red());
        // This is the one setter here whose path includes "Pad/"; its neighbours add that prefix
        // themselves.
        popup.SetTextColor("Pad/text_Word1", Color::blue());
        popup.SetGameObjectActive("text_Word1", false);
        popup.SetButtonInteractable("button_Right", false);
    });
    ASSERT_NE(p, nullptr) << log_.Dump();
    EXPECT_EQ(TextAt(*p, "Pad/text_Title").GetText(), "标题");
    EXPECT_EQ(TextAt(*p, "Pad/text_Word").GetText(), "正文");
    EXPECT_EQ(TextAt(*p, "Pad/button_Left/text").GetText(), "取消") << "a button's label is its first text";
    EXPECT_EQ(TextAt(*p, "Pad/button_Right/text").GetColor(), Color::red());
    EXPECT_EQ(TextAt(*p, "Pad/text_Word1").GetColor(), Color::blue());
    EXPECT_FALSE(At(*p, "Pad/text_Word1").ActiveSelf());
    EXPECT_FALSE(At(*p, "Pad/button_Right").GetComponent<Button>()->Interactable());
    EXPECT_EQ(p->GetBtnTrans(), &At(*p, "Pad/Buttons"));
    // The expected value is the button's world position with z dropped, not its local or anchored
    // position.
    Vector3 right = At(*p, "Pad/button_Right").GetTransform().Position();
    EXPECT_EQ(p->GetDoubleBtnPos(), (Vector2{right.x, right.y}));
    // The text exists only as "Pad/text_Title". The short name that SetText accepts is therefore
    // not found from the root, and the setter throws.
    EXPECT_THROW(p->SetTextColor("text_Title", Color::red()), std::out_of_range) << "relative to the root";

    // The single-button variant covers what the double one lacks: the picture inside the middle
    // button and the position of that button.
    View_Popup* single = OpenPopup("View_Popup_Single", [](View_Popup& popup) {
        popup.SetImage("button_Middle/video", "btn_ok");
        popup.SetGameObjectActive("button_Middle/video", true);
    });
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(At(*single, "Pad/button_Middle/video").GetComponent<Image>()->SpriteName(), "btn_ok");
    Vector3 middle = At(*single, "Pad/button_Middle").GetTransform().Position();
    EXPECT_EQ(single->GetBtnPos(), (Vector2{middle.x, middle.y}));
}

TEST_F(PopupTest, AMissingChildInThePreOpenCallbackEndsThatOpen) {
    // SetText gets a path that no child matches. The failure must be contained by the open itself:
    // it shows up as a log line naming the variant and the full path, not as an exception in the
    // test.
    Views().OpenView<View_Popup>("View_Popup_Single", [](View_Popup* p) { p->SetText("text_Nothing", "x"); });
    // A fixed number of frames is run because this view is expected not to open, so there is no
    // open state to wait for.
    E().RunFrames(10);
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single")) << "the popup stays closed";
    EXPECT_TRUE(log_.Contains("popup 'View_Popup_Single' has no 'Pad/text_Nothing'")) << log_.Dump();
    // The same key is used again, so a failed open must not leave it marked as busy or open.
    EXPECT_NE(OpenPopup("View_Popup_Single"), nullptr) << "the next open works";
}

TEST_F(PopupTest, AButtonActionReplacesEveryEarlierHandler) {
    std::vector<std::string> clicks;
    View_Popup* p = OpenPopup("View_Popup_Single");
    ASSERT_NE(p, nullptr);
    Button& button = *At(*p, "Pad/button_Middle").GetComponent<Button>();
    // This listener goes straight to the button's event, not through SetButtonAction. It shows
    // that setting an action also drops handlers the popup did not add.
    Connection other = button.OnClick().AddListener(*p, [&] { clicks.push_back("someone else"); });
    p->SetButtonAction("button_Middle", [&] { clicks.push_back("first"); });
    p->SetButtonAction("button_Middle", [&] { clicks.push_back("second"); });
    // A tap path starts with the view's key, followed by the path from its root. Only "second" is
    // recorded, so the two actions set above did not stack.
    Tap("View_Popup_Single/Pad/button_Middle");
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
    EXPECT_TRUE(log_.Has("button.name:button_Middle"));
    EXPECT_FALSE(other.Connected());

    clicks.clear();
    // The null action still replaces "second" and must not itself be called. An empty `clicks`
    // after the tap shows both.
    p->SetButtonAction("button_Middle", nullptr);  // no action: the click only logs
    Tap("View_Popup_Single/Pad/button_Middle");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PopupTest, TheCloseActionRunsOnceAndIsForgotten) {
    int ran = 0;
    // The opener is the owner handed to SetCloseAction. The action may run only while this object
    // lives, which the last part of the test relies on.
    GameObject* opener = GameObject::Create("Opener");
    // Declared outside the callback because it is assigned during the open and checked after the
    // close.
    Connection closeAction;
    View_Popup* p = OpenPopup("View_Popup_Single", [&](View_Popup& popup) {
        closeAction = popup.SetCloseAction(*opener, [&] { ++ran; });
        popup.SetButtonAction("button_Middle", [&popup] { popup.Close(); });
    });
    ASSERT_NE(p, nullptr);
    Tap("View_Popup_Single/Pad/button_Middle");
    // Closing completes over some frames, so the state and the counter are read only after a few
    // have run.
    E().RunFrames(3);
    EXPECT_FALSE(Views().IsOpenedView("View_Popup_Single")) << "the button's action closed it";
    EXPECT_EQ(ran, 1);
    Views().CloseView("View_Popup_Single");  // already closed
    E().RunFrames(3);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(closeAction.Connected()) << "the popup let go of it";
    // This round sets no action. If the popup had kept the earlier one, closing it now would raise
    // `ran` to 2.
    ASSERT_NE(OpenPopup("View_Popup_Single"), nullptr);  // reopened without a close action
    Views().CloseView("View_Popup_Single");
    E().RunFrames(3);
    EXPECT_EQ(ran, 1);

    // The one who set it died before the close: it is not run.
    ASSERT_NE(OpenPopup("View_Popup_Single", [&](View_Popup& popup) {
                  // A new action is set while the opener is still alive, so the unchanged count at
                  // the end can only come from the opener's death.
                  closeAction = popup.SetCloseAction(*opener, [&] { ++ran; });
              }),
              nullptr);
    // The step after Destroy lets the destruction take effect before the close looks for its
    // action.
    Destroy(opener);
    E().Step();
    Views().CloseView("View_Popup_Single");
    E().RunFrames(3);
    EXPECT_EQ(ran, 1) << "its owner died";
}

TEST_F(PopupTest, ThePadPopsInThroughItsTweenExceptInTheGuide) {
    View_Popup* p = OpenPopup("View_Popup_Single");
    ASSERT_NE(p, nullptr);
    // This reference is read again after the close and reopen below, so the test depends on the
    // popup object being kept and reused under its key.
    Transform& pad = At(*p, "Pad").GetTransform();
    EXPECT_EQ(pad.LocalScale(), (Vector3{0, 0, 0})) << "grows from 0";
    // Half a second is enough for the tween to finish. The scale is compared with a tolerance
    // because it is the result of an animation.
    E().RunFor(0.5);
    EXPECT_NEAR(pad.LocalScale().x, 1, 1e-4);

    Views().CloseView("View_Popup_Single");
    E().RunFrames(3);
    // Answering false for every step puts the guide in its newcomer state. It is installed only
    // now because the first half needs the normal pop-in.
    NewcomerGuide::Instance().SetStepTest([](int32_t) { return false; });  // a newcomer with no step done
    ASSERT_NE(OpenPopup("View_Popup_Single"), nullptr);
    EXPECT_EQ(pad.LocalScale(), (Vector3{1, 1, 1})) << "full size at once in the guide";
}

TEST_F(PopupTest, ShowLogShowsItsMessageForTwoSecondsAndStarsGoToTheStarRow) {
    View_Popup* p = OpenPopup("View_Popup_Single");
    ASSERT_NE(p, nullptr);
    p->ShowLog("已复制");
    GameObject& image = At(*p, "Pad/image_log");
    EXPECT_TRUE(image.ActiveSelf());
    EXPECT_EQ(TextAt(*p, "Pad/image_log/text").GetText(), "已复制");
    // The two waits bracket the two-second limit: at 1.9 s the message still shows, and at 2.1 s
    // it is gone.
    E().RunFor(1.9);
    EXPECT_TRUE(image.ActiveSelf());
    E().RunFor(0.2);
    EXPECT_FALSE(image.ActiveSelf());
    // Once hidden, the image is back at local height 0, so a later message would start from the
    // same place.
    EXPECT_FLOAT_EQ(image.GetTransform().LocalPosition().y, 0);

    EXPECT_THROW(p->SetStars(2), std::out_of_range) << "no star row in this variant";
    GameObject& pad = At(*p, "Pad");
    // The template has no star row, so one is built by hand: a StarList on "Pad" with three
    // toggles registered in order. The same SetStars call that threw before now finds it.
    StarList* row = pad.AddComponent<StarList>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        toggles.push_back(GameObject::Create("star", &pad.GetTransform())->AddComponent<Toggle>());
        row->toggle_stars.emplace_back().Set(toggles.back());
    }
    // Two stars light the toggles at indexes 0 and 1 and leave index 2 off.
    p->SetStars(2);
    EXPECT_TRUE(toggles[0]->IsOn() && toggles[1]->IsOn());
    EXPECT_FALSE(toggles[2]->IsOn());
}

TEST_F(PopupTest, TheRealNameEntryNeverReachesTheLog) {
    const std::string name = "张三丰";
    const std::string idNumber = "110101199003071234";
    View_Popup* p = OpenPopup("View_Popup_14+", [&](View_Popup& popup) {
        popup.SetButtonAction("button_ensure", [&popup] {
            // Both fields are read before the number is cleared below; the other order would lose
            // half of the entry.
            std::string entered = popup.GetInputFieldText("IdentityCardName") + popup.GetInputFieldText("IdentityCardNumber");
            // Only one of two fixed messages is shown. Passing `entered` here would hand personal
            // data to a method that displays it.
            popup.ShowLog(entered.empty() ? "请输入" : "提交中");
            popup.ClearInputFieldText("IdentityCardNumber");
        });
    });
    ASSERT_NE(p, nullptr);
    UiInput& input = *UiInput::Current();
    // Both entries must succeed, or the checks at the end would pass simply because nothing had
    // been typed.
    ASSERT_TRUE(input.EnterText("View_Popup_14+/Pad/IdentityCardName", name).ok);
    ASSERT_TRUE(input.EnterText("View_Popup_14+/Pad/IdentityCardNumber", idNumber).ok);
    E().Step();
    // Confirms that the number reached the field, which gives its later absence from the log a
    // meaning.
    EXPECT_EQ(p->GetInputFieldText("IdentityCardNumber"), idNumber);
    Tap("View_Popup_14+/Pad/button_ensure");
    EXPECT_EQ(p->GetInputFieldText("IdentityCardNumber"), "");
    EXPECT_TRUE(log_.Has("button.name:button_ensure"));
    Views().CloseView("View_Popup_14+");
    E().RunFrames(3);
    // Checked after the close, so the search covers typing, the button's click line, ShowLog,
    // clearing and closing. The log is not cleared anywhere in this test.
    EXPECT_FALSE(log_.Contains(name)) << log_.Dump();
    EXPECT_FALSE(log_.Contains(idNumber)) << log_.Dump();
}

}  // namespace
