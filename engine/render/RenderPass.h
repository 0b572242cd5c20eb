#pragma once
// Render passes and renderer features of the pipeline stand-in. A feature is created once with
// the renderer and, for every camera in every frame, enqueues its passes; the renderer runs the
// passes of a camera in order of their stage: every set-up, then every execution, then every
// clean-up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera;
class ScriptableRenderContext;
class ScriptableRenderer;
class VolumeStack;

struct CameraData {
    Ref<Camera> camera;
    int targetWidth = 0;   // pixels of the camera's target (its texture, or its part of the screen)
    int targetHeight = 0;
    bool postProcessEnabled = false;
    RenderTextureDescriptor cameraTargetDescriptor;
    ScriptableRenderer* renderer = nullptr;
};

struct RenderingData {
    CameraData cameraData;
    const VolumeStack* volumeStack = nullptr;  // the volumes blended for this camera
};

class ScriptableRenderPass {
public:
    explicit ScriptableRenderPass(std::string name) : name_(std::move(name)) {}
    virtual ~ScriptableRenderPass() = default;

    // Before any pass of the camera executes; a target configured here is bound (and cleared,
    // when asked) right before this pass executes.
    virtual void OnCameraSetup(CommandBuffer& cmd, const RenderingData& renderingData) {
        (void)cmd;
        (void)renderingData;
    }
    virtual void Execute(ScriptableRenderContext& context, const RenderingData& renderingData) = 0;
    // After every pass of the camera has executed.
    virtual void OnCameraCleanup(CommandBuffer& cmd) { (void)cmd; }

    void ConfigureTarget(RenderTargetIdentifier target) { target_ = target; }
    void ConfigureClear(Color color) { clear_ = color; }
    const std::optional<RenderTargetIdentifier>& ConfiguredTarget() const { return target_; }
    const std::optional<Color>& ConfiguredClear() const { return clear_; }

    const std::string& Name() const { return name_; }

    RenderPassEvent renderPassEvent = RenderPassEvent::AfterRenderingOpaques;

private:
    std::string name_;  // shown in the frame's record
    std::optional<RenderTargetIdentifier> target_;
    std::optional<Color> clear_;
};

// Collects the passes of the camera being rendered.
class ScriptableRenderer {
public:
    void EnqueuePass(ScriptableRenderPass* pass) {
        if (pass) queue_.push_back(pass);
    }
    RenderTargetIdentifier CameraColorTarget() const { return RenderTargetIdentifier::CameraTarget(); }

private:
    friend class RenderPipeline;
    std::vector<ScriptableRenderPass*> queue_;
};

class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;

    // Once, when the feature joins the renderer.
    virtual void Create() = 0;
    // For every camera, every frame.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) = 0;
    // The feature's settings from a renderer configuration, before Create.
    virtual void ApplySettings(const Json& settings) { (void)settings; }

    std::string name;
    bool isActive = true;
};

}  // namespace engine
