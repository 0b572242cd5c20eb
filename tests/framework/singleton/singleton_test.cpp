#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/GlobalData.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/singleton/MonoSingleton.h"
#include "framework/singleton/Singleton.h"
#include "framework/singleton/WikiSingleton.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace singleton_test {

class Counter : public Common::Singleton::Singleton<Counter> {
public:
    int value = 0;
};

class Service : public Common::Singleton::MonoSingleton<Service> {
public:
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
};

// Asks for its own singleton while it is being created.
class Nested : public Common::Singleton::MonoSingleton<Nested> {
public:
    Nested* seenFromInit = nullptr;

protected:
    void OnInit() override { seenFromInit = Instance(); }
};

class Light : public WikiSingleton<Light> {};

// What the destructors below saw, in the order they ran.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

template <int N>
class Recorded : public Common::Singleton::Singleton<Recorded<N>> {
public:
    int value = 0;
    ~Recorded() override {
        std::string name = "R";
        name += std::to_string(N);
        Trail().push_back(name);
    }
};

// Made through Recorded<1>, so Recorded<1> is older and still there when this one goes.
class Dependent : public Common::Singleton::Singleton<Dependent> {
public:
    Dependent() { Recorded<1>::Instance(); }
    ~Dependent() override {
        std::string seen = "Dependent saw ";
        seen += std::to_string(Recorded<1>::Instance().value);
        Trail().push_back(seen);
    }
};

class Goes : public Behaviour {
public:
    void OnDestroy() override { Trail().push_back("object saw " + std::to_string(Recorded<1>::Instance().value)); }
};

// Asks for singletons while the run's objects are torn down.
class AsksWhenDestroyed : public Behaviour {
public:
    static inline bool asked = false;
    static inline bool answered = false;
    void OnDestroy() override {
        asked = true;
        answered = Service::Instance() != nullptr || Light::Instance() != nullptr;
    }
};

const char* kQuitWarning =
    "[MonoSingleton] Instance 'singleton_test::Service' already destroyed on application quit. Won't create again - "
    "returning null.";
const char* kDuplicateError =
    "[MonoSingleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

class SingletonTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        W().RegisterScene("Other", [] { GameObject::Create("Scenery"); });
    }
    // A component placed in the active scene, the way a scene file would carry it.
    static Service* Place(const std::string& name) { return GameObject::Create(name)->AddComponent<Service>(); }
    int CountServices() { return static_cast<int>(W().FindObjectsOfType<Service>(true).size()); }
    void NewEngine() {
        engine_.reset();
        engine_ = std::make_unique<Engine>(test::TestConfig());
        RegisterGame(E());
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndAnewForEachRun) {
    Counter& first = Counter::Instance();
    first.value = 7;
    EXPECT_EQ(&Counter::GetInstance(), &first);
    EXPECT_EQ(Counter::Instance().value, 7);

    NewEngine();
    EXPECT_EQ(Counter::Instance().value, 0) << "a new engine is a new run with a fresh instance";
}

TEST_F(SingletonTest, ServicesGoWithTheRunAfterItsObjectsNewestFirst) {
    Trail().clear();
    Dependent::Instance();  // makes Recorded<1> first
    Recorded<3>::Instance();
    Recorded<2>::Instance();
    Recorded<1>::Instance().value = 7;
    GameObject::Create("Goes")->AddComponent<Goes>();
    E().Step();

    engine_.reset();
    EXPECT_EQ(Trail(), (std::vector<std::string>{"object saw 7", "R2", "R3", "Dependent saw 7", "R1"}))
        << "objects first, then the services in reverse order of creation, each seeing the older ones";
}

TEST_F(SingletonTest, ANewEngineStartsEveryPerRunObjectAfresh) {
    Service* first = Service::Instance();
    ASSERT_NE(first, nullptr);
    Light::Instance();
    GameObject::Create("Pools")->AddComponent<Common::Pool::ObjectPoolCompoent>();
    ASSERT_NE(Common::Pool::ObjectPoolCompoent::Instance(), nullptr);
    const bool builtDevelopment = RunFlags::IsDevelopmentBuild();
    RunFlags::SetDevelopmentBuild(true);  // the developer action below is offered in every build
    int heard = 0;
    TaskScope listener;
    Connection heardActions =
        DebugAction::AddActionEvent().AddListener(listener, [&](const std::string&, std::function<void()>) { ++heard; });
    DebugAction::AddAction("first run", [] {});
    ASSERT_EQ(heard, 1);
    SoundManager::SoundConfig();
    ASSERT_FALSE(SoundManager::Clips().empty());
    RunFlags::Instance().isNewPlay = true;
    RunFlags::Instance().iOS = DeviceInfo::DeviceType::IPAD;
    RunFlags::SetDevelopmentBuild(!builtDevelopment);
    E().Quit();
    ASSERT_EQ(Service::Instance(), nullptr) << "the first run is quitting";

    NewEngine();
    log_.Clear();
    EXPECT_EQ(Common::Pool::ObjectPoolCompoent::Instance(), nullptr) << "no pool component woke in this run";
    DebugAction::AddAction("second run", [] {});
    EXPECT_EQ(heard, 1) << "the first run's subscriber went with it";
    EXPECT_TRUE(SoundManager::Clips().empty());
    EXPECT_EQ(GlobalData::fSM_Main(), nullptr);
    EXPECT_TRUE(GlobalData::AntiAddiction_AI().empty());
    EXPECT_FALSE(RunFlags::Instance().isNewPlay);
    EXPECT_EQ(RunFlags::Instance().iOS, DeviceInfo::DeviceType::IPHONE);
    EXPECT_EQ(RunFlags::IsDevelopmentBuild(), builtDevelopment) << "the override went with its run";

    Service* again = Service::Instance();
    ASSERT_NE(again, nullptr) << "no quit flag carried over";
    EXPECT_EQ(again->inits, 1);
    EXPECT_TRUE(log_.Has("created: singleton_test::Service")) << "made anew in this run's world\n" << log_.Dump();
    Light* light = Light::Instance();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(static_cast<int>(W().FindObjectsOfType<Light>().size()), 1);
}

