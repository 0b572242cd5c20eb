// The blur and grab-pass render features and the volume controller over the engine's
// render-pipeline stand-in.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RenderTexture.h"
#include "tests/common/GameFixture.h"
#include "ui/render/DualKawaseBlurFeature.h"
#include "ui/render/DualKawaseBlurVolume.h"
#include "ui/render/OtterGrab.h"
#include "ui/render/VolumeController.h"

using namespace engine;

namespace {

// Turns a target into a short name so that expected lists read as a sequence of steps. The camera
// is told apart by kind, since it has no property id of its own here. An id that is not in the
// table prints as its number, which makes an unexpected texture stand out in a failure.
std::string TargetName(RenderTargetIdentifier t) {
    if (t.kind == RenderTargetIdentifier::Kind::CameraTarget) return "camera";
    // Built once, on first use. It covers levels 0 to 5, so a blur with more levels than that
    // would show bare ids.
    static const std::map<int, std::string> names = [] {
        std::map<int, std::string> m;
        for (int i = 0; i < 6; ++i) {
            m[Shader::PropertyToID("DownSample" + std::to_string(i))] = "down" + std::to_string(i);
            m[Shader::PropertyToID("UpSample" + std::to_string(i))] = "up" + std::to_string(i);
        }
        m[Shader::PropertyToID("_OtterGrabTex")] = "grab";
        return m;
    }();
    auto it = names.find(t.id);
    return it == names.end() ? std::to_string(t.id) : it->second;
}

// One line per command of one buffer: what it did and the size of what it wrote.
std::vector<std::string> Lines(const CameraRender& r, const std::string& buffer) {
    std::vector<std::string> out;
    for (const ExecutedCommand& e : r.commands) {
        // A camera's commands from different buffers sit in one list. Filtering by buffer name
        // keeps their order and lets one pass be checked without the others.
        if (e.buffer != buffer) continue;
        const RenderCommand& c = e.command;
        std::string size = Str(e.width, "x", e.height);
        switch (c.kind) {
            case RenderCommandKind::GetTemporaryRT:
                out.push_back(Str("get ", TargetName(RenderTargetIdentifier::Temporary(c.id)), " ", size));
                break;
            case RenderCommandKind::ReleaseTemporaryRT:
                out.push_back(Str("release ", TargetName(RenderTargetIdentifier::Temporary(c.id))));
                break;
            case RenderCommandKind::Blit:
                // The material decides the word: a blit with one is a "draw" and names its shader
                // pass, and one without is a "copy", where the pass is left out.
                out.push_back(Str(c.material ? "draw " : "copy ", TargetName(c.source), ">", TargetName(c.dest), " ",
                                  c.material ? Str("pass", c.pass, " ") : "", size));
                break;
            case RenderCommandKind::SetFloat: out.push_back(Str("float ", c.property, "=", c.value)); break;
            case RenderCommandKind::SetRenderTarget: out.push_back(Str("target ", TargetName(c.dest), " ", size)); break;
            case RenderCommandKind::ClearRenderTarget: out.push_back("clear"); break;
        }
    }
    return out;
}

// Each test builds its own camera, volume and features, then compares the commands recorded for a
// frame. No pixels are looked at.
class RenderFeatureTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pipeline_ = RenderPipeline::Current();
        ASSERT_NE(pipeline_, nullptr);
    }
    // The camera renders to a texture of the given size, so the sizes in the expected lines follow
    // from the test's numbers and not from a screen.
    Camera& MakeCamera(int w, int h, bool post, const char* name = "Main Camera") {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetTargetTexture(RenderTexture::New(w, h, 24, "target"));
        camera->SetRenderPostProcessing(post);
        return *camera;
    }
    // A global volume whose profile overrides the blur.
    Volume& MakeVolume(bool on, int passes, float radius) {
        // The volume goes through a template, so its profile and blur parameters are read from
        // JSON as an asset's would be. Tests then change the live profile to try other values.
        E().GetAssets().AddTemplate("Volume", Json{{"name", "Global Volume"},
                                                   {"components",
                                                    {{{"type", "Volume"},
                                                      {"profile",
                                                       {{{"type", "DualKawaseBlurVolume"},
                                                         {"bRenderDualKawaseBlur", on},
                                                         {"blurPasses", passes},
                                                         {"blurRadius", radius}}}}}}}});
        return *E().GetAssets().Instantiate("Volume")->GetComponent<Volume>();
    }
    // A null material leaves the key out of the settings altogether, which is how the
    // missing-material case is set up.
    DualKawaseBlurFeature& AddBlur(const char* material = "DualKawaseBlur") {
        Json settings = Json::object();
        if (material) settings["material"] = material;
        return static_cast<DualKawaseBlurFeature&>(*pipeline_->AddFeature("DualKawaseBlurFeature", settings));
    }
    // Runs one frame and returns a reference into the pipeline's record of it. Read what you need
    // before stepping again, as the next frame is recorded in the same place.
    const CameraRender& Frame(size_t camera = 0) {
        E().Step();
        EXPECT_GT(pipeline_->LastFrame().size(), camera);
        return pipeline_->LastFrame().at(camera);
    }
    RenderPipeline* pipeline_ = nullptr;
};

