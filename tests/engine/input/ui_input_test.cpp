// The UI event system: hit testing, clicks, drags, long presses, scripted presses, back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiInput.h"
#include "engine/input/UiRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Writes down the pointer events its object receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
};

// Adds up the deltas so a test can compare them with the finger's whole travel; a lost or doubled
// move would show in the sum even if the number of events looked right.
class DragRecorder : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData& d) override {
        ++begins;
        beginPosition = d.position;
    }
    void OnDrag(PointerEventData& d) override {
        ++drags;
        sum += d.delta;
    }
    void OnEndDrag(PointerEventData&) override { ++ends; }
    void Reset() {
        begins = drags = ends = 0;
        sum = beginPosition = {};
    }
    int begins = 0, drags = 0, ends = 0;
    Vector2 sum, beginPosition;
};

class LongPressRecorder : public Behaviour, public ILongPressHandler {
public:
    void OnLongPress(PointerEventData& d) override {
        ++count;
        // Press time and present time are both read on the unscaled clock, so the game's time
        // scale does not stretch the hold.
        heldFor = Time::UnscaledTime() - d.pressTime;
    }
    int count = 0;
    double heldFor = 0;
};

// Drives a `UiInput` the way the loop would. Tests queue pointer, key or scripted input between
// frames, and the hook in the input phase hands it out when the next frame runs. Nothing reaches a
// handler until the test steps the engine.
class UiInputTest : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        input_ = std::make_unique<UiInput>();
        inputHook_ = E().AddHook(FramePhase::Input, hookOwner_, [this] { input_->Process(); });
        root_ = &UiRoot::Create("UIRoot", {1080, 1920}, 0);  // phone: canvas units are pixels
    }
    void TearDown() override {
        // The hook calls through `input_`, so it is cut before the object is destroyed; the engine
        // goes last, in the base class.
        inputHook_.Disconnect();
        input_.reset();
        test::EngineTest::TearDown();
    }

    // A box with an image centred at `pos` from the screen centre (540, 960).
    GameObject& Box(const char* name, GameObject& parent, Vector2 size, Vector2 pos = {}) {
        GameObject* g = GameObject::Create(name, &parent.GetTransform());
        RectTransform& rt = RectTransform::Of(*g);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        // The image is what a raycast hits: with it disabled, or with its raycast target off,
        // touches pass through the box.
        g->AddComponent<Image>();
        return *g;
    }
    // Makes a 200x80 button that counts into `clicks`. The listener holds that counter by
    // reference, so it has to outlive any click the test delivers.
    Button& MakeButton(const char* name, GameObject& parent, int& clicks, Vector2 pos = {}) {
        auto* b = Box(name, parent, {200, 80}, pos).AddComponent<Button>();
        listeners_.push_back(b->OnClick().AddListener(*b, [&clicks] { ++clicks; }));
        return *b;
    }
    GameObject& Root() { return root_->gameObject(); }
    static constexpr Vector2 kCentre{540, 960};

    std::unique_ptr<UiInput> input_;
    TaskScope hookOwner_;
    Connection inputHook_;
    UiRoot* root_ = nullptr;
    std::vector<Connection> listeners_;  // test listeners live as long as the test
};

// --- hit testing ------------------------------------------------------------------------------

TEST_F(UiInputTest, RaycastPicksTheTopmostTarget) {
    GameObject& back = Box("Back", Root(), {400, 400});
    GameObject& front = Box("Front", Root(), {400, 400});
    EXPECT_EQ(UiRaycaster::Raycast(kCentre), &front) << "the later sibling draws on top";

    GameObject& child = Box("Child", back, {100, 100});
    // Moving Back to the end lifts its whole subtree over Front, which is why Child, inside Back,
    // becomes the hit.
    back.GetTransform().SetAsLastSibling();
    EXPECT_EQ(UiRaycaster::Raycast(kCentre), &child) << "a child draws over its parent";

    // A canvas with override sorting draws by its order, wherever it sits in the hierarchy.
    GameObject& popup = Box("Popup", Root(), {300, 300});
    auto* canvas = popup.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    // First among its siblings, the popup would draw at the bottom, so only its sorting order of
    // 10 can put it on top.
    popup.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(UiRaycaster::Raycast(kCentre), &popup);
    canvas->SetSortingOrder(-1);
    EXPECT_EQ(UiRaycaster::Raycast(kCentre), &child) << "a lower order draws below the root group";

    // The list runs from the topmost down: the child, its parent, the earlier sibling, and last
    // the canvas with order -1.
    std::vector<GameObject*> all = UiRaycaster::RaycastAll(kCentre);
    EXPECT_EQ(all, (std::vector<GameObject*>{&child, &back, &front, &popup}));
    // The widest boxes reach 200 to each side of the centre, so 250 is past them.
    EXPECT_EQ(UiRaycaster::Raycast({540 + 250, 960}), nullptr) << "outside every rectangle";
}

