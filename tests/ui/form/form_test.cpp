// The second form system: the serial open queue, pools and parking, child closes, the cancelled
// close, failed opens, the default form's slides and the developer actions.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/WithFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/DebugAction.h"
#include "tests/common/GameFixture.h"
#include "ui/form/UIFormDefault.h"
#include "ui/form/UISystemTest.h"
#include "ui/form/UIloader.h"
#include "framework/RunFlags.h"

using namespace engine;

namespace {

// Points to the running test's journal. Forms are created from templates, so the test cannot hand
// them the journal directly; null means that hooks write nothing.
std::vector<std::string>* g_journal = nullptr;

// Writes its hooks into the journal; its pre-close waits for the test while `holdClose` is set.
class JournalForm : public WithFields<JournalForm, UIForm> {
public:
    // The same string that FormTemplate writes as the component type.
    JournalForm() { SetTypeName("JournalForm"); }

    // Static, so a test can set it without holding a form. It outlives the test, which is why
    // SetUp clears it.
    static inline bool holdClose = false;
    CompletionSource<> releaseClose;

protected:
    void OnInit() override { Note("init"); }
    void OnOpen() override { Note("open"); }
    void OnClose() override { Note("close"); }
    Task<> OnPreOpen() override {
        Note("preopen");
        return Task<>::Completed();
    }
    Task<> OnPreClose() override {
        Note("preclose");
        if (!holdClose) return Task<>::Completed();
        // A completion source can be completed only once, so each held close gets a new one. The
        // test must therefore release it after the pre-close has begun; a result set earlier would
        // be lost with the old source.
        releaseClose = CompletionSource<>();
        return releaseClose.GetTask();
    }

private:
    void Note(const char* what) {
        // During OnInit the asset name is still empty, so the object's name is used. The templates
        // carry the same name, so both cases write A.
        if (g_journal) g_journal->push_back(Str(assetName.empty() ? Name() : assetName, ":", what));
    }
};

// Reads an int from its open data; none is allowed only where the test says.
class CountForm : public WithFields<CountForm, UIForm> {
public:
    CountForm() { SetTypeName("CountForm"); }
    // -1 means that OnOpen has not run; 0 means that it ran without a usable int.
    int seen = -1;

protected:
    void OnOpen() override {
        // FormData gives null both for missing data and for data of another type.
        const int* n = FormData<int>();
        seen = n ? *n : 0;
    }
};

// A null type leaves out the form component, which makes a template that loads but cannot be
// opened as a form.
Json FormTemplate(const std::string& name, const char* type = "JournalForm") {
    Json t = Json::parse(R"({"components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]}]})");
    t["name"] = name;
    if (type) t["components"].push_back({{"type", type}});
    return t;
}

class FormTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        g_journal = &journal;
        JournalForm::holdClose = false;
        E().GetComponentRegistry().Add<JournalForm>();
        // The templates are stored under resources/, while the loader is asked for the bare name.
        for (const char* name : {"A", "B", "C"}) E().GetAssets().AddTemplate(Str("resources/", name), FormTemplate(name));
        E().GetAssets().AddTemplate("resources/Bare", FormTemplate("Bare", nullptr));
        loader_ = UIloader::Instance();
    }
    void TearDown() override {
        // Cleared before the base class tears down, so a hook that runs during the teardown cannot
        // write into the journal.
        g_journal = nullptr;
        GameTest::TearDown();
    }
    // Opens and runs until the open has finished.
    Ref<JournalForm> Open(const std::string& name, UIForm* parent = nullptr) {
        // The wait ends after 5 s at the latest. An open that failed or did not finish gives an
        // empty reference, which the caller has to check.
        Task<Ref<JournalForm>> t = loader_->Open<JournalForm>(name, UIGroup::Default, {}, parent);
        E().RunUntil([&] { return t.IsDone(); }, 5);
        return t.Succeeded() ? t.Result() : Ref<JournalForm>();
    }
    // Waits for the close to end, so a test that holds the pre-close calls the loader directly
    // instead; here it would wait out the full 5 s.
    void Close(const std::string& name) {
        Task<> t = loader_->Close(name);
        E().RunUntil([&] { return t.IsDone(); }, 5);
    }
    std::vector<std::string> journal;
    Ref<UIloader> loader_;
};