TEST_F(SingletonTest, AskingWhileTheRunsObjectsAreTornDownAnswersNothing) {
    AsksWhenDestroyed::asked = false;
    AsksWhenDestroyed::answered = true;
    GameObject::Create("Asker")->AddComponent<AsksWhenDestroyed>();
    E().Step();
    log_.Clear();

    engine_.reset();  // no quit asked first: the objects go with the engine
    EXPECT_TRUE(AsksWhenDestroyed::asked);
    EXPECT_FALSE(AsksWhenDestroyed::answered) << "nothing is made in a world that is going away";
    EXPECT_TRUE(log_.Has(kQuitWarning)) << log_.Dump();
}

TEST(SingletonWithoutEngine, APlainSingletonNeedsARunningEngine) {
    // The log writes to standard output; the check reads standard error.
    EXPECT_DEATH(
        {
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            Counter::Instance();
        },
        "'singleton_test::Counter' asked for with no engine running");
    EXPECT_EQ(Service::Instance(), nullptr) << "a component singleton only warns";
}

TEST_F(SingletonTest, FirstInstanceCreatesOneNamedObjectAndLaterCallsAreQuiet) {
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().Name(), "singleton_test::Service") << "named with the full type name";
    EXPECT_TRUE(log_.Has("created: singleton_test::Service")) << log_.Dump();
    EXPECT_EQ(s->inits, 1) << "OnInit runs before Instance returns";
    EXPECT_EQ(CountServices(), 1);

    log_.Clear();
    EXPECT_EQ(Service::Instance(), s);
    EXPECT_EQ(Service::GetInstance(), s);
    EXPECT_TRUE(log_.Lines().empty()) << log_.Dump();

    W().LoadScene("Other");
    E().Step();
    EXPECT_EQ(Service::Instance(), s) << "kept across scene loads";
    EXPECT_EQ(CountServices(), 1);
}

TEST_F(SingletonTest, APlacedComponentIsFoundAndKeptAcrossSceneLoads) {
    Service* placed = Place("Placed");
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_TRUE(log_.Has("[MonoSingleton] Using instance already created: Placed")) << log_.Dump();
    EXPECT_EQ(placed->inits, 1);

    W().LoadScene("Other");
    E().Step();
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_EQ(CountServices(), 1);
}

TEST_F(SingletonTest, TwoComponentsGiveOneErrorAndTheFirstStays) {
    Service* first = Place("First");
    Service* second = Place("Second");
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
    EXPECT_TRUE(log_.Has(kDuplicateError)) << log_.Dump();
    E().Step();
    EXPECT_NE(Ref<Service>(second).Get(), nullptr) << "the extra component is left alone";

    // A later duplicate (a scene that carries one) wakes and lives, but Instance stays quiet.
    log_.Clear();
    Service* late = Place("Late");
    EXPECT_EQ(late->inits, 1) << "the late one runs its own OnInit";
    EXPECT_EQ(Service::Instance(), first);
    EXPECT_TRUE(log_.Lines().empty()) << log_.Dump();

    // Losing a duplicate must not end the service.
    Destroy(&late->gameObject());
    E().Step();
    EXPECT_EQ(Service::Instance(), first);
}

TEST_F(SingletonTest, AfterQuitInstanceWarnsEveryTimeAndNeverCreates) {
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    log_.Clear();
    E().Quit();

    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
    EXPECT_TRUE(log_.Has(kQuitWarning)) << log_.Dump();
    EXPECT_EQ(CountServices(), 1) << "no second object";
}

TEST_F(SingletonTest, QuitBeforeAnyRequestAlsoAnswersNothing) {
    E().Quit();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(CountServices(), 0) << "nothing is created while the application quits";
    EXPECT_TRUE(log_.Has(kQuitWarning));
}

TEST_F(SingletonTest, DestroyingTheRegisteredComponentEndsTheSingletonForTheRun) {
    Service* s = Service::Instance();
    Destroy(&s->gameObject());
    log_.Clear();
    EXPECT_EQ(Service::Instance(), nullptr) << "even before the end of the frame";
    E().Step();
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
    EXPECT_EQ(CountServices(), 0);

    NewEngine();
    Service* again = Service::Instance();
    ASSERT_NE(again, nullptr) << "a new run starts with nothing registered and no quit flag";
    EXPECT_EQ(again->inits, 1);
}

TEST_F(SingletonTest, InstanceAskedFromOnInitAnswersTheComponentBeingCreated) {
    Nested* n = Nested::Instance();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->seenFromInit, n);
    EXPECT_EQ(static_cast<int>(W().FindObjectsOfType<Nested>().size()), 1);
}

TEST_F(SingletonTest, WikiSingletonCreatesUnderItsShortNameAndExtraCopiesRemoveThemselves) {
    Light* light = Light::Instance();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->gameObject().Name(), "Light");
    EXPECT_EQ(Light::Instance(), light);

    Ref<GameObject> extra = GameObject::Create("Extra");
    extra->AddComponent<Light>();
    E().Step();
    EXPECT_FALSE(extra) << "a second copy destroys its own object when it wakes";
    EXPECT_EQ(Light::Instance(), light);

    W().LoadScene("Other");
    E().Step();
    EXPECT_EQ(Light::Instance(), light) << "kept across scene loads";
}

}  // namespace singleton_test