// Three levels halve the size twice, from 1080x2340 to 540x1170 to 270x585. There are three draws
// down with pass 0, then two up with pass 1, and a plain copy puts the result back on the camera.
TEST_F(RenderFeatureTest, ThreeLevelsDownThenUpThenTheCopy) {
    MakeCamera(1080, 2340, true);
    MakeVolume(true, 3, 2.5f);
    AddBlur();
    const CameraRender& r = Frame();
    EXPECT_EQ(r.passes, (std::vector<std::string>{"DualKawaseBlurPass"}));
    // The whole list is compared, so order counts too: the offset is set before the first draw,
    // each level's textures are taken before they are drawn to, and releases come after the copy.
    EXPECT_EQ(Lines(r, "DualKawaseBlur"), (std::vector<std::string>{
                                              "float _Offset=2.5",
                                              "get down0 1080x2340", "get up0 1080x2340",
                                              "draw camera>down0 pass0 1080x2340",
                                              "get down1 540x1170", "get up1 540x1170",
                                              "draw down0>down1 pass0 540x1170",
                                              "get down2 270x585", "get up2 270x585",
                                              "draw down1>down2 pass0 270x585",
                                              "draw down2>up1 pass1 540x1170",
                                              "draw up1>up0 pass1 1080x2340",
                                              "copy up0>camera 1080x2340",
                                              "release down0", "release up0", "release down1", "release up1",
                                              "release down2", "release up2"}));
    // Each temporary texture taken during the frame has been given back. One missed release would
    // leave a texture behind on each frame.
    EXPECT_EQ(pipeline_->LiveTemporaryTextures(), 0);
    const auto& pass = *static_cast<DualKawaseBlurFeature&>(*pipeline_->Features()[0]).scriptablePass;
    EXPECT_EQ(pass.settings->material->GetFloat("_Offset"), 2.5f);
    EXPECT_EQ(pass.downSampleRT.size(), 3u);
}

// With a single level there is nothing to go up through, so no draw uses pass 1 and the copy back
// reads down0 instead of up0.
TEST_F(RenderFeatureTest, OneLevelDrawsOnceAndCopiesBack) {
    MakeCamera(1080, 1920, true);
    Volume& volume = MakeVolume(true, 1, 1.5f);
    AddBlur();
    const std::vector<std::string> one{"float _Offset=1.5", "get down0 1080x1920", "get up0 1080x1920",
                                       "draw camera>down0 pass0 1080x1920", "copy down0>camera 1080x1920",
                                       "release down0", "release up0"};
    EXPECT_EQ(Lines(Frame(), "DualKawaseBlur"), one);
    // A count written past the parameter's range still draws within it.
    volume.Profile()->Get<DualKawaseBlurVolume>()->blurPasses.value = -3;
    // The written -3 acts as 1, so the same list is expected. Without the limit the loop over
    // levels would have nothing to draw or copy.
    EXPECT_EQ(Lines(Frame(), "DualKawaseBlur"), one);
}

