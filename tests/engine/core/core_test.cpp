/*
 * Drives a test engine frame by frame and checks when objects, behaviours, scenes, time and
 * services change state. Behaviours under test push "object:Callback" strings through g_events,
 * and tests compare the whole vector, so a missing, extra or reordered callback fails. CoreTest
 * owns that vector and attaches it for the length of one test. The usual course is to build
 * objects, clear the events of the setup, make one change, step the engine and compare.
 * FixedStepTest builds an Engine of its own for each case, and the plain TESTs need no engine at
 * all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Services.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Null except while a CoreTest runs. FixedStepTest also creates Probes, with no vector attached,
// which is why Probe checks the pointer before it writes.
std::vector<std::string>* g_events = nullptr;

// Records every callback as "name:Callback".
class Probe : public Behaviour {
public:
    // The tag tells apart two probes on one object: on object "a" with tag "2" the awake event
    // reads "a2:Awake".
    explicit Probe(std::string tag = "") : tag_(std::move(tag)) {}
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void FixedUpdate() override {
        // Counted whether or not recordFrames is set, so tests can count steps without filling the
        // event list.
        ++fixedSteps;
        if (recordFrames) Rec("FixedUpdate");
    }
    void Update() override {
        ++updates;
        if (recordFrames) Rec("Update");
        // Runs after the count, so a probe that destroys or disables others from here has already
        // counted its own update.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (recordFrames) Rec("LateUpdate");
    }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override {
        Rec("OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }

    int fixedSteps = 0;
    int updates = 0;
    // Off by default: a test can then step the engine and still compare a short list of lifecycle
    // events.
    bool recordFrames = false;
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

private:
    void Rec(const char* what) {
        if (g_events) g_events->push_back(Name() + tag_ + ":" + what);
    }
    std::string tag_;
};

class CoreTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_events = &events;
    }
    // The base teardown comes first, while the vector is still attached, so any callback it sets
    // off has a live place to write. The pointer is cleared before the fixture, and the vector
    // with it, is destroyed.
    void TearDown() override {
        EngineTest::TearDown();
        g_events = nullptr;
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(CoreTest, AddComponentOnActiveObjectAwakesAndEnablesAtOnceThenStartsBeforeFirstUpdate) {
    GameObject* a = GameObject::Create("a");
    Probe* p = a->AddComponent<Probe>();
    EXPECT_EQ(events, (Events{"a:Awake", "a:OnEnable"})) << "awake and enable run inside AddComponent";
    p->recordFrames = true;
    // Gives the single Step below exactly one FixedUpdate, which the expected list depends on.
    E().GetTime().fixedDeltaTime = 1.0f / 60.0f;
    E().Step();
    // Start is put off until the step, then runs ahead of FixedUpdate as well as Update.
    EXPECT_EQ(events, (Events{"a:Awake", "a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivationAndChildrenFollowParent) {
    GameObject* root = GameObject::Create("root");
    // Switched off before any component is added; on an active object AddComponent would wake the
    // probe at once.
    root->SetActive(false);
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    root->AddComponent<Probe>();
    child->AddComponent<Probe>();
    EXPECT_TRUE(events.empty()) << "nothing wakes while the parent is inactive";
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays on. It is inactive through its parent alone, so activating the
    // root is enough to wake it.
    EXPECT_TRUE(child->ActiveSelf());

    root->SetActive(true);
    // Parent before child, and each object finishes both Awake and OnEnable before the next one
    // begins.
    EXPECT_EQ(events, (Events{"root:Awake", "root:OnEnable", "child:Awake", "child:OnEnable"}));
    events.clear();
    root->SetActive(false);
    EXPECT_EQ(events, (Events{"root:OnDisable", "child:OnDisable"}));
    events.clear();
    root->SetActive(true);
    EXPECT_EQ(events, (Events{"root:OnEnable", "child:OnEnable"})) << "awake runs once";
}

TEST_F(CoreTest, InstantiateAwakesTheWholeTreeAfterItIsBuilt) {
    struct Copyable : Probe {
        // Returns a default-built object rather than a copy of the fields, so sawChild starts
        // false in the clone and can become true only through the clone's own Awake.
        std::unique_ptr<Component> Clone() const override { return std::make_unique<Copyable>(); }
        void Awake() override {
            Probe::Awake();
            // The child must already exist when the parent wakes.
            sawChild = gameObject().Find("kid") != nullptr;
        }
        bool sawChild = false;
    };
    GameObject* tmpl = GameObject::Create("tmpl");
    // Kept inactive while it is built, so the template's Awake also runs with "kid" in place.
    tmpl->SetActive(false);
    tmpl->AddComponent<Copyable>();
    GameObject::Create("kid", &tmpl->GetTransform())->AddComponent<Copyable>();
    tmpl->SetActive(true);  // template wakes: 4 events
    events.clear();

    GameObject* copy = Instantiate(*tmpl);
    // The copies keep the names of their originals, so these four events come from the new tree
    // although they read "tmpl" and "kid".
    EXPECT_EQ(events, (Events{"tmpl:Awake", "tmpl:OnEnable", "kid:Awake", "kid:OnEnable"}));
    EXPECT_TRUE(copy->GetComponent<Copyable>()->sawChild);
    EXPECT_NE(copy, tmpl);
}

TEST_F(CoreTest, DestroyEmptiesRefsAtOnceAndReleasesAtEndOfFrame) {
    GameObject* a = GameObject::Create("a");
    Probe* pa = a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("b");
    Probe* pb = b->AddComponent<Probe>();
    Ref<GameObject> refA(a);
    Ref<Probe> refPa(pa);
    // Gets Awake, OnEnable and Start out of the way, so that what follows records teardown alone.
    E().Step();
    events.clear();

    bool sawEmptyRef = false;
    int bUpdatesAfterDestroy = 0;
    // a destroys b during a's Update; b must not update later in the same frame.
    pa->onUpdate = [&] {
        Destroy(b);
        // Builds a new Ref from the raw pointer. This works because b's memory stays until the end
        // of the frame; the Ref tests empty because b is already marked as destroyed.
        sawEmptyRef = !Ref<GameObject>(b);
    };
    // b was enabled after a, so its Update would come later in the same walk. The counter stays 0
    // only if Destroy takes effect in the middle of the walk.
    pb->onUpdate = [&] { ++bUpdatesAfterDestroy; };
    E().Step();
    EXPECT_TRUE(sawEmptyRef) << "a destroyed object's ref tests empty in the same frame";
    EXPECT_EQ(bUpdatesAfterDestroy, 0) << "no callback after Destroy, even later in the same frame";
    EXPECT_EQ(events, (Events{"b:OnDisable", "b:OnDestroy"})) << "teardown runs at the end of the frame";
    EXPECT_TRUE(refA) << "other objects untouched";

    // The callback still holds the pointer b, whose object was released by the last Step, so it
    // must not run again.
    pa->onUpdate = nullptr;
    Destroy(a);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refPa) << "components die with their object";
    // One entry for the object: its component is not queued separately, and b has left the queue
    // already.
    EXPECT_EQ(W().PendingDestroyCount(), 1u);
    E().Step();
    EXPECT_EQ(W().PendingDestroyCount(), 0u);
}

TEST_F(CoreTest, DestroyInsideOnDestroyAndParentAfterChildAreSafe) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    GameObject* other = GameObject::Create("other");
    other->AddComponent<Probe>();
    Probe* pc = child->AddComponent<Probe>();
    Ref<GameObject> otherRef(other);
    // Queues another object while the flush is running. The single Step below has to release that
    // one too, so the flush must take in entries added during its own pass.
    pc->onDestroy = [&] { Destroy(otherRef.Get()); };
    // The child is queued ahead of its parent, so by the time the parent is released the child is
    // gone from its list. The counts below show one OnDestroy despite three Destroy calls.
    Destroy(child);
    Destroy(parent);
    Destroy(child);  // twice is harmless
    E().Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(std::count(events.begin(), events.end(), "child:OnDestroy"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "other:OnDestroy"), 1);
    EXPECT_TRUE(W().ActiveScene().Roots().empty());
}

TEST_F(CoreTest, ObjectMovedUnderAParentDestroyedThisFrameDiesWithIt) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* mover = GameObject::Create("mover");
    mover->AddComponent<Probe>();
    GameObject::Create("kid", &mover->GetTransform())->AddComponent<Probe>();
    Ref<GameObject> moverRef(mover);
    // Both behaviours wake and start here. Having woken, they are owed OnDisable and OnDestroy
    // later.
    E().Step();
    ASSERT_EQ(W().EnabledBehaviourCount(), 2u);
    events.clear();

    Destroy(parent);
    // The parent is already marked as destroyed but still in memory, so it can take children.
    // Moving under it marks the mover and its kid at once, with no Destroy call for either.
    mover->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_FALSE(moverRef) << "the moved subtree dies with its new parent, as one created there does";
    EXPECT_EQ(W().EnabledBehaviourCount(), 0u) << "its behaviours leave the update list at once";
    E().RunFrames(3);  // the world's walk must not reach the freed behaviours
    // Teardown goes object by object, parent first, with OnDisable and OnDestroy paired. Three
    // frames add nothing more, so each pair came once.
    EXPECT_EQ(events, (Events{"mover:OnDisable", "mover:OnDestroy", "kid:OnDisable", "kid:OnDestroy"}));
    EXPECT_TRUE(W().ActiveScene().Roots().empty());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(CoreTest, ObjectsQueuedAfterTheirParentAreReleasedOnceWithIt) {
    // Each of these is queued after an ancestor already in the queue; the ancestor's release
    // takes them with it, so the flush must not reach them again.
    GameObject* parent = GameObject::Create("parent");
    Probe* watcher = GameObject::Create("watcher")->AddComponent<Probe>();
    Destroy(parent);
    // Creating under a destroyed parent is allowed until the frame ends, but the new object is
    // dead from the start: its probe never wakes and so gets no OnDisable or OnDestroy.
    GameObject* late = GameObject::Create("late", &parent->GetTransform());
    late->AddComponent<Probe>();
    GameObject::Create("later", &late->GetTransform());
    // One made while the flush runs, under an object released later in the same pass.
    GameObject* doomed = GameObject::Create("doomed");
    watcher->onDestroy = [doomed] { GameObject::Create("orphan", &doomed->GetTransform())->AddComponent<Probe>(); };
    // The watcher must be queued before doomed: its OnDestroy creates a child under doomed, which
    // has to be still in memory at that moment.
    Destroy(&watcher->gameObject());
    Destroy(doomed);
    events.clear();
    // The second frame would show an entry left in the queue by the first.
    E().RunFrames(2);
    EXPECT_EQ(events, (Events{"watcher:OnDisable", "watcher:OnDestroy"})) << "what never woke hears nothing";
    EXPECT_TRUE(W().ActiveScene().Roots().empty());
    EXPECT_EQ(W().PendingDestroyCount(), 0u);
}

// Records the release of its object.
class Farewell : public Component {
public:
    // Writes from the destructor, so the event marks the actual release and not a callback. The
    // name belongs to the owning object, which must therefore still be readable while its
    // components are destroyed.
    ~Farewell() override {
        if (g_events) g_events->push_back("~" + Name());
    }
};

TEST_F(CoreTest, ObjectsDestroyedTogetherLeaveAtOnceAndTheRestKeepTheirOrder) {
    GameObject* parent = GameObject::Create("parent");
    std::vector<GameObject*> roots, kids;
    for (int i = 0; i < 6; ++i) roots.push_back(GameObject::Create(Str("r", i)));
    for (int i = 0; i < 6; ++i) kids.push_back(GameObject::Create(Str("k", i), &parent->GetTransform()));
    for (GameObject* g : roots) g->AddComponent<Farewell>();
    events.clear();
    // The order is neither rising nor falling, so release in queue order can be told from release
    // in list order. Kids and roots alternate, which makes one flush remove entries from two lists
    // at once.
    for (int i : {5, 1, 3}) {
        Destroy(kids[static_cast<size_t>(i)]);
        Destroy(roots[static_cast<size_t>(i)]);
    }
    E().Step();
    auto names = [](const std::vector<std::unique_ptr<GameObject>>& list) {
        std::vector<std::string> out;
        for (auto& g : list) out.push_back(g->Name());
        return out;
    };
    EXPECT_EQ(names(W().ActiveScene().Roots()), (Events{"parent", "r0", "r2", "r4"}));
    EXPECT_EQ(names(parent->Children()), (Events{"k0", "k2", "k4"}));
    // k4 began at index 4; with k1 and k3 gone from before it, its index is 2, so sibling indices
    // follow the removal.
    EXPECT_EQ(kids[4]->GetTransform().GetSiblingIndex(), 2);
    EXPECT_EQ(events, (Events{"~r5", "~r1", "~r3"})) << "released in the order they were destroyed";

    // One that a later object's last callback moves elsewhere still leaves with the rest.
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* moved = GameObject::Create("moved");
    moved->AddComponent<Farewell>();
    Probe* mover = GameObject::Create("mover")->AddComponent<Probe>();
    // moved is queued first, and mover's OnDestroy then gives it a new parent while both are due
    // for release. It must leave keeper's list, not the root list it was in when it was destroyed.
    mover->onDestroy = [&] { moved->GetTransform().SetParent(&keeper->GetTransform()); };
    events.clear();
    Destroy(moved);
    Destroy(&mover->gameObject());
    E().Step();
    EXPECT_TRUE(keeper->Children().empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "~moved"), 1) << "released once";
    EXPECT_EQ(names(W().ActiveScene().Roots()), (Events{"parent", "r0", "r2", "r4", "keeper"}));
}

TEST_F(CoreTest, DisabledBehaviourGetsNoUpdatesAndDestroyedComponentGoesAlone) {
    GameObject* a = GameObject::Create("a");
    Probe* p = a->AddComponent<Probe>();
    Probe* q = a->AddComponent<Probe>("2");
    E().Step();
    p->SetEnabled(false);
    // The count is frozen for the three disabled frames, then grows by one in the first enabled
    // frame: missed updates are not made up.
    int n = p->updates;
    E().RunFrames(3);
    EXPECT_EQ(p->updates, n);
    p->SetEnabled(true);
    E().Step();
    EXPECT_EQ(p->updates, n + 1);

    // Destroys one component and not its object, so p and the object live on. The size is checked
    // after the Step, when q has been released.
    Destroy(q);
    EXPECT_EQ(a->GetComponent<Probe>(), p);
    E().Step();
    EXPECT_EQ(a->GetComponents<Probe>().size(), 1u);
}

namespace {
// Behaviours overriding some of the frame callbacks, directly or through a base class.
class Recorder : public Behaviour {
protected:
    // Needs g_events to be set, which CoreTest does before the body of each of its tests.
    void Rec(const char* what) { g_events->push_back(Name() + ":" + what); }
};
class LateOnly : public Recorder {
public:
    void LateUpdate() override { Rec("LateUpdate"); }
};
// Overrides nothing itself, so the engine has to notice the LateUpdate that comes from the base
// class.
class InheritsLate : public LateOnly {};
class LateAndFixed : public LateOnly {
public:
    void FixedUpdate() override { Rec("FixedUpdate"); }
};
class UpdateOnly : public Recorder {
public:
    void Update() override { Rec("Update"); }
};
// Overrides no callback, yet must still be counted among the enabled behaviours.
class Silent : public Behaviour {};
}  // namespace

TEST_F(CoreTest, FrameCallbacksReachTheBehavioursThatOverrideThemInEnableOrder) {
    E().GetTime().fixedDeltaTime = 1.0f / 60.0f;
    GameObject::Create("silent")->AddComponent<Silent>();
    GameObject::Create("late")->AddComponent<LateOnly>();
    GameObject::Create("update")->AddComponent<UpdateOnly>();
    GameObject::Create("inherits")->AddComponent<InheritsLate>();
    GameObject* both = GameObject::Create("both");
    both->AddComponent<LateAndFixed>();
    E().Step();
    // Grouped by callback first and by enable order within each group: "both" was made last but
    // leads, because FixedUpdate runs before the other two.
    EXPECT_EQ(events, (Events{"both:FixedUpdate", "update:Update", "late:LateUpdate", "inherits:LateUpdate",
                              "both:LateUpdate"}));

    // Disabled and enabled again: the behaviour goes to the back of each of its lists.
    events.clear();
    // Toggled before late2 exists, so "both" rejoins behind "inherits" and late2 comes after it.
    both->GetComponent<LateAndFixed>()->SetEnabled(false);
    both->GetComponent<LateAndFixed>()->SetEnabled(true);
    GameObject::Create("late2")->AddComponent<LateOnly>();  // starts before its first callback
    E().Step();
    EXPECT_EQ(events, (Events{"both:FixedUpdate", "update:Update", "late:LateUpdate", "inherits:LateUpdate",
                              "both:LateUpdate", "late2:LateUpdate"}));
    // Six: silent, late, update, inherits, both and late2.
    EXPECT_EQ(W().EnabledBehaviourCount(), 6u) << "a behaviour without frame callbacks still counts as enabled";
}

TEST_F(CoreTest, TransformHierarchyPathsSiblingsAndWorldPosition) {
    GameObject* root = GameObject::Create("View");
    GameObject* pad = GameObject::Create("Pad", &root->GetTransform());
    GameObject* left = GameObject::Create("button_Left", &pad->GetTransform());
    GameObject* right = GameObject::Create("button_Right", &pad->GetTransform());
    EXPECT_EQ(root->Find("Pad/button_Left"), left);
    EXPECT_EQ(root->GetTransform().Find("Pad/missing"), nullptr);
    right->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(right->GetTransform().GetSiblingIndex(), 0);
    EXPECT_EQ(left->GetTransform().GetSiblingIndex(), 1);

    root->GetTransform().SetLocalPosition({10, 0, 0});
    root->GetTransform().SetLocalScale({2, 2, 2});
    pad->GetTransform().SetLocalPosition({1, 1, 0});
    // The parent's scale applies to the local offset before its position is added: x = 10 + 2 * 1
    // = 12 and y = 0 + 2 * 1 = 2.
    Vector3 w = pad->GetTransform().Position();
    EXPECT_FLOAT_EQ(w.x, 12);
    EXPECT_FLOAT_EQ(w.y, 2);
    // Reparent keeping the world position.
    pad->GetTransform().SetParent(nullptr);
    EXPECT_FLOAT_EQ(pad->GetTransform().LocalPosition().x, 12);
    EXPECT_FLOAT_EQ(pad->GetTransform().LocalScale().x, 2);
    // A cycle is refused.
    root->GetTransform().SetParent(&left->GetTransform());
    root->GetTransform().SetParent(&pad->GetTransform());
    pad->GetTransform().SetParent(&root->GetTransform());
    EXPECT_EQ(root->GetTransform().Parent(), &pad->GetTransform());
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
}

TEST_F(CoreTest, FindComponentsInChildrenAndScenes) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", &root->GetTransform());
    hidden->SetActive(false);
    hidden->AddComponent<Probe>();
    // Lookups pass over inactive objects unless the argument true is given. The world-wide search
    // follows the same rule, and activating the object makes it visible to the plain form.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(W().FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(W().FindObjectOfType<Probe>(true), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(W().FindObjectOfType<Probe>(), hidden->GetComponent<Probe>());
    EXPECT_EQ(GameObject::FindByName("hidden"), hidden);
}

// Lookups by type after misses on the same classes: an interface reached sideways, a subclass
// found as its base, and classes that are not there.
class Handler {
public:
    // Not a component type, so GetComponent<Handler> can succeed only by a cast across from the
    // component to its other base.
    virtual ~Handler() = default;
    virtual int Handle() const = 0;
};
class Handled : public Behaviour, public Handler {
public:
    int Handle() const override { return 7; }
};
class SubProbe : public Probe {};

TEST_F(CoreTest, ComponentLookupsByTypeAnswerAlikeAfterMisses) {
    GameObject* a = GameObject::Create("a");
    auto* probe = a->AddComponent<Probe>();
    GameObject* b = GameObject::Create("b");
    auto* handled = b->AddComponent<Handled>();
    auto* sub = b->AddComponent<SubProbe>();
    // The rounds repeat misses on a and hits on b for the same types, so a result remembered for
    // one object or class must not leak into the answer for another.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a->GetComponent<Handler>(), nullptr) << round;
        EXPECT_EQ(a->GetComponent<Handled>(), nullptr) << round;
        EXPECT_EQ(a->GetComponent<SubProbe>(), nullptr) << round;
        EXPECT_EQ(a->GetComponent<Probe>(), probe) << round;
        Handler* h = b->GetComponent<Handler>();
        // Handler is the second base of Handled and has its own place inside the object, so the
        // expected pointer has to be converted before the two are compared.
        ASSERT_EQ(h, static_cast<Handler*>(handled)) << round;
        EXPECT_EQ(h->Handle(), 7);
        EXPECT_EQ(b->GetComponent<Probe>(), sub) << round;
        EXPECT_EQ(b->GetComponent<SubProbe>(), sub) << round;
        EXPECT_EQ(b->GetComponents<Behaviour>().size(), 2u) << round;
    }
    Destroy(sub);
    // Holds with no Step in between: this same lookup found sub three times, and Destroy alone
    // must end that.
    EXPECT_EQ(b->GetComponent<Probe>(), nullptr) << "a destroyed component is not found";
}

struct FixedCase {
    double frameDelta;
    float timeScale;
    int frames;
    int expectedSteps;
};

// Does not build on the engine fixture, because the frame length is fixed when the Engine is
// constructed and differs by case.
class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedStepTest, StepsFromTheAccumulator) {
    const FixedCase c = GetParam();
    Log::SetConsoleEnabled(false);
    Engine e(test::TestConfig(c.frameDelta));
    e.GetTime().fixedDeltaTime = 0.02f;
    Time::SetTimeScale(c.timeScale);
    Probe* p = GameObject::Create("p")->AddComponent<Probe>();
    e.RunFrames(c.frames);
    // EXPECT does not leave the function on failure, so the console log is switched on again below
    // either way.
    EXPECT_EQ(p->fixedSteps, c.expectedSteps)
        << "frame " << c.frameDelta << " s, scale " << c.timeScale << ", " << c.frames << " frames";
    Log::SetConsoleEnabled(true);
}

// Steps come from time saved up across frames. With 0.07 s frames and a 0.02 s step, the first
// frame gives 3 steps and keeps 0.01 s; the second has 0.08 s and gives 4, so 7 in all. At scale 2
// a 0.02 s frame counts as 0.04 s and gives 2 steps. A frame of 1 s would need 50 steps but is
// held to 8.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(FixedCase{0.005, 1, 4, 1},    // one step every fourth frame
                                           FixedCase{0.005, 1, 40, 10},  //
                                           FixedCase{0.02, 1, 10, 10},   // one per frame
                                           FixedCase{0.07, 1, 1, 3},     // 3.5 per frame on average
                                           FixedCase{0.07, 1, 2, 7},     //
                                           FixedCase{0.07, 1, 20, 70},   //
                                           FixedCase{0.02, 0, 50, 0},    // paused: none
                                           FixedCase{0.02, 2, 10, 20},   // double speed
                                           FixedCase{1.0, 1, 1, 8}),     // capped per frame
                         [](const ::testing::TestParamInfo<FixedCase>& i) {
                             // Test names must be unique and made of letters, digits and
                             // underscores, so numbers are cut to integers: the second 0.07 s case
                             // becomes "frame70ms_scale1_frames2". Two cases that differ only by a
                             // fraction of the time scale would get the same name.
                             return "frame" + std::to_string(static_cast<int>(i.param.frameDelta * 1000)) + "ms_scale" +
                                    std::to_string(static_cast<int>(i.param.timeScale)) + "_frames" +
                                    std::to_string(i.param.frames);
                         });

TEST_F(CoreTest, ZeroFixedStepNeverSpinsAndTimeScaleZeroHoldsScaledTime) {
    Probe* p = GameObject::Create("p")->AddComponent<Probe>();
    // A step of zero never uses up the saved time, so a plain catch-up loop would not end. The
    // engine must take no fixed steps at all while ordinary updates go on.
    Time::SetFixedDeltaTime(0);
    E().RunFrames(10);
    EXPECT_EQ(p->fixedSteps, 0);
    EXPECT_EQ(p->updates, 10) << "updates go on";
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(0);
    // Read after the scale is set to 0, so scaled time must equal it exactly ten frames later
    // while unscaled time moves past it.
    double t = Time::TimeSinceStart();
    E().RunFrames(10);
    EXPECT_EQ(Time::TimeSinceStart(), t);
    EXPECT_GT(Time::UnscaledTime(), t);
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_GT(Time::UnscaledDeltaTime(), 0.f);
}

TEST_F(CoreTest, SingleSceneLoadKeepsKeptAliveObjectsAndDestroysTheRest) {
    // The function is the scene's content: it runs when the scene is loaded, not here, and what it
    // creates belongs to that scene.
    W().RegisterScene("Lobby", [] { GameObject::Create("lobbyThing")->AddComponent<Probe>(); });
    W().RegisterScene("Sea", [] { GameObject::Create("seaThing"); });
    ASSERT_TRUE(W().LoadScene("Lobby"));
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Probe>();
    DontDestroyOnLoad(keeper);
    Ref<GameObject> lobbyThing(GameObject::FindByName("lobbyThing"));
    ASSERT_TRUE(lobbyThing);

    auto op = W().LoadSceneAsync("Sea", LoadSceneMode::Single, 3);
    // Starts below zero so that a progress of 0 passes the first check. The load stays open
    // through three steps and completes in a fourth.
    float lastProgress = -1;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(op->isDone);
        EXPECT_GT(op->progress, lastProgress);
        lastProgress = op->progress;
        E().Step();
    }
    E().Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->task.Result());
    EXPECT_FALSE(lobbyThing) << "single mode replaces every object not kept alive";
    EXPECT_NE(GameObject::FindByName("keeper"), nullptr);
    EXPECT_NE(GameObject::FindByName("seaThing"), nullptr);
    EXPECT_EQ(W().ActiveScene().Name(), "Sea");

    ASSERT_TRUE(W().LoadScene("Lobby", LoadSceneMode::Additive));
    EXPECT_NE(GameObject::FindByName("seaThing"), nullptr) << "additive keeps what is there";
    // The name is looked up before anything is destroyed, so the objects of the current scenes
    // survive the failure.
    EXPECT_FALSE(W().LoadScene("Nowhere"));
    EXPECT_TRUE(log_.Contains("scene 'Nowhere' is not known"));
    EXPECT_NE(GameObject::FindByName("seaThing"), nullptr) << "a failed single load keeps the old scene";
}

TEST_F(CoreTest, ApplicationEventsReachActiveBehaviours) {
    GameObject::Create("a")->AddComponent<Probe>();
    GameObject* off = GameObject::Create("off");
    off->AddComponent<Probe>();
    // Happens before the clear, so its OnDisable is not in the compared list.
    off->SetActive(false);
    E().Step();
    events.clear();
    // Both calls reach the behaviours directly; no Step is needed before the events are compared.
    E().SetPaused(true);
    E().SetPaused(false);
    EXPECT_EQ(events, (Events{"a:Pause", "a:Resume"}));
}

TEST_F(CoreTest, RandomAndWallClockReplayExactly) {
    // Equal seeds must give equal sequences, provided both sources get the same calls in the same
    // order. Integer ranges leave out the upper bound, while float ranges may return it.
    RandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10) << "upper bound is exclusive";
        float f = a.Range(1.f, 2.f);
        EXPECT_EQ(f, b.Range(1.f, 2.f));
        EXPECT_GE(f, 1.f);
        EXPECT_LE(f, 2.f);
    }
    // An empty integer range returns its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    DateTime start = E().GetWallClock().UtcNow();
    EXPECT_EQ(start.ToString(), "2026-12-30 04:00:00");
    EXPECT_EQ(E().GetWallClock().Now().Hour(), 12) << "local time applies the zone offset";
    E().RunFor(2.0);
    EXPECT_NEAR((E().GetWallClock().UtcNow() - start).TotalSeconds(), 2.0, 0.02);
}

TEST(DateTimeTest, CalendarArithmetic) {
    DateTime d(2024, 2, 29, 23, 59, 59);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    // One second carries through seconds, minutes, hours, the leap day and the month.
    EXPECT_EQ(d.AddSeconds(1).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2026, 12, 30).DayOfWeek(), 3) << "a Wednesday";
    EXPECT_EQ(DateTime::Parse("2026-12-30T04:46:05Z")->ToString(), "2026-12-30 04:46:05");
    EXPECT_FALSE(DateTime::Parse("yesterday"));
    // Month 13 is refused, not carried into the next year.
    EXPECT_FALSE(DateTime::Parse("2026-13-01"));
}

// A walk over many behaviours, some switched off by an earlier one's Update: the holes they
// leave are skipped (and the walk's look ahead over them is harmless), the others all run.
TEST_F(CoreTest, BehavioursSwitchedOffMidWalkAreSkippedAndTheRestRun) {
    std::vector<Probe*> probes;
    for (int i = 0; i < 120; ++i) probes.push_back(GameObject::Create("p")->AddComponent<Probe>());
    E().Step();  // all started
    for (Probe* p : probes) p->updates = 0;
    // The first probe is the first to update, so it turns off the 60 odd-numbered ones while the
    // walk still has them ahead.
    probes[0]->onUpdate = [&] {
        for (size_t i = 1; i < probes.size(); i += 2) probes[i]->SetEnabled(false);
    };
    E().Step();
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->updates, i % 2 ? 0 : 1) << i;
    probes[0]->onUpdate = nullptr;
    E().Step();
    // Even ones reach 2 and odd ones stay at 0: the gaps cost no survivor its turn in the next
    // frame either.
    for (size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->updates, i % 2 ? 0 : 2) << i;
}

// Lookups remember their last answer: it must follow services coming and going, and never
// cross from one registry to another.
TEST(ServiceRegistryTest, LookupsFollowAddsClearsAndRegistries) {
    struct Counter {
        int value = 0;
    };
    auto a = std::make_unique<ServiceRegistry>();
    EXPECT_EQ(a->Find<Counter>(), nullptr);
    Counter& first = a->GetOrCreate<Counter>();
    first.value = 1;
    EXPECT_EQ(a->Find<Counter>(), &first);
    ServiceRegistry b;
    EXPECT_EQ(b.Find<Counter>(), nullptr) << "another registry has none";
    // The miss on b in between must not replace or spoil the answer for a.
    EXPECT_EQ(a->Find<Counter>(), &first);
    a->Clear();
    EXPECT_EQ(a->Find<Counter>(), nullptr);
    EXPECT_EQ(a->GetOrCreate<Counter>().value, 0) << "a fresh one after the clear";
    a.reset();
    // If it takes the old address, a last answer matched by registry address alone would return
    // the Counter that was destroyed with `a`.
    auto c = std::make_unique<ServiceRegistry>();  // may sit where `a` was
    EXPECT_EQ(c->Find<Counter>(), nullptr);
}

}  // namespace
