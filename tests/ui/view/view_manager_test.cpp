// The view manager's contract, with a small view that records its hooks: group roots, the
// key cache and its placeholder, the one queue of opens and closes, hook order, sub-views,
// failed templates, and the named actions of the view base.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/singleton/RunServices.h"
#include "tests/ui/view/ViewFixture.h"
#include "trip/UICamera.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Tests the manager with views whose templates are built in code. RecordingView notes its hooks
// with the frame they ran in, and the pre-open callback of the fixture's Open writes to the same
// list, so one sequence shows the order across views and callbacks. The gates and throwInPreOpen
// let a test hold or break OnPreOpen. Opens and closes are queued, so a test makes its requests,
// runs frames, and then reads the hooks and the manager's state; checks made before any frame has
// run look at the queue and the placeholder.
struct Hook {
    std::string text;
    int frame;
};

// What the recording views saw in this run, and how their OnPreOpen behaves.
struct HookLog {
    std::vector<Hook> hooks;
    std::map<std::string, CompletionSource<>> gates;  // OnPreOpen of that view waits for it
    bool throwInPreOpen = false;
};
// The engine creates the views from templates, so a test cannot hand them a log. Both sides reach
// this one instance instead.
HookLog& Log_() { return Common::Singleton::InRun<HookLog>(); }

// Notes whether the object is active in Awake, OnOpen and OnClose, since the order of activation
// and hooks is part of what the tests check.
class RecordingView : public View {
public:
    void Awake() override { Note(gameObject().ActiveSelf() ? "Awake active" : "Awake inactive"); }

protected:
    // The key is noted here because it is still empty at this point; the manager has filled it in
    // by the time the view is open.
    void OnInit() override { Note(Str("OnInit key='", key, "' data=", Data())); }
    Task<> OnPreOpen() override {
        Note(Str("OnPreOpen data=", Data()));
        // Looks the gate up by object name, which AddView makes equal to the view key. The note
        // above is written first, so a held open already shows in the list. The iterator lives
        // across the await: a std::map keeps it valid when other gates are added, but this gate
        // must not be erased meanwhile.
        auto gate = Log_().gates.find(gameObject().Name());
        if (gate != Log_().gates.end()) co_await gate->second.GetTask();
        // Read after the gate, so a held open breaks or passes by the flag's value at its release.
        if (Log_().throwInPreOpen) throw std::runtime_error("pre-open broke");
    }
    void OnOpen() override { Note(gameObject().ActiveSelf() ? "OnOpen active" : "OnOpen inactive"); }
    void OnClose() override { Note(gameObject().ActiveSelf() ? "OnClose active" : "OnClose inactive"); }

private:
    std::string Data() const {
        // Absent data is allowed, so an open without data is noted as "none". Data of the type
        // std::string is shown as it is.
        const auto* s = OpenData<std::string>(OpenDataAbsent::Allowed);
        return s ? *s : "none";
    }
    void Note(const std::string& what) { Log_().hooks.push_back({gameObject().Name() + " " + what, Time::FrameCount()}); }
};

// A working view that is no RecordingView, for callers that ask for the wrong class.
class OtherView : public View {};

// Fails after its instance has been created, which leaves the manager an object to clean up.
class BrokenView : public View {
protected:
    void OnInit() override { throw std::runtime_error("init broke"); }
};

// Pops in as the settings screen does.
class PoppingView : public View {
protected:
    void OnOpen() override { OpenAnim(transform()); }
};

class ViewManagerTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Templates name their components by text, so the types are registered before a template
        // that uses them is opened.
        E().GetComponentRegistry().Add<RecordingView>();
        E().GetComponentRegistry().Add<OtherView>();
        E().GetComponentRegistry().Add<PoppingView>();
        E().GetComponentRegistry().Add<BrokenView>();
        for (const char* key : {"View_A", "View_B", "View_C", "View_P"}) AddView(key);
    }
    // The key is also the object's name, and the hook texts and gates rely on that. The type must
    // be the registered name of a component; one that is no view, such as Image, gives a template
    // the manager refuses.
    void AddView(const std::string& key, const std::string& type = "RecordingView") {
        E().GetAssets().AddTemplate(
            key, Json{{"name", key}, {"components", Json::array({{{"type", "RectTransform"}}, {{"type", type}}})}});
    }
    void Open(const std::string& key, ViewGroup group = ViewGroup::Default, std::any data = {},
              View* parent = nullptr) {
        // The callback runs after this method has returned, so it holds its own copy of the key.
        // It adds " null" when the opened view is not a RecordingView.
        Views().OpenView<RecordingView>(
            key, [key](RecordingView* v) { Log_().hooks.push_back({key + " pre-open" + (v ? "" : " null"), Time::FrameCount()}); },
            group, std::move(data), parent);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const Hook& h : Log_().hooks) out.push_back(h.text);
        return out;
    }
    // Gives the frame of the first match, so a test that repeats a hook clears the list before
    // measuring. A text not found gives -1; two missing texts still fail a check for consecutive
    // frames, as -1 is not -1 + 1.
    int FrameOf(const std::string& text) const {
        for (const Hook& h : Log_().hooks)
            if (h.text == text) return h.frame;
        return -1;
    }
    GameObject* ParentOf(const std::string& key) {
        // The lookup also finds closed views, so this works for one parked under DeActive. The
        // result is null while the key is still loading.
        View* v = Views().FindVisableView(key);
        return v ? v->gameObject().ParentObject() : nullptr;
    }
    // Ten frames leave room for the frame between creation and OnInit and for the one after each
    // close, over the few requests a test queues.
    void Settle() { E().RunFrames(10); }
};

TEST_F(ViewManagerTest, GroupRootsExistBeforeAnyViewInDrawOrderAndFillTheRoot) {
    GameObject& root = Views().gameObject();
    ASSERT_EQ(root.Children().size(), 4u);
    const char* names[] = {"Overlay", "Default", "Top", "DeActive"};
    for (int i = 0; i < 4; ++i) {
        // Ties the enum values 0 to 3 to the sibling positions; a reordered enum would fail on the
        // name or the index.
        GameObject* group = Views().GroupRoot(static_cast<ViewGroup>(i));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Name(), names[i]);
        EXPECT_EQ(group->GetTransform().GetSiblingIndex(), i) << "later groups draw above earlier ones";
        auto& rt = *group->GetComponent<RectTransform>();
        // Anchors on opposite corners with zero offsets keep a group the size of the root,
        // whatever that size is.
        EXPECT_EQ(rt.AnchorMin(), (Vector2{0, 0}));
        EXPECT_EQ(rt.AnchorMax(), (Vector2{1, 1}));
        EXPECT_EQ(rt.OffsetMin(), (Vector2{0, 0}));
        EXPECT_EQ(rt.OffsetMax(), (Vector2{0, 0}));
    }
    EXPECT_NE(UICamera::Instance(), nullptr) << "the UI camera exists whenever UI shows";
    EXPECT_TRUE(UICamera::Instance()->uicamera);
}

TEST_F(ViewManagerTest, FirstOpenRunsTheHooksInOrderBehindALoadingPlaceholder) {
    // The data is wrapped as a std::string on purpose: a bare literal would be stored as a const
    // char*, which is a different type to std::any.
    Open("View_A", ViewGroup::Default, std::string("first"));
    // These checks come before any frame runs, while the entry is only a placeholder. The key is
    // listed, yet the view neither counts as open nor can be found.
    ASSERT_TRUE(Views().ViewDic().count("View_A")) << "the key is known at once";
    EXPECT_TRUE(Views().ViewDic().at("View_A").loading);
    EXPECT_FALSE(Views().IsOpenedView("View_A"));
    EXPECT_EQ(Views().FindVisableView("View_A"), nullptr) << "nothing while loading";

    ASSERT_TRUE(RunUntilOpen("View_A")) << log_.Dump();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"View_A Awake active", "View_A OnInit key='' data=first",
                                                 "View_A pre-open", "View_A OnPreOpen data=first",
                                                 "View_A OnOpen active"}));
    EXPECT_EQ(FrameOf("View_A OnInit key='' data=first"), FrameOf("View_A Awake active") + 1)
        << "one frame between creation and OnInit";
    View* view = Views().FindVisableView("View_A");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->key, "View_A");
    EXPECT_EQ(ParentOf("View_A"), Views().GroupRoot(ViewGroup::Default));
    auto& rt = *view->gameObject().GetComponent<RectTransform>();
    EXPECT_EQ(rt.OffsetMin(), (Vector2{0, 0}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{1, 1})) << "the one-unit upper-right offset";
    GameObject& camera = UICamera::Instance()->gameObject();
    // The camera's object is a root of its scene, so being last means the index RootCount - 1.
    EXPECT_EQ(camera.GetTransform().GetSiblingIndex(), camera.GetScene()->RootCount() - 1)
        << "the UI camera's object comes last among its siblings";
}