TEST_F(UiInputTest, RaycastSkipsWhatCannotTakeTouches) {
    GameObject& below = Box("Below", Root(), {400, 400});
    GameObject& top = Box("Top", Root(), {400, 400});
    struct Case {
        const char* what;
        std::function<void()> block, unblock;
    };
    const Case cases[] = {
        {"inactive object", [&] { top.SetActive(false); }, [&] { top.SetActive(true); }},
        {"raycast target off", [&] { top.GetComponent<Image>()->SetRaycastTarget(false); },
         [&] { top.GetComponent<Image>()->SetRaycastTarget(true); }},
        {"disabled image", [&] { top.GetComponent<Image>()->SetEnabled(false); },
         [&] { top.GetComponent<Image>()->SetEnabled(true); }},
        {"canvas group that blocks no raycasts", [&] { top.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         [&] { Destroy(top.GetComponent<CanvasGroup>()); }},
    };
    for (const Case& c : cases) {
        // This also proves that the previous case was undone. A leftover block would otherwise
        // make the next case pass for the wrong reason, so the test stops here.
        ASSERT_EQ(UiRaycaster::Raycast(kCentre), &top) << "before: " << c.what;
        c.block();
        EXPECT_EQ(UiRaycaster::Raycast(kCentre), &below) << c.what;
        c.unblock();
    }

    // A group that blocks no raycasts lets touches through its whole subtree.
    GameObject& panel = Box("Panel", Root(), {400, 400});
    Box("Inner", panel, {100, 100});
    // Inner has an image of its own and no group, yet the group on its parent lets the touch
    // through both, down to Top. The group destroyed in the last case above no longer counts,
    // though no frame has run since.
    panel.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(UiRaycaster::Raycast(kCentre), &top);
}

TEST_F(UiInputTest, MaskClipsTouchesToItsRectangle) {
    GameObject& view = Box("View", Root(), {200, 200});
    view.AddComponent<Mask>();
    GameObject& row = Box("Row", view, {200, 200}, {0, -150});  // hangs out below the mask
    // The mask covers y 860 to 1060 and the row 710 to 910, so they share 860 to 910. The point at
    // 885 lies in that strip; the one at 810 is the row's middle but below the mask.
    EXPECT_EQ(UiRaycaster::Raycast({540, 960 - 75}), &row) << "inside both";
    EXPECT_EQ(UiRaycaster::Raycast({540, 960 - 150}), nullptr) << "the part outside the mask takes nothing";
}

// --- clicks -----------------------------------------------------------------------------------

TEST_F(UiInputTest, ClickFiresOncePerPressAndBubblesFromALabel) {
    int clicks = 0;
    Button& button = MakeButton("button_Ok", Root(), clicks);
    Box("text", button.gameObject(), {100, 40}).AddComponent<Text>()->SetText("OK");

    input_->PointerDown(kCentre);  // lands on the label
    E().RunFrames(5);
    EXPECT_TRUE(button.IsPressed());
    // The finger shifts by less than 4 px, under the drag threshold, so the press stays a click.
    input_->PointerMove(kCentre + Vector2{3, 2});
    E().RunFrames(5);
    input_->PointerUp(kCentre + Vector2{3, 2});
    E().RunFrames(5);
    EXPECT_EQ(clicks, 1) << "the button behind the label takes the click";
    EXPECT_FALSE(button.IsPressed());

    // Both taps are queued before the frame runs. Each keeps its own down and up, so they add two
    // clicks to the one before and are not merged.
    input_->Tap(kCentre);
    input_->Tap(kCentre);
    E().Step();
    EXPECT_EQ(clicks, 3) << "two taps in one frame are two presses";
}

TEST_F(UiInputTest, NoClickWhenReleasedElsewhereOrWhenNotInteractable) {
    int clicks = 0;
    Button& button = MakeButton("button", Root(), clicks);
    auto* rec = button.gameObject().AddComponent<Recorder>();

    input_->PointerDown(kCentre);
    E().Step();
    // The button covers x 440 to 640 and y 920 to 1000, so this point is well off it. The exit
    // arrives with the move, while the up still goes to the object that was pressed.
    input_->PointerMove({100, 100});
    E().Step();
    input_->PointerUp({100, 100});
    E().Step();
    EXPECT_EQ(clicks, 0) << "released off the button";
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "exit", "up"}));

    button.SetInteractable(false);
    input_->Tap(kCentre);
    E().Step();
    EXPECT_EQ(clicks, 0) << "a disabled button takes no click";

    button.SetInteractable(true);
    // The group sits on the root, above the button, whose own flag is on again: a group further up
    // is enough to refuse the click.
    auto* group = Root().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    input_->Tap(kCentre);
    E().Step();
    EXPECT_EQ(clicks, 0) << "inside a non-interactable canvas group";
    group->SetInteractable(true);
    input_->Tap(kCentre);
    E().Step();
    EXPECT_EQ(clicks, 1);
}