TEST_F(FormTest, TheLoaderBuildsItsCanvasAndGroupRoots) {
    ASSERT_TRUE(loader_);
    auto* canvas = loader_->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 1);
    const char* names[] = {"Overlay", "Default", "Top", "DeActive"};
    // The child order must follow the values of UIGroup, because the index is cast straight to the
    // enum.
    for (int i = 0; i < 4; ++i) {
        Transform& root = loader_->transform().GetChild(i);
        EXPECT_EQ(root.gameObject().Name(), names[i]);
        EXPECT_EQ(loader_->GetParentByGroup(static_cast<UIGroup>(i)), &root);
        auto* rt = root.gameObject().GetComponent<RectTransform>();
        EXPECT_EQ(rt->AnchorMin(), Vector2(0, 0));
        EXPECT_EQ(rt->AnchorMax(), Vector2(1, 1));
        EXPECT_EQ(rt->OffsetMin(), Vector2(0, 0));
    }
}

TEST_F(FormTest, OpensOfOneNameShareOneCopyAndItsParkedCopyIsReused) {
    Ref<JournalForm> first = Open("A");
    ASSERT_TRUE(first) << log_.Dump();
    EXPECT_EQ(first->FormState, FormState::Opened);
    EXPECT_EQ(first->assetName, "A");
    EXPECT_EQ(first->transform().Parent(), loader_->GetParentByGroup(UIGroup::Default));
    // Opening a form that is already open makes no second copy, but runs its pre-open and open
    // hooks again; only OnInit is left to the first time.
    Ref<JournalForm> again = Open("A");
    EXPECT_EQ(again, first);
    EXPECT_EQ(journal, (std::vector<std::string>{"A:init", "A:preopen", "A:open", "A:preopen", "A:open"}))
        << "OnInit ran before the name was set";

    Close("A");
    EXPECT_EQ(first->FormState, FormState::Closed);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(first->transform().Parent(), loader_->GetParentByGroup(UIGroup::DeActive));
    EXPECT_EQ(loader_->GetForm("A"), nullptr);
    EXPECT_EQ(Open("A"), first) << "the parked copy comes back";
    // One copy in all, after three opens and a close: closing moves it under the DeActive root and
    // does not destroy it.
    EXPECT_EQ(loader_->PoolOf("A")->AllCloneCount(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A:init"), 1);

    Close("nothing open");  // does nothing
    EXPECT_EQ(loader_->GetForm("A"), first.Get());
}

// Children holds names, not references. A second open of B under the same parent adds no second
// entry, and A opened with itself as parent is not listed, as it would otherwise have to close
// itself first.
TEST_F(FormTest, ClosingAParentStartsItsChildrensClosesFirst) {
    Ref<JournalForm> a = Open("A");
    Ref<JournalForm> b = Open("B", a.Get());
    Open("B", a.Get());  // listed once
    Open("A", a.Get());  // not its own child
    EXPECT_EQ(a->Children, (std::vector<std::string>{"B"}));
    journal.clear();
    Close("A");
    // The child's close starts first; with nothing to wait for it also ends first.
    EXPECT_EQ(journal, (std::vector<std::string>{"B:preclose", "B:close", "A:preclose", "A:close"}));
    EXPECT_TRUE(a->Children.empty());
    EXPECT_EQ(b->FormState, FormState::Closed);

    // A parent that is closed does not take children.
    Ref<JournalForm> c = Open("C", a.Get());
    EXPECT_TRUE(a->Children.empty());
    EXPECT_EQ(c->FormState, FormState::Opened);
}

TEST_F(FormTest, AnOpenDuringThePreCloseKeepsTheFormOpen) {
    Ref<JournalForm> a = Open("A");
    JournalForm::holdClose = true;
    // The close is started without waiting, as its pre-close stays pending until the test releases
    // it. One step takes the form to PreClosing.
    Task<> closing = loader_->Close("A");
    E().Step();
    EXPECT_EQ(a->FormState, FormState::PreClosing);
    Ref<JournalForm> reopened = Open("A");
    EXPECT_EQ(reopened, a);
    // The release must come after the second open. By then the form has been opened again, so when
    // the close resumes it has to give up without hiding or parking the form, and its task still
    // succeeds.
    a->releaseClose.TrySetResult();
    E().RunUntil([&] { return closing.IsDone(); }, 2);
    EXPECT_TRUE(closing.Succeeded());
    EXPECT_EQ(a->FormState, FormState::Opened);
    EXPECT_TRUE(a->gameObject().ActiveInHierarchy());
    EXPECT_EQ(loader_->GetForm("A"), a.Get());
}

TEST_F(FormTest, AFailedOpenFailsItsRequestAndTheQueueGoesOn) {
    // Three opens at once: a missing template, one without a form, then a good one.
    Task<Ref<UIForm>> missing = loader_->Open<UIForm>("Nope", UIGroup::Default);
    Task<Ref<UIForm>> bare = loader_->Open<UIForm>("Bare", UIGroup::Default);
    Task<Ref<JournalForm>> good = loader_->Open<JournalForm>("A", UIGroup::Top);
    // The first request is taken up at once and so no longer waits; the other two are queued
    // behind it.
    EXPECT_EQ(loader_->QueuedRequests(), 2u);
    // Requests run one after another in order, so once the last is done the two failed ones have
    // ended as well.
    E().RunUntil([&] { return good.IsDone(); }, 5);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_NE(missing.ErrorText().find("no form template 'Nope'"), std::string::npos) << missing.ErrorText();
    ASSERT_TRUE(bare.IsFaulted());
    EXPECT_NE(bare.ErrorText().find("formm obj not has a UIForm Compoent"), std::string::npos) << bare.ErrorText();
    EXPECT_EQ(loader_->PoolOf("Bare"), nullptr) << "the pool of a formless template is dropped";
    ASSERT_TRUE(good.Succeeded()) << log_.Dump();
    EXPECT_EQ(good.Result()->transform().Parent(), loader_->GetParentByGroup(UIGroup::Top));
    EXPECT_FALSE(loader_->IsProcessing());
    EXPECT_TRUE(log_.Contains("UIloader: open of 'Nope' failed")) << log_.Dump();
}

TEST_F(FormTest, DefaultFormSlidesInAndOutOfItsPlace) {
    E().GetAssets().AddTemplate("resources/Slide", Json::parse(R"({"name": "Slide", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
        {"type": "UIFormDefault", "frame": "@Frame"}],
      "children": [{"name": "Frame", "components": [
        {"type": "RectTransform", "anchoredPosition": [40, 0], "sizeDelta": [300, 200]}]}]})"));
    Task<Ref<UIFormDefault>> opening = loader_->Open<UIFormDefault>("Slide", UIGroup::Default);
    ASSERT_TRUE(E().RunUntil([&] { return opening.IsDone(); }, 2));
    Ref<UIFormDefault> form = opening.Result();
    ASSERT_TRUE(form);
    // The frame field holds the reference @Frame, which is resolved starting from the form itself.
    RectTransform& frame = *form->frame.Get(*form);
    EXPECT_EQ(form->defaultposition, (Vector3{40, 0, 0}));
    E().Step();
    // The slide starts at 40 minus the width of 300, so at x = -260. The limit of -210 leaves room
    // for the movement of the first frames.
    EXPECT_LT(frame.AnchoredPosition().x, 40 - 250) << "starts about one width to the left";
    EXPECT_LT(frame.transform().LocalScale().y, 0.6f);
    E().RunFor(0.3);
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(frame.transform().LocalScale().y, 1);

    Task<> closing = loader_->Close("Slide");
    // 0.1 s lies inside the slide-out, so the frame has moved off its place while the close is
    // still pending. At the end it rests at 40 - 300 = -260.
    E().RunFor(0.1);
    EXPECT_FALSE(closing.IsDone()) << "the close waits for the slide-out";
    EXPECT_LT(frame.AnchoredPosition().x, 40);
    ASSERT_TRUE(E().RunUntil([&] { return closing.IsDone(); }, 1));
    EXPECT_FLOAT_EQ(frame.AnchoredPosition().x, 40 - 300);
    EXPECT_EQ(form->FormState, FormState::Closed);
}

TEST_F(FormTest, DeveloperActionsOpenCloseAndDropTheTestForms) {
    RunFlags::SetDevelopmentBuild(true);  // offered in development builds only
    for (const char* name : {"UIFormTest", "UIFormTest1", "UIFormTest2"})
        E().GetAssets().AddTemplate(Str("resources/", name), FormTemplate(name, "UIFormDefault"));
    std::map<std::string, std::function<void()>> actions;
    TaskScope menu;
    // The listener is in place before the component exists, so that it catches the actions
    // announced when the component starts in the step below.
    Connection listed = DebugAction::AddActionEvent().AddListener(
        menu, [&](const std::string& n, std::function<void()> a) { actions[n] = std::move(a); });
    auto* test = GameObject::Create("test")->AddComponent<UISystemTest>();
    E().Step();
    ASSERT_EQ(actions.size(), 8u);

    actions["open0"]();
    E().RunFrames(5);
    ASSERT_TRUE(test->form) << log_.Dump();
    EXPECT_EQ(test->form.Get(), loader_->GetForm("UIFormTest"));
    // The other two forms open as children of the first, which must be open by now; this is what
    // later lets close0 close UIFormTest1 too.
    actions["open1"]();
    actions["open2"]();
    E().RunFrames(5);
    EXPECT_EQ(test->form->Children, (std::vector<std::string>{"UIFormTest1", "UIFormTest2"}));
    actions["close2"]();
    // Half a second leaves time for the slide-out that UIFormDefault plays before it is closed.
    E().RunFor(0.5);
    EXPECT_EQ(loader_->GetForm("UIFormTest2"), nullptr);
    actions["close0"]();
    E().RunFor(0.5);
    EXPECT_EQ(loader_->GetForm("UIFormTest"), nullptr);
    EXPECT_EQ(loader_->GetForm("UIFormTest1"), nullptr) << "closed with its parent";
    EXPECT_EQ(loader_->PoolOf("UIFormTest1")->RemainCount(), 1);
    // Destroys the parked copy of this one form; the pool of UIFormTest keeps its own until
    // deleteAllUnUse.
    actions["deleteform1"]();
    E().Step();
    EXPECT_EQ(loader_->PoolOf("UIFormTest1")->RemainCount(), 0);
    EXPECT_EQ(loader_->PoolOf("UIFormTest")->RemainCount(), 1);
    actions["deleteAllUnUse"]();
    E().Step();
    EXPECT_EQ(loader_->PoolOf("UIFormTest")->RemainCount(), 0);
    EXPECT_FALSE(test->form) << "the parked copy was destroyed";
    // The listener writes into the local map, so it is detached before the map goes out of scope.
    listed.Disconnect();
}

TEST_F(FormTest, AFormReadsItsTypedDataAndItsOwnCloseReachesTheLoader) {
    E().GetComponentRegistry().Add<CountForm>();
    E().GetAssets().AddTemplate("resources/Count", FormTemplate("Count", "CountForm"));
    struct Case {
        const char* what;
        std::any data;
        int seen;
        std::string line;  // the error line, or empty for none
    };
    // The double 2.5 is not converted to int: it counts as wrong data, and seen becomes 0, not 2.
    // Wrong and missing data each log one error, yet the open itself succeeds.
    const Case cases[] = {
        {"right type", 4, 4, ""},
        {"wrong type", 2.5, 0, "Count: open data is double, expected int"},
        {"none", {}, 0, "Count: opened without open data, expected int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared in each round, so that the error count belongs to this case alone.
        log_.Clear();
        Task<Ref<CountForm>> t = loader_->Open<CountForm>("Count", UIGroup::Default, c.data);
        ASSERT_TRUE(E().RunUntil([&] { return t.IsDone(); }, 5));
        ASSERT_TRUE(t.Succeeded()) << t.ErrorText();
        Ref<CountForm> form = t.Result();
        ASSERT_TRUE(form);
        // The parked copy may come back with seen still at 4 from the first case, so the 0
        // expected later has to be written by the new OnOpen.
        EXPECT_EQ(form->seen, c.seen);
        if (c.line.empty()) {
            EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
        } else {
            EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
            EXPECT_TRUE(log_.Has(c.line)) << log_.Dump();
        }
        form->Close();  // through its close event, which the loader listens to
        // The close goes on over later frames; waiting for Closed makes sure that the next case
        // opens the form anew and not in the middle of its close.
        ASSERT_TRUE(E().RunUntil([&] { return form->FormState == FormState::Closed; }, 5)) << log_.Dump();
        EXPECT_EQ(loader_->GetForm("Count"), nullptr);
    }
}

}  // namespace