TEST_F(ViewManagerTest, ReopenUsesTheSameViewWithoutASecondInit) {
    Open("View_A", ViewGroup::Default, std::string("first"));
    ASSERT_TRUE(RunUntilOpen("View_A"));
    View* view = Views().FindVisableView("View_A");

    // Open again while open, into another group.
    Log_().hooks.clear();
    Open("View_A", ViewGroup::Top, std::string("second"));
    Settle();
    EXPECT_EQ(Views().FindVisableView("View_A"), view) << "no second instance";
    EXPECT_EQ(ParentOf("View_A"), Views().GroupRoot(ViewGroup::Top));
    // No Awake and no OnInit in the list: the cached view goes straight to the callback and
    // OnPreOpen, with the new data.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"View_A pre-open", "View_A OnPreOpen data=second",
                                                 "View_A OnOpen active"}));

    // Close: deactivated, then OnClose, then under DeActive.
    Log_().hooks.clear();
    Views().CloseView("View_A");
    Settle();
    // The word "inactive" carries the order: the object was already switched off when OnClose ran.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"View_A OnClose inactive"}));
    EXPECT_FALSE(Views().IsOpenedView("View_A"));
    EXPECT_TRUE(Views().HasAvailableView("View_A"));
    EXPECT_EQ(Views().FindVisableView("View_A"), view) << "found also when closed";
    EXPECT_EQ(ParentOf("View_A"), Views().GroupRoot(ViewGroup::DeActive));

    // A second close of a closed view runs nothing; a reopen reuses it.
    Log_().hooks.clear();
    // Close and open are queued together without frames between them. The list checked below
    // starts with the pre-open callback, so the close of a closed view left no OnClose.
    Views().CloseView("View_A");
    Open("View_A", ViewGroup::Overlay, std::string("third"));
    Settle();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"View_A pre-open", "View_A OnPreOpen data=third",
                                                 "View_A OnOpen active"}));
    EXPECT_EQ(ParentOf("View_A"), Views().GroupRoot(ViewGroup::Overlay));
}

TEST_F(ViewManagerTest, EachCloseIsFollowedByAFrameAndAnUnknownKeyIsIgnored) {
    Open("View_A");
    Open("View_B");
    ASSERT_TRUE(E().RunUntil([&] { return Views().IsOpenedView("View_A") && Views().IsOpenedView("View_B"); }));

    Views().CloseView("View_Never");
    // Read before a frame runs, so an empty queue means that the request was dropped on entry, not
    // that it was already worked off.
    EXPECT_TRUE(Views().operateViewRequest().empty()) << "a key never asked for queues nothing";
    Views().CloseView("View_A");
    Views().CloseView("View_B");
    Settle();
    // With View_A closed in frame n, View_B must close in n + 1. Both requests were made in the
    // same frame, so the gap comes from the queue.
    EXPECT_EQ(FrameOf("View_B OnClose inactive"), FrameOf("View_A OnClose inactive") + 1);
    EXPECT_FALSE(Views().ViewDic().count("View_Never"));
}

TEST_F(ViewManagerTest, AViewOfAnotherClassOpensButTheCallerGetsNothing) {
    AddView("View_Other", "OtherView");
    bool called = false;
    // Becomes true only if the callback ran and was given null, so a callback that did not run
    // fails the check as well.
    Views().OpenView<RecordingView>("View_Other", [&](RecordingView* v) { called = v == nullptr; });
    Task<Ref<RecordingView>> async = Views().OpenViewAsync<RecordingView>("View_Other");
    Settle();
    EXPECT_TRUE(called) << "the pre-open callback receives nothing";
    ASSERT_TRUE(async.IsDone());
    EXPECT_FALSE(async.Result().IsAlive()) << "OpenViewAsync completes with nothing";
    EXPECT_TRUE(Views().IsOpenedView("View_Other")) << "the view opens all the same";
}