// --- drags ------------------------------------------------------------------------------------

TEST_F(UiInputTest, DragStartsPastTheThresholdAndItsDeltasAddUpToTheTravel) {
    GameObject& pad = Box("Pad", Root(), {600, 600});
    auto* drag = pad.AddComponent<DragRecorder>();
    input_->PointerDown(kCentre);
    input_->PointerMove(kCentre + Vector2{6, 0});  // under the 10 px threshold
    E().Step();
    EXPECT_EQ(drag->begins, 0);
    // The first move passes the threshold and starts the drag at its own position, with a delta of
    // (30, -10) that includes the 6 px not reported earlier. The second adds (20, -30), and the
    // release brings a third drag event of (20, 0). Together they make (70, -40).
    input_->PointerMove(kCentre + Vector2{30, -10});
    input_->PointerMove(kCentre + Vector2{50, -40});
    E().Step();
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->beginPosition, kCentre + Vector2(30, -10));
    input_->PointerUp(kCentre + Vector2{70, -40});
    E().Step();
    EXPECT_EQ(drag->ends, 1);
    EXPECT_EQ(drag->drags, 3);
    EXPECT_EQ(drag->sum, Vector2(70, -40)) << "the first drag event covers the travel since the press";

    // The same through a scripted drag spread over frames.
    drag->Reset();
    // Half a second is about 30 frames, and the travel is split over them, so the sum is compared
    // with a tolerance. Running for 0.6 s leaves a few frames for the release.
    ASSERT_TRUE(input_->Drag("Pad", -120, 200, 0.5f));
    EXPECT_TRUE(input_->GesturesPending());
    E().RunFor(0.6);
    EXPECT_FALSE(input_->GesturesPending());
    EXPECT_EQ(drag->begins, 1);
    EXPECT_EQ(drag->ends, 1);
    EXPECT_GT(drag->drags, 10) << "one move per frame";
    EXPECT_NEAR(drag->sum.x, -120, 1e-3f);
    EXPECT_NEAR(drag->sum.y, 200, 1e-3f);
}

TEST_F(UiInputTest, DraggingAButtonInAScrollViewScrollsAndCancelsTheClick) {
    GameObject& view = Box("Scroll", Root(), {400, 400});
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // The content is 1200 high in a view of 400, so it can travel 1200 - 400 = 800. Anchors and
    // pivot at the top make position 0 the start of the list, and y grows as it scrolls towards
    // the end.
    GameObject& content = Box("Content", view, {400, 1200});
    auto& contentRect = *content.GetComponent<RectTransform>();
    contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetAnchoredPosition({0, 0});
    scroll->SetContent(&contentRect);
    int clicks = 0;
    auto& row = MakeButton("row", content, clicks);
    auto& rowRect = *row.gameObject().GetComponent<RectTransform>();
    rowRect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rowRect.SetAnchoredPosition({0, -100});

    ASSERT_TRUE(input_->Drag("Scroll/Content/row", 0, 150, 0.3f));
    E().RunFor(0.4);
    EXPECT_EQ(clicks, 0) << "the scroll view took the drag";
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 150, 1e-3f) << "content moved with the finger";

    // The content stands at 150 and is pulled far past its end, so it must stop at 800, where the
    // vertical normalized position is 0.
    ASSERT_TRUE(input_->Drag("Scroll/Content/row", 0, 5000, 0.2f));
    E().RunFor(0.3);
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 800, 1e-3f) << "clamped at the content's end";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);

    // The row has moved up with the content to about y 1860, beyond the view's top at 1160. The
    // view has no Mask here, and the press still lands.
    ASSERT_TRUE(input_->Press("Scroll/Content/row"));
    E().Step();
    EXPECT_EQ(clicks, 1) << "a press without travel still clicks";

    row.SetInteractable(false);
    // The drag belongs to the scroll view, so it is accepted where a press on the same row is
    // refused. Pulling back by 100 takes the content from 800 to 700, which shows that the refused
    // press did not disturb the running drag.
    EXPECT_TRUE(input_->Drag("Scroll/Content/row", 0, -100, 0.2f)) << "a list scrolls over a disabled row";
    EXPECT_FALSE(input_->Press("Scroll/Content/row"));
    E().RunFor(0.3);
    EXPECT_NEAR(contentRect.AnchoredPosition().y, 700, 1e-3f);
}