// Goes through the conditions in turn: a camera without post-processing, the switch off, then no
// material. Only the last one logs an error.
TEST_F(RenderFeatureTest, NothingIsDrawnWithoutPostProcessingTheSwitchOrAMaterial) {
    Camera& plain = MakeCamera(1080, 2340, false, "ui");
    // The greater depth makes this camera render second although it was created first, so index 0
    // in the frame below is "main" and index 1 is "ui".
    plain.SetDepth(1);
    MakeCamera(1080, 2340, true, "main");
    Volume& volume = MakeVolume(true, 3, 2);
    AddBlur();
    // The pass runs for every camera; only the one with post-processing blurs.
    E().Step();
    ASSERT_EQ(pipeline_->LastFrame().size(), 2u);
    EXPECT_EQ(pipeline_->LastFrame()[0].camera, "main");
    EXPECT_FALSE(Lines(pipeline_->LastFrame()[0], "DualKawaseBlur").empty());
    EXPECT_EQ(pipeline_->LastFrame()[1].passes, (std::vector<std::string>{"DualKawaseBlurPass"}));
    EXPECT_TRUE(pipeline_->LastFrame()[1].commands.empty()) << "a camera without post-processing records nothing";

    // The switch off: the buffer still executes, empty.
    volume.Profile()->Get<DualKawaseBlurVolume>()->bRenderDualKawaseBlur.value = false;
    EXPECT_TRUE(Lines(Frame(), "DualKawaseBlur").empty());

    // Without a material: an error every frame, nothing drawn.
    pipeline_->ClearFeatures();
    // The old feature is cleared first, since it still has a material and its pass would go on
    // running beside the new one.
    AddBlur(nullptr);
    E().RunFrames(2);
    EXPECT_TRUE(pipeline_->LastFrame()[0].commands.empty());
    const std::string error =
        "DualKawaseBlurPass.Execute(): Missing material. DualKawaseBlur render pass will not execute. Check for missing "
        "reference in the renderer resources.";
    int errors = 0;
    // Adds 1 for each line whose text matches exactly, since the comparison converts to 0 or 1.
    for (const LogLine& l : log_.Lines()) errors += l.text == error;
    // The camera without post-processing logs the error as well, so the material is checked before
    // the camera's own setting: 2 cameras times 2 frames gives 4.
    EXPECT_EQ(errors, 4) << "two cameras, two frames";
}

// SetBlur acts on the blur component in the profile of the controller's volume, and the next
// frame's commands show the effect.
TEST_F(RenderFeatureTest, TheVolumeControllerSwitchesTheBlurOfItsVolume) {
    MakeCamera(1080, 2340, true);
    Volume& volume = MakeVolume(true, 2, 2);
    AddBlur();
    auto* controller = GameObject::Create("controller")->AddComponent<VolumeController>();
    controller->volume = &volume;
    // Adding the component is enough to make it the shared instance; the test registers nothing
    // itself.
    ASSERT_EQ(VolumeController::Instance(), controller);
    controller->SetBlur(false);
    EXPECT_TRUE(Lines(Frame(), "DualKawaseBlur").empty()) << "an inactive component does not blend";
    controller->SetBlur(true);
    EXPECT_FALSE(Lines(Frame(), "DualKawaseBlur").empty());
    controller->volume = nullptr;
    controller->SetBlur(false);  // no volume: nothing happens
}

// The camera is 1125x2436, yet the grab texture is 2560x1440, so its size does not come from the
// camera. The camera has no post-processing either, and the grab still runs.
TEST_F(RenderFeatureTest, TheGrabTextureIsTheSameSizeOnEveryScreen) {
    MakeCamera(1125, 2436, false);
    pipeline_->AddFeature("OtterGrab");
    const CameraRender& r = Frame();
    // The work is spread over four buffers: the texture is taken in CameraSetup, cleared in
    // OtterGrab, filled in OtterPass and released in CameraCleanup. Checking each by name shows
    // which stage holds which command.
    EXPECT_EQ(Lines(r, "CameraSetup"), (std::vector<std::string>{"get grab 2560x1440"}));
    EXPECT_EQ(Lines(r, "OtterGrab"), (std::vector<std::string>{"target grab 2560x1440", "clear"}));
    EXPECT_EQ(Lines(r, "OtterPass"), (std::vector<std::string>{"copy camera>grab 2560x1440"}));
    EXPECT_EQ(Lines(r, "CameraCleanup"), (std::vector<std::string>{"release grab"}));
    // The first command of the frame is the one that takes the texture, so its descriptor is where
    // the colour format can be read.
    EXPECT_EQ(r.commands.front().command.desc.colorFormat, RenderTextureFormat::DefaultHDR);
    EXPECT_EQ(OtterGrab::CustomRenderPass::rt_ID, Shader::PropertyToID("_OtterGrabTex"));
}

}  // namespace
