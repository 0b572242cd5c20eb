// The render-pipeline stand-in: features enqueued per camera per frame, passes in stage order,
// the executed commands as the frame's record, and the volume stack's blend.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"
#include "engine/scene/Camera.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Points at the running test's calls vector from SetUp to TearDown. The passes are built inside
// the feature, which knows nothing of the fixture, so they reach the vector through this global
// and use it without a null check.
std::vector<std::string>* g_calls = nullptr;

// Parameters ties the names used as keys in a volume's profile to the fields below. The pointers
// lead into this very object, so a list must not be used with another instance or after this one
// is gone.
class Tint : public VolumeComponentOf<Tint> {
public:
    std::vector<NamedParameter> Parameters() override { return {{"strength", &strength}, {"on", &on}, {"steps", &steps}}; }
    FloatParameter strength{0.0f, 0.0f, 1.0f};
    BoolParameter on{false};
    IntParameter steps{0};
};

// Writes what the renderer asked of it; its execution leaves a texture for the renderer to free.
class NotePass : public ScriptableRenderPass {
public:
    NotePass(std::string name, RenderPassEvent stage) : ScriptableRenderPass(std::move(name)) { renderPassEvent = stage; }
    void OnCameraSetup(CommandBuffer&, const RenderingData& data) override {
        g_calls->push_back(Str("setup ", Name(), " ", data.cameraData.camera->Name(), " ",
                               data.cameraData.targetWidth, "x", data.cameraData.targetHeight));
    }
    void Execute(ScriptableRenderContext& context, const RenderingData& data) override {
        // Read at execution time, so the note shows the blended values for the camera being
        // rendered.
        const Tint* tint = data.volumeStack->GetComponent<Tint>();
        g_calls->push_back(Str("execute ", Name(), " strength=", tint->strength.value, " on=", tint->on.value,
                               " steps=", tint->steps.value));
        CommandBuffer cmd(Name());
        // Neither pass releases this texture, so the live count checked in the first test would
        // stay above zero if the renderer did not free it.
        cmd.GetTemporaryRT(7, 64, 64);
        context.ExecuteCommandBuffer(cmd);
    }
    void OnCameraCleanup(CommandBuffer&) override { g_calls->push_back("cleanup " + Name()); }
};

class NoteFeature : public ScriptableRendererFeature {
public:
    void Create() override {
        late = std::make_unique<NotePass>("late", RenderPassEvent::AfterRenderingTransparents);
        early = std::make_unique<NotePass>("early", RenderPassEvent::BeforeRenderingOpaques);
    }
    void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override {
        // Enqueued in the reverse of stage order, so "early" can come first only if the renderer
        // sorts by renderPassEvent.
        renderer.EnqueuePass(late.get());
        renderer.EnqueuePass(early.get());
    }
    // The feature owns the passes and hands out raw pointers, so it must outlive any frame they
    // are enqueued in.
    std::unique_ptr<NotePass> late, early;
};

class RenderPipelineTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls = &calls;
        VolumeManager::Ensure().RegisterComponent<Tint>("Tint");
        pipeline = &RenderPipeline::Ensure();
        // Registering just makes the name known. Nothing is rendered until a test calls
        // AddFeature, as the empty first frame in the next test shows.
        pipeline->RegisterFeature<NoteFeature>("NoteFeature");
    }
    void TearDown() override {
        // No pass may run after this point, since its notes would go through a null pointer.
        g_calls = nullptr;
        EngineTest::TearDown();
    }
    // Takes fields by value because it adds the type entry. The volume goes through a template and
    // Instantiate, so its profile is read from JSON; the returned reference belongs to the scene.
    Volume& AddVolume(const char* name, Json fields) {
        fields["type"] = "Volume";
        E().GetAssets().AddTemplate(name, Json{{"name", name}, {"components", {fields}}});
        return *E().GetAssets().Instantiate(name)->GetComponent<Volume>();
    }
    std::vector<std::string> calls;
    RenderPipeline* pipeline = nullptr;
};