// --- long press -------------------------------------------------------------------------------

TEST_F(UiInputTest, LongPressAfterTheHoldTimeCancelsTheClick) {
    int clicks = 0;
    Button& fish = MakeButton("fish", Root(), clicks);
    auto* lp = fish.gameObject().AddComponent<LongPressRecorder>();

    // The hold ends before the long-press time of 0.5 s, so the release counts as an ordinary
    // click.
    ASSERT_TRUE(input_->Hold("fish", 0.2f));
    E().RunFor(0.3);
    EXPECT_EQ(lp->count, 0);
    EXPECT_EQ(clicks, 1) << "a short hold is a click";

    ASSERT_TRUE(input_->Hold("fish", 1.0f));
    E().RunFor(1.2);
    EXPECT_EQ(lp->count, 1) << "reported once";
    EXPECT_GE(lp->heldFor, 0.5);
    // A press is noticed on a frame, so the report may come up to one frame late. At 60 frames a
    // second the bound is 0.5 + 0.025 s, one frame and a half.
    EXPECT_LT(lp->heldFor, 0.5 + 1.5 / 60) << "within a frame of the long-press time";
    EXPECT_EQ(clicks, 1) << "the long-press handler took this press";

    // With the time raised to 2 s, the same hold of 1 s falls short of it and is a click again.
    input_->SetLongPressSeconds(2.f);
    ASSERT_TRUE(input_->Hold("fish", 1.0f));
    E().RunFor(1.2);
    EXPECT_EQ(lp->count, 1);
    EXPECT_EQ(clicks, 2);

    // Moving away cancels a long press.
    input_->SetLongPressSeconds(0.5f);
    input_->PointerDown(kCentre);
    E().Step();
    // 40 px is past the drag threshold but still inside the button, which reaches 100 px to each
    // side. The travel itself cancels the long press; the finger need not leave the button.
    input_->PointerMove(kCentre + Vector2{40, 0});
    E().RunFor(1.0);
    EXPECT_EQ(lp->count, 1);
    input_->PointerUp(kCentre + Vector2{40, 0});
    E().Step();
}

// --- scripted presses -------------------------------------------------------------------------

// Writes its presses and clicks, and optionally its Update, with the frame, into a shared list.
class FrameLog : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void Update() override {
        if (logUpdates) Add("update");
    }
    // Has to be set before the object's first event, because `Add` writes through it without a
    // check. The test does so right after adding the component.
    std::vector<std::string>* out = nullptr;
    bool logUpdates = false;

private:
    // Lines look like `left down @2`: object, event, frame number. The frame is what tells whether
    // input arrived at once or one frame later.
    void Add(const char* what) { out->push_back(Name() + " " + what + " @" + std::to_string(Time::FrameCount())); }
};