// A close asked for after an open must leave the view closed once that open has finished; an
// open asked for after the close leaves it open.
TEST_F(ViewManagerTest, ACloseAfterAnOpenWinsWhereverTheOpenIs) {
    struct Case {
        const char* what;
        bool gated;         // View_A's OnPreOpen waits until released
        bool reopenAfter;   // a second open after the close
        bool openAtEnd;
    };
    const Case cases[] = {
        {"close while the open is still queued behind another load", false, false, false},
        {"close taken while OnPreOpen is awaited", true, false, false},
        {"open, close, open again", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // Naming the key in the map creates its gate, and the gate's presence is what makes
        // OnPreOpen wait. It is done after SetUp, so that it lands in the log of the new run.
        if (c.gated) Log_().gates["View_A"];
        Open("View_B");  // loading: View_A's open waits in the queue
        Open("View_A");
        // Requested before any frame has run, with View_A's open still behind the load of View_B.
        // In the gated rows the same request is reached while OnPreOpen is held.
        Views().CloseView("View_A");
        if (c.reopenAfter) Open("View_A", ViewGroup::Top);
        // Gives the queue time to reach the close while the gate still holds View_A. Only then is
        // the gate released, and the next 30 frames let the held open finish, which must not bring
        // the view back unless a later open asked for it.
        E().RunFrames(30);
        if (c.gated) Log_().gates.at("View_A").TrySetResult();
        E().RunFrames(30);
        EXPECT_EQ(Views().IsOpenedView("View_A"), c.openAtEnd) << log_.Dump();
        EXPECT_TRUE(Views().IsOpenedView("View_B"));
        EXPECT_TRUE(Views().operateViewRequest().empty());
    }
}

TEST_F(ViewManagerTest, AParentClosesBeforeItsSubViews) {
    Open("View_P");
    ASSERT_TRUE(RunUntilOpen("View_P"));
    View* parent = Views().FindVisableView("View_P");
    std::vector<std::string> events;
    TaskScope listening;
    Connection closed = parent->closeEvent().AddListener(listening, [&](const std::string& k) { events.push_back("close " + k); });
    Connection opened = parent->openEvent().AddListener(listening, [&](const std::string& k) { events.push_back("open " + k); });
    parent->Open({});
    EXPECT_EQ(events, std::vector<std::string>{"open View_P"}) << "Open only raises the event";
    Open("View_A", ViewGroup::Default, {}, parent);
    Open("View_B", ViewGroup::Default, {}, parent);
    Open("View_A", ViewGroup::Default, {}, parent);  // listed twice
    Settle();
    // Three entries for two views: the list keeps the second request for View_A as a duplicate,
    // which the close has to cope with.
    ASSERT_EQ(parent->subViews.size(), 3u);
    Log_().hooks.clear();
    // The event is raised and the list emptied at once, while the closes themselves wait in the
    // queue. That is why the two checks below come before Settle and the hook texts after it.
    parent->Close();
    EXPECT_EQ(events.back(), "close View_P");
    EXPECT_TRUE(parent->subViews.empty());
    Settle();
    // The parent comes first, then the sub-views in the order they were listed. The second entry
    // of View_A finds the view already closed and adds no OnClose.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"View_P OnClose inactive", "View_A OnClose inactive",
                                                 "View_B OnClose inactive"}))
        << "the twice-listed sub-view closes once";
    for (const char* key : {"View_P", "View_A", "View_B"}) EXPECT_FALSE(Views().IsOpenedView(key)) << key;

    // CloseView closes only its own key.
    Open("View_P");
    // The parent pointer is still good after the close, because the manager keeps closed views.
    // View_C is now its sub-view, and would close with it through the view's own Close but not
    // through CloseView.
    Open("View_C", ViewGroup::Default, {}, parent);
    Settle();
    Views().CloseView("View_P");
    Settle();
    EXPECT_TRUE(Views().IsOpenedView("View_C"));
}

