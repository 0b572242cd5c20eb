/*
 * Drives three singleton bases through tiny subclasses: a plain object, a scene component, and a
 * component that removes extra copies of itself. The fixture registers a nearly empty scene called
 * Other, so a test can load it and see what survives. Singleton state belongs to one run of the
 * engine, so NewEngine plays the part of restarting the application, and components must be looked
 * up again after it. Log lines are part of the expected behaviour: several tests clear the
 * captured log after their preparation and then check what the next calls write.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/singleton/MonoSingleton.h"
#include "framework/singleton/Singleton.h"
#include "framework/singleton/WikiSingleton.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace singleton_test {

class Counter : public Common::Singleton::Singleton<Counter> {
public:
    int value = 0;
};

class Service : public Common::Singleton::MonoSingleton<Service> {
public:
    // Tells a single initialisation from a repeated one on the same component.
    int inits = 0;

protected:
    void OnInit() override { ++inits; }
};

// Asks for its own singleton while it is being created.
class Nested : public Common::Singleton::MonoSingleton<Nested> {
public:
    // Stays null unless OnInit ran; afterwards it holds whatever the nested request returned.
    Nested* seenFromInit = nullptr;

protected:
    // This request runs while the outer Instance call has not returned yet, so the component must
    // already be known as the instance here.
    void OnInit() override { seenFromInit = Instance(); }
};

class Light : public WikiSingleton<Light> {};

// The message carries the type's full name with its namespace, so renaming Service or
// singleton_test means changing this text too.
const char* kQuitWarning =
    "[MonoSingleton] Instance 'singleton_test::Service' already destroyed on application quit. Won't create again - "
    "returning null.";
// Must match the logged text character for character, the double space included.
const char* kDuplicateError =
    "[MonoSingleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
    "scene might fix it.";

class SingletonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene holds no Service, so one that is found after loading it was not brought in by
        // the scene.
        W().RegisterScene("Other", [] { GameObject::Create("Scenery"); });
    }
    // A component placed in the active scene, the way a scene file would carry it.
    static Service* Place(const std::string& name) { return GameObject::Create(name)->AddComponent<Service>(); }
    // Counts through the world instead of Instance, so counting neither creates a Service nor
    // writes a warning.
    int CountServices() { return static_cast<int>(W().FindObjectsOfType<Service>(true).size()); }
    void NewEngine() {
        // The old engine is released first. Assigning the new one directly would build it while
        // the old one still exists.
        engine_.reset();
        engine_ = std::make_unique<Engine>(test::TestConfig());
    }
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceAndAnewForEachRun) {
    Counter& first = Counter::Instance();
    first.value = 7;
    EXPECT_EQ(&Counter::GetInstance(), &first);
    EXPECT_EQ(Counter::Instance().value, 7);

    NewEngine();
    // The value is compared and not the address, because a new object may be given the address of
    // the old one.
    EXPECT_EQ(Counter::Instance().value, 0) << "a new engine is a new run with a fresh instance";
}

TEST_F(SingletonTest, FirstInstanceCreatesOneNamedObjectAndLaterCallsAreQuiet) {
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().Name(), "singleton_test::Service") << "named with the full type name";
    EXPECT_TRUE(log_.Has("created: singleton_test::Service")) << log_.Dump();
    EXPECT_EQ(s->inits, 1) << "OnInit runs before Instance returns";
    EXPECT_EQ(CountServices(), 1);

    // Creation has just logged a line. With the log emptied, silence shows that both accessors
    // only hand back the existing component.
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
    // The component exists before the first request, so Instance adopts it under its own name
    // instead of making a second object.
    EXPECT_EQ(Service::Instance(), placed);
    EXPECT_TRUE(log_.Has("[MonoSingleton] Using instance already created: Placed")) << log_.Dump();
    // Waking and being adopted together run OnInit once, not once each.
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
    // The second request answers from the registered component and does not report the duplicate
    // again, which keeps the error count at one.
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
    // Destruction completes with the frame, so the lookup that follows runs with the duplicate
    // really gone.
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
    // One warning for each of the two requests, unlike the duplicate error, which is logged once.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << log_.Dump();
    EXPECT_TRUE(log_.Has(kQuitWarning)) << log_.Dump();
    // The one still counted is the component made before Quit: quitting ends the answers, it does
    // not remove the object here.
    EXPECT_EQ(CountServices(), 1) << "no second object";
}

TEST_F(SingletonTest, QuitBeforeAnyRequestAlsoAnswersNothing) {
    // No component was ever registered, so the refusal rests on the quit alone.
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
    // One request came before the step and one after it, and both warned.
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
    // The count shows that the nested request did not create a second component.
    EXPECT_EQ(static_cast<int>(W().FindObjectsOfType<Nested>().size()), 1);
}

TEST_F(SingletonTest, WikiSingletonCreatesUnderItsShortNameAndExtraCopiesRemoveThemselves) {
    Light* light = Light::Instance();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->gameObject().Name(), "Light");
    EXPECT_EQ(Light::Instance(), light);

    // Held through a Ref because the object destroys itself, and a plain pointer could not be
    // tested afterwards.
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