TEST_F(UiInputTest, ScriptedInputJoinsThePointerQueueAndLandsInTheInputPhase) {
    using Lines = std::vector<std::string>;
    Lines log;
    auto make = [&](const char* name, Vector2 pos) {
        auto* f = Box(name, Root(), {200, 80}, pos).AddComponent<FrameLog>();
        f->out = &log;
        return f;
    };
    make("left", {-300, 0});
    make("right", {300, 0})->logUpdates = true;
    // Runs frame 1 and drops what it logged, so the expected lines below begin at frame 2.
    E().Step();
    log.clear();

    // Between frames: a scripted press, a finger's tap, a scripted press, in that order.
    ASSERT_TRUE(input_->Press("right"));
    input_->Tap(kCentre + Vector2{-300, 0});
    ASSERT_TRUE(input_->Press("left"));
    EXPECT_TRUE(log.empty()) << "nothing is delivered outside the input phase";
    E().Step();
    // The finger's tap at -300 lands on the left box, so it shows as a left press between the two
    // scripted ones.
    EXPECT_EQ(log, (Lines{"right down @2", "right click @2", "left down @2", "left click @2", "left down @2",
                          "left click @2", "right update @2"}))
        << "one queue, in call order, before Update";

    // Pressed from the task phase, as the driver's script does: delivered in the next frame's
    // input phase, before its Update.
    log.clear();
    // The input is passed as a parameter, not captured. The lambda is a temporary that is gone
    // after this statement, while the task resumes later; a reference parameter still refers to
    // the fixture's object.
    [](UiInput& input) -> Task<> {
        co_await NextFrame();
        input.Press("left");
    }(*input_)
                              .Forget();
    // The task wakes in frame 3 after that frame's input phase, so its press has to wait for frame
    // 4, where it comes ahead of the update.
    E().RunFrames(2);
    EXPECT_EQ(log, (Lines{"right update @3", "left down @4", "left click @4", "right update @4"}));

    // A scripted hold presses in the next input phase too, and a finger queued after it comes after.
    log.clear();
    ASSERT_TRUE(input_->Hold("right", 0.1f));
    input_->Tap(kCentre + Vector2{-300, 0});
    E().Step();
    // Only the down of the hold shows in this frame, while the tap queued behind it is already
    // complete. The click on the right box follows when the hold is released.
    EXPECT_EQ(log, (Lines{"right down @5", "left down @5", "left click @5", "right update @5"}));
    E().RunFor(0.2);
    EXPECT_FALSE(input_->GesturesPending());
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("right click"); }),
              1)
        << "let go once the hold is over";
}

TEST_F(UiInputTest, PressByPathClicksOrSaysWhyNot) {
    GameObject& group = Box("Default", Root(), {1080, 1920});
    GameObject& view = Box("View_Login", group, {1080, 1920});
    int clicks = 0;
    Button& login = MakeButton("loginBtn", view, clicks);
    Box("label", login.gameObject(), {50, 20}).AddComponent<Text>()->SetText("Login");
    Box("title", view, {400, 80}, {0, 500});

    // The full path is `UIRoot/Default/View_Login/loginBtn`; the two leading names may be left
    // out.
    EXPECT_TRUE(input_->Press("View_Login/loginBtn")) << "the layer root need not be named";
    EXPECT_TRUE(input_->Press("View_Login/loginBtn/label")) << "a label presses its button";
    E().Step();
    EXPECT_EQ(clicks, 2);

    // `setup` brings about one obstacle and `undo` removes it again, so the cases do not add up.
    // `reason` is the part of the message that must appear.
    struct Case {
        const char* what;
        std::function<void()> setup, undo;
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", [] {}, [] {}, "View_Login/nothing", "no object at 'View_Login/nothing'"},
        {"not interactable", [&] { login.SetInteractable(false); }, [&] { login.SetInteractable(true); },
         "View_Login/loginBtn", "'UIRoot/Default/View_Login/loginBtn' is not interactable"},
        {"hidden view", [&] { view.SetActive(false); }, [&] { view.SetActive(true); }, "View_Login/loginBtn",
         "'UIRoot/Default/View_Login/loginBtn' is not active ('View_Login' is hidden)"},
        {"group not interactable", [&] { view.AddComponent<CanvasGroup>()->SetInteractable(false); },
         [&] { Destroy(view.GetComponent<CanvasGroup>()); }, "View_Login/loginBtn",
         "inside canvas group 'View_Login', which is not interactable"},
        {"no handler", [] {}, [] {}, "View_Login/title", "nothing at 'UIRoot/Default/View_Login/title' takes a press"},
    };
    for (const Case& c : cases) {
        c.setup();
        log_.Clear();
        UiPressResult r = input_->Press(c.path);
        EXPECT_FALSE(r) << c.what;
        // The reason is searched for as a part, because the message may say more around it, and
        // the same words must also reach the log.
        EXPECT_NE(r.reason.find(c.reason), std::string::npos) << c.what << ": " << r.reason;
        EXPECT_TRUE(log_.Contains(c.reason)) << c.what << ": one warning line\n" << log_.Dump();
        E().Step();
        c.undo();
    }
    // Still the two clicks from before the table: none of the refused presses reached the button.
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiInputTest, ViewBuiltFromATemplateLaysOutAndTakesPresses) {
    E().GetAssets().AddTemplate("View_Sample", Json::parse(R"({
        "name": "View_Sample",
        "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
        "children": [
            {"name": "Pad", "components": [
                {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                 "anchoredPosition": [0, 100], "sizeDelta": [600, 300]},
                {"type": "Image", "sprite": "panel"}],
             "children": [
                {"name": "button_Ok", "components": [
                    {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                     "sizeDelta": [200, 80]},
                    {"type": "Image", "sprite": "btn"},
                    {"type": "Button", "interactable": true}],
                 "children": [{"name": "text", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                    {"type": "Text", "text": "OK", "fontSize": 32}]}]}]}]})"));
    GameObject* view = E().GetAssets().Instantiate("View_Sample", &Root().GetTransform());
    ASSERT_NE(view, nullptr) << log_.Dump();
    GameObject* ok = view->Find("Pad/button_Ok");
    ASSERT_NE(ok, nullptr);
    // The pad spans x 240 to 840 and y 100 to 400. The button's anchor and pivot are both at the
    // top right, so it hangs from (840, 400) and starts at (640, 320).
    Rect r = ok->GetComponent<RectTransform>()->WorldRect();
    // Pad: 600x300 centred at the bottom, 100 up; the button sits in its top-right corner.
    EXPECT_EQ(r, Rect(540 + 300 - 200, 100 + 300 - 80, 200, 80));
    // The label is stretched over the whole button and draws on top, so it is the hit, and the tap
    // below has to climb from it to the button.
    EXPECT_EQ(UiRaycaster::Raycast(r.center()), view->Find("Pad/button_Ok/text"));

    int clicks = 0;
    listeners_.push_back(ok->GetComponent<Button>()->OnClick().AddListener(*ok, [&] { ++clicks; }));
    input_->Tap(r.center());
    E().Step();
    EXPECT_TRUE(input_->Press("View_Sample/Pad/button_Ok"));
    E().Step();
    EXPECT_EQ(clicks, 2);
    // The dump indents by two spaces a level and shows only part of the components' data:
    // rectangles and the font size do not appear in it.
    EXPECT_EQ(DumpTree(*view),
              "View_Sample [active]\n"
              "  Pad Image sprite=panel\n"
              "    button_Ok Image sprite=btn Button interactable=true\n"
              "      text Text=\"OK\"\n");
}

