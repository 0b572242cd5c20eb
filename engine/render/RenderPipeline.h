#pragma once
// The render-pipeline stand-in of a run. Its renderer has a list of features; every frame, in
// the end-of-frame phase, it renders each active base camera (by depth) and then the overlay
// cameras of its stack: the volumes blend for the camera, every active feature enqueues its
// passes, and the passes run. Nothing reaches a GPU: the render context executes the command
// buffers by keeping them, with the sizes of the textures each command wrote, as the frame's
// record. Temporary textures a camera's passes leave behind are released when its rendering ends.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Connection.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/RenderPass.h"

namespace engine {

class Loop;

// A command as it was executed, with the buffer it came in and the size of what it wrote
// (a blit's destination, a new temporary texture).
struct ExecutedCommand {
    std::string buffer;
    RenderCommand command;
    int width = 0;
    int height = 0;
};

struct CameraRender {
    std::string camera;
    std::vector<std::string> passes;  // in the order they executed
    std::vector<ExecutedCommand> commands;
};

// Executes command buffers for the camera being rendered.
class ScriptableRenderContext {
public:
    void ExecuteCommandBuffer(const CommandBuffer& cmd);

private:
    friend class RenderPipeline;
    void Begin(CameraRender& record, int width, int height);
    void End();

    CameraRender* record_ = nullptr;
    int cameraWidth_ = 0;
    int cameraHeight_ = 0;
    std::map<int, RenderTextureDescriptor> temporaries_;  // live for this camera
};

class RenderPipeline {
public:
    explicit RenderPipeline(Loop& loop);
    ~RenderPipeline();
    RenderPipeline(const RenderPipeline&) = delete;
    RenderPipeline& operator=(const RenderPipeline&) = delete;

    static RenderPipeline* Current();
    // The run's pipeline, made (and hooked into the frame) on first use; needs a running engine.
    static RenderPipeline& Ensure();

    // Feature types by name, for renderer configurations.
    template <class T>
    void RegisterFeature(std::string typeName) {
        featureTypes_[std::move(typeName)] = [] { return std::unique_ptr<ScriptableRendererFeature>(std::make_unique<T>()); };
    }
    // Adds a feature to the renderer and creates it; the named form applies its settings first
    // and answers nullptr (with a warning) for a type that is not registered.
    ScriptableRendererFeature* AddFeature(std::unique_ptr<ScriptableRendererFeature> feature);
    ScriptableRendererFeature* AddFeature(std::string_view typeName, const Json& settings = Json::object());
    const std::vector<std::unique_ptr<ScriptableRendererFeature>>& Features() const { return features_; }
    void ClearFeatures() { features_.clear(); }

    // Renders every camera once (the frame hook calls it).
    void Render();
    const std::vector<CameraRender>& LastFrame() const { return lastFrame_; }
    // Temporary textures alive right now (none between frames).
    int LiveTemporaryTextures() const { return static_cast<int>(context_.temporaries_.size()); }

private:
    void RenderCamera(Camera& camera);

    Loop& loop_;
    TaskScope hookOwner_;  // what the frame hook belongs to: lives as long as this
    Connection hook_;
    std::map<std::string, std::function<std::unique_ptr<ScriptableRendererFeature>()>, std::less<>> featureTypes_;
    std::vector<std::unique_ptr<ScriptableRendererFeature>> features_;
    ScriptableRenderContext context_;
    std::vector<CameraRender> lastFrame_;
};

}  // namespace engine