TEST_F(ViewManagerTest, OpenAnimPopsThePanelInThroughTheTweenEngine) {
    AddView("View_Pop", "PoppingView");
    Views().OpenView<PoppingView>("View_Pop");
    ASSERT_TRUE(RunUntilOpen("View_Pop"));
    View& v = *Views().FindVisableView("View_Pop");
    CanvasGroup* group = v.gameObject().GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr) << "added on first use";
    // Read as soon as the view is open, at the start of the fade.
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    float smallest = 1, largest = 0;
    // The condition returns false each time, so RunUntil serves as a sampler that looks at the
    // scale over 0.4 seconds. The extremes start at 1 and 0, so the samples move them outwards:
    // about 0.7 at the start, above 1 at the overshoot.
    E().RunUntil([&] {
        smallest = std::min(smallest, v.transform().LocalScale().x);
        largest = std::max(largest, v.transform().LocalScale().x);
        return false;
    }, 0.4);
    EXPECT_NEAR(smallest, 0.7f, 0.01f) << "from 70 %";
    EXPECT_GT(largest, 1.f) << "overshoots before settling";
    EXPECT_NEAR(v.transform().LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(group->Alpha(), 1, 1e-4);
}

TEST_F(ViewManagerTest, AFailedTemplateCompletesWithoutAViewAndTheQueueGoesOn) {
    AddView("View_Bare", "Image");  // a root without a view
    AddView("View_Broken", "BrokenView");
    // View_A has a good template and fails only through this setting, so it can be opened again
    // once the failures are cleared.
    E().GetAssets().FailAddress("View_A");
    std::vector<Task<Ref<RecordingView>>> failed;
    // Four ways to fail: no template, a root without a view, an OnInit that throws, and an asset
    // that does not load. The tasks are kept to show that each awaiter is answered and not left
    // waiting.
    for (const char* key : {"View_Missing", "View_Bare", "View_Broken", "View_A"})
        failed.push_back(Views().OpenViewAsync<RecordingView>(key));
    Open("View_B");
    Settle();
    for (auto& t : failed) {
        ASSERT_TRUE(t.IsDone());
        EXPECT_FALSE(t.Result().IsAlive()) << "completes without a view";
    }
    EXPECT_TRUE(log_.Contains("ViewManager: cannot open 'View_Missing'")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("ViewManager: cannot open 'View_Bare': the root of its template carries no view"));
    EXPECT_TRUE(log_.Contains("ViewManager: cannot open 'View_Broken': its OnInit failed: init broke"));
    EXPECT_TRUE(Views().IsOpenedView("View_B")) << "the next request ran";
    for (const char* key : {"View_Missing", "View_Bare", "View_Broken", "View_A"})
        EXPECT_FALSE(Views().ViewDic().count(key)) << key << ": the placeholder is gone";
    bool left = false;
    // Looks for objects of the two templates that could be instantiated but gave no usable view.
    W().ForEachObject([&](GameObject& g) { left = left || g.Name() == "View_Bare" || g.Name() == "View_Broken"; }, true);
    EXPECT_FALSE(left) << "instances that did not become views are destroyed";

    E().GetAssets().ClearFailures();
    Open("View_A");
    EXPECT_TRUE(RunUntilOpen("View_A")) << "a later open retries";
}

TEST_F(ViewManagerTest, AFailingPreOpenEndsThatOpenOnly) {
    Log_().throwInPreOpen = true;
    // Unlike a failed creation, which completes with an empty reference, an exception in OnPreOpen
    // travels to the awaiter as a faulted task.
    Task<Ref<RecordingView>> broken = Views().OpenViewAsync<RecordingView>("View_A");
    Settle();
    ASSERT_TRUE(broken.IsDone());
    EXPECT_TRUE(broken.IsFaulted()) << "the awaiter hears the failure";
    EXPECT_NE(broken.ErrorText().find("pre-open broke"), std::string::npos);
    // OnInit had already succeeded, so the view stays in the cache and a later open could use it.
    EXPECT_TRUE(Views().HasAvailableView("View_A")) << "created, but not opened";
    // The flag is shared by the recording views, so leaving it set would break View_B's open as
    // well.
    Log_().throwInPreOpen = false;
    Open("View_B");
    EXPECT_TRUE(RunUntilOpen("View_B")) << "the queue is not affected";
}