TEST_F(UiInputTest, BackKeyAndKeyPolling) {
    int backs = 0;
    TaskScope listeners;
    listeners_.push_back(input_->OnBack().AddListener(listeners, [&] { ++backs; }));
    input_->KeyDown("Escape");
    EXPECT_EQ(backs, 0) << "delivered by the next frame's input phase";
    E().Step();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(input_->GetKeyDown("Escape"));
    E().Step();
    EXPECT_FALSE(input_->GetKeyDown("Escape")) << "only in the frame it was delivered";
    // Both keys arrive in one frame. Back raises the same event as Escape, Space does not, so the
    // count goes up by just one.
    input_->KeyDown("Back");
    input_->KeyDown("Space");
    E().Step();
    EXPECT_EQ(backs, 2);
    EXPECT_TRUE(input_->GetKeyDown("Space"));

    // Nothing is drawn in this corner, so no object receives the press, but the polled pointer
    // state must follow it all the same.
    input_->PointerDown({10, 10});
    E().Step();
    EXPECT_TRUE(input_->IsPointerDown());
    EXPECT_TRUE(input_->PointerWentDown());
    EXPECT_FALSE(input_->IsPointerOverUi({10, 10}));
    input_->PointerUp({10, 10});
    E().Step();
    EXPECT_TRUE(input_->PointerWentUp());
    EXPECT_FALSE(input_->IsPointerDown());
}

TEST_F(UiInputTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject& b = Box("button", Root(), {200, 80});
    auto* button = b.AddComponent<Button>();
    // The exception is caught around the handler and logged with the object's name, so it neither
    // ends the frame nor keeps the Recorder on the same object from its events.
    listeners_.push_back(button->OnClick().AddListener(*button, [] { throw std::runtime_error("boom"); }));
    auto* rec = b.AddComponent<Recorder>();
    input_->Tap(kCentre);
    E().Step();
    EXPECT_TRUE(log_.Contains("UI event handler on 'button' failed: boom")) << log_.Dump();
    // For a tap the exit comes last, once the finger is gone; when the finger slides off first, it
    // comes before the up.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"down", "up", "click", "exit"}));
}

}  // namespace
