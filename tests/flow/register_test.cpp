/*
 * Composes the game's component registry one registration function at a time on a fresh engine and
 * checks what the engine can then build. Templates are instantiated from small JSON texts, and the
 * resulting object shows whether a type name was known at that moment. What is registered lives in
 * the engine, so a step that needs a clean registry replaces the engine itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/CheckExit.h"
#include "flow/Register.h"
#include "flow/RegisterGame.h"
#include "framework/Register.h"
#include "framework/UISplash.h"
#include "platform/AndroidSDKTool.h"
#include "platform/Register.h"
#include "tests/common/EngineFixture.h"
#include "trip/Register.h"
#include "trip/UICamera.h"
#include "ui/Register.h"
#include "ui/anim/TweenAnimation.h"

using namespace engine;

namespace {

// A bare engine: only the engine's own folders are registered until a test composes more.
class RegisterTest : public test::EngineTest {
protected:
    // Builds a one-node template carrying a component of that type name.
    GameObject* Build(const std::string& type) {
        // The type name is pasted into the JSON as it stands, so it must need no escaping: "Image"
        // gives {"name": "Probe", "components": [{"type": "Image"}]}.
        ObjectTemplate t{"Probe", Json::parse(R"({"name": "Probe", "components": [{"type": ")" + type + R"("}]})")};
        return E().GetAssets().Instantiate(t);
    }
    template <class T>
    bool BuildsWith(const std::string& type) {
        GameObject* g = Build(type);
        return g && g->GetComponent<T>() != nullptr;
    }
};

TEST_F(RegisterTest, TheEnginesOwnComponentsAreKnownFromTheStart) {
    EXPECT_TRUE(BuildsWith<Image>("Image"));
    EXPECT_TRUE(E().GetComponentRegistry().Has("Camera"));
    EXPECT_FALSE(E().GetComponentRegistry().Has("CheckExit")) << "the engine knows nothing of the game";
}

// One registration function and the type it brings. The check is a stored function because each
// case asks GetComponent for a different C++ type.
struct FolderCase {
    const char* type;
    std::function<void(Engine&)> registerFolder;
    std::function<bool(GameObject&)> has;
};

TEST_F(RegisterTest, AGameComponentIsKnownOnlyAfterItsFoldersFunctionRan) {
    const FolderCase cases[] = {
        {"UISplash", RegisterFramework, [](GameObject& g) { return g.GetComponent<UISplash>() != nullptr; }},
        {"CheckExit", RegisterFlow, [](GameObject& g) { return g.GetComponent<CheckExit>() != nullptr; }},
        {"TweenAnimation", RegisterUi,
         [](GameObject& g) { return g.GetComponent<Tweening::TweenAnimation>() != nullptr; }},
        {"AndroidSDKTool", RegisterPlatform, [](GameObject& g) { return g.GetComponent<AndroidSDKTool>() != nullptr; }},
        {"UICamera", RegisterTrip, [](GameObject& g) { return g.GetComponent<UICamera>() != nullptr; }},
    };
    for (const FolderCase& c : cases) {
        log_.Clear();
        GameObject* before = Build(c.type);
        // An unknown type still yields an object; only the component is left out and the log names
        // it.
        ASSERT_NE(before, nullptr) << c.type;
        EXPECT_FALSE(c.has(*before)) << c.type;
        EXPECT_TRUE(log_.Contains(Str("unknown component type '", c.type, "'"))) << log_.Dump();

        c.registerFolder(E());
        GameObject* after = Build(c.type);
        ASSERT_NE(after, nullptr) << c.type;
        EXPECT_TRUE(c.has(*after)) << c.type << " after its folder registered";
    }
}

TEST_F(RegisterTest, RegistrationsBelongToTheirRun) {
    RegisterGame(E());
    EXPECT_TRUE(E().GetComponentRegistry().Has("Main"));
    log_.Clear();
    // RegisterGame already brought this folder's types, so running its function again on the same
    // engine reports the duplicate.
    RegisterFlow(E());
    EXPECT_TRUE(log_.Contains("component type 'Main' registered twice")) << log_.Dump();

    // Without the reset, make_unique would construct the second engine while the first still
    // exists.
    engine_.reset();
    engine_ = std::make_unique<Engine>(test::TestConfig());
    EXPECT_FALSE(E().GetComponentRegistry().Has("Main")) << "a new engine starts with the engine's own only";
    EXPECT_TRUE(E().GetComponentRegistry().Has("Image"));
}

}  // namespace