TEST_F(ViewManagerTest, NamedActionsRunOnlyWithTheirShape) {
    Open("View_A");
    ASSERT_TRUE(RunUntilOpen("View_A"));
    View& v = *Views().FindVisableView("View_A");
    std::vector<std::string> ran;
    // The template arguments of SetAction fix the shape that RunAction must match; with none
    // given, the action takes no arguments.
    v.SetAction("none", [&] { ran.push_back("none"); });
    v.SetAction<int>("one", [&](int a) { ran.push_back(Str("one ", a)); });
    // Registered with a const reference yet run below with a const std::string, so constness and
    // reference do not count in the match.
    v.SetAction<const std::string&, int>("two", [&](const std::string& s, int a) { ran.push_back(Str("two ", s, a)); });
    // The float is noted as a sign, so the expected text does not depend on how a float is
    // printed: 1, 2, 0.5 gives "three 12+".
    v.SetAction<int, int, float>("three", [&](int a, int b, float c) { ran.push_back(Str("three ", a, b, c > 0.4f ? "+" : "-")); });
    v.SetAction<std::function<void()>>("then", [&](std::function<void()> done) { ran.push_back("then"); done(); });
    v.SetAction<std::function<bool(int)>>("ask", [&](std::function<bool(int)> ask) { ran.push_back(ask(2) ? "yes" : "no"); });

    struct Case {
        std::function<void()> run;
        const char* ran;  // nullptr: the warning for `name`
        const char* name;
    };
    const std::string text = "x";
    // Arguments are matched by type and not converted, even where C++ itself would convert them,
    // as from int to float. The callable rows are the exception: a lambda is taken as the
    // std::function with its own signature, so one that returns nothing does not pass for one that
    // returns bool.
    const Case cases[] = {
        {[&] { v.RunAction("none"); }, "none", ""},
        {[&] { v.RunAction("one", 7); }, "one 7", ""},
        {[&] { v.RunAction("two", text, 3); }, "two x3", ""},
        {[&] { v.RunAction("three", 1, 2, 0.5f); }, "three 12+", ""},
        {[&] { v.RunAction("one"); }, nullptr, "one"},              // too few
        {[&] { v.RunAction("none", 1); }, nullptr, "none"},         // too many
        {[&] { v.RunAction("one", 7.0); }, nullptr, "one"},         // double is not int
        {[&] { v.RunAction("two", "x", 3); }, nullptr, "two"},      // a literal is not a std::string
        {[&] { v.RunAction("three", 1, 2, 3); }, nullptr, "three"}, // int is not float
        {[&] { v.RunAction("missing"); }, nullptr, "missing"},
        // A callable counts as the std::function it converts to, and only that one.
        {[&] { v.RunAction("then", [] {}); }, "then", ""},
        {[&] { v.RunAction("ask", [](int n) { return n > 1; }); }, "yes", ""},
        {[&] { v.RunAction("ask", [](int) {}); }, nullptr, "ask"},       // returns nothing
        {[&] { v.RunAction("then", [](int) {}); }, nullptr, "then"},     // takes an argument
        {[&] { v.RunAction("then", [](auto...) {}); }, nullptr, "then"}, // no single shape
    };
    for (const Case& c : cases) {
        // Both records are emptied for each row, so neither an earlier run nor an earlier warning
        // can satisfy a check.
        ran.clear();
        log_.Clear();
        c.run();
        if (c.ran) {
            EXPECT_EQ(ran, std::vector<std::string>{c.ran});
        } else {
            EXPECT_TRUE(ran.empty()) << c.name;
            // The warning must carry the name the row asked for, whether the action is missing or
            // was called with the wrong shape.
            EXPECT_TRUE(log_.Has(Str("没有key为{", c.name, "}的回调"))) << log_.Dump();
        }
    }

    // Replacing takes any shape; removing twice warns the second time.
    v.SetAction<int>("none", [&](int) { ran.push_back("replaced"); });
    ran.clear();
    v.RunAction("none", 1);
    EXPECT_EQ(ran, std::vector<std::string>{"replaced"});
    log_.Clear();
    v.RemoveAction("none");
    // The first removal finds the action and stays silent, so the warning after the second comes
    // from the repeated call.
    EXPECT_FALSE(log_.Contains("没有key为"));
    v.RemoveAction("none");
    EXPECT_TRUE(log_.Has("没有key为{none}的回调"));
    v.ClearAction();
    // The action "one" was set at the start and not removed by name, so its absence is the work of
    // ClearAction.
    EXPECT_FALSE(v.HasAction("one"));
}

}  // namespace