TEST_F(RenderPipelineTest, EveryCameraRunsItsPassesInStageOrderEachFrame) {
    auto* overlay = GameObject::Create("overlay")->AddComponent<Camera>();
    overlay->SetRenderType(CameraRenderType::Overlay);
    auto* base = GameObject::Create("base")->AddComponent<Camera>();
    // The overlay was created first yet must render second: its place comes from the base camera's
    // stack, not from creation order.
    base->CameraStack().emplace_back(overlay);
    base->SetTargetTexture(RenderTexture::New(320, 200));
    E().Step();
    EXPECT_TRUE(pipeline->LastFrame().empty()) << "no features, nothing rendered";

    ASSERT_NE(pipeline->AddFeature("NoteFeature"), nullptr);
    EXPECT_EQ(pipeline->AddFeature("Nope"), nullptr);
    E().RunFrames(2);
    // Two entries after two frames: the record covers the last frame alone, with one entry per
    // camera.
    ASSERT_EQ(pipeline->LastFrame().size(), 2u);
    EXPECT_EQ(pipeline->LastFrame()[0].camera, "base");
    EXPECT_EQ(pipeline->LastFrame()[1].camera, "overlay");
    EXPECT_EQ(pipeline->LastFrame()[0].passes, (std::vector<std::string>{"early", "late"}));
    // The six notes of the base camera in the first frame, two passes with three calls each. Both
    // setups come before the first execute, and both cleanups after the last.
    std::vector<std::string> frame(calls.begin(), calls.begin() + 6);
    EXPECT_EQ(frame, (std::vector<std::string>{"setup early base 320x200", "setup late base 320x200",
                                               "execute early strength=0 on=0 steps=0",
                                               "execute late strength=0 on=0 steps=0", "cleanup early",
                                               "cleanup late"}));
    // 2 passes x 3 calls x 2 cameras x 2 frames = 24.
    EXPECT_EQ(calls.size(), 24u) << "two cameras, two frames";
    EXPECT_EQ(pipeline->LiveTemporaryTextures(), 0) << "what the passes left is freed with the camera";

    CommandBuffer stray("stray");
    ScriptableRenderContext().ExecuteCommandBuffer(stray);
    EXPECT_TRUE(log_.Contains("'stray' executed outside a camera's rendering")) << log_.Dump();
}

TEST_F(RenderPipelineTest, VolumesBlendByPriorityWeightAndOverride) {
    GameObject::Create("camera")->AddComponent<Camera>();
    pipeline->AddFeature("NoteFeature");
    // Added before "low" although it must blend after it, so the order has to come from priority.
    // Strength goes from 0.4 halfway to 1, giving 0.7, and steps from 0 halfway to 10, giving 5.
    // "on" is not listed here, so the value from "low" survives.
    AddVolume("high", {{"priority", 2},
                       {"weight", 0.5},
                       {"profile", {{{"type", "Tint"}, {"strength", 1.0}, {"steps", {{"override", true}, {"value", 10}}}}}}});
    // A bare value counts as an override, while the object form can switch it off: the 99 is
    // ignored and steps stays at 0 until "high" blends.
    AddVolume("low", {{"priority", 1},
                      {"profile", {{{"type", "Tint"}, {"strength", 0.4}, {"on", true}, {"steps", {{"override", false}, {"value", 99}}}}}}});
    // Its priority is the highest, so it would pull strength to 0 if its Tint were active.
    Volume& off = AddVolume("off", {{"priority", 3}, {"profile", {{{"type", "Tint"}, {"active", false}, {"strength", 0.0}}}}});
    AddVolume("local", {{"isGlobal", false}, {"profile", {{{"type", "Tint"}, {"strength", 0.0}}}}});
    E().Step();
    // low sets 0.4 and on; high then blends halfway to 1 and to 10 steps; off and local do nothing.
    EXPECT_EQ(calls[2], "execute early strength=0.7 on=1 steps=5");
    EXPECT_EQ(VolumeManager::Current()->Stack().GetComponent<Tint>()->TypeName(), "Tint");

    // Now "off" blends last and sets strength to 0. It lists nothing else, so on=1 and steps=5
    // remain from the volumes below it.
    off.Profile()->Get<Tint>()->active = true;
    E().Step();
    EXPECT_EQ(calls[8], "execute early strength=0 on=1 steps=5");

    // Copies of a volume carry their own profile.
    GameObject* copy = Instantiate(off.gameObject());
    // Written through the copy and read back through the original: a shared profile would show 1
    // there.
    copy->GetComponent<Volume>()->Profile()->Get<Tint>()->strength.value = 1;
    EXPECT_EQ(off.Profile()->Get<Tint>()->strength.value, 0);
}

}  // namespace
