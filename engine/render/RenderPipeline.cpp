/*
 * Renders the run's cameras once a frame by recording commands instead of drawing. The pipeline
 * hooks the end-of-frame phase; for each base camera and its overlays it blends the volumes, lets
 * active features enqueue passes, sorts those by stage and drives them through set-up, execution
 * and clean-up. Command buffers go to the one context, which accepts them only between Begin and
 * End, tracks the live temporary textures and appends each command to the camera's record.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Loop.h"
#include "engine/render/Volume.h"
#include "engine/scene/Camera.h"

namespace engine {

// --- the context -----------------------------------------------------------------------------

void ScriptableRenderContext::Begin(CameraRender& record, int width, int height) {
    record_ = &record;
    cameraWidth_ = width;
    cameraHeight_ = height;
    temporaries_.clear();
}

// Forgets textures the passes did not release; with no record set, a buffer executed later is
// dropped with a warning.
void ScriptableRenderContext::End() {
    temporaries_.clear();
    record_ = nullptr;
}

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& cmd) {
    if (!record_) {
        Log::Warning(Str("render context: buffer '", cmd.Name(), "' executed outside a camera's rendering; dropped"));
        return;
    }
    // For a texture that is not allocated this only warns and leaves the size at 0 by 0; the
    // command is still recorded.
    auto sizeOf = [&](RenderTargetIdentifier target, int& w, int& h) {
        if (target.kind == RenderTargetIdentifier::Kind::CameraTarget) {
            w = cameraWidth_;
            h = cameraHeight_;
        } else if (auto it = temporaries_.find(target.id); it != temporaries_.end()) {
            w = it->second.width;
            h = it->second.height;
        } else {
            Log::Warning(Str("render context: '", cmd.Name(), "' uses texture ", target.id, ", which is not allocated"));
        }
    };
    for (const RenderCommand& c : cmd.Commands()) {
        // The record takes its own copy of the command, so it outlives the buffer. The size stays
        // 0 for commands that write no texture.
        ExecutedCommand done{cmd.Name(), c, 0, 0};
        switch (c.kind) {
            case RenderCommandKind::GetTemporaryRT:
                // Allocating an id that is already live replaces its description, so later blits
                // into it report the new size.
                temporaries_[c.id] = c.desc;
                done.width = c.desc.width;
                done.height = c.desc.height;
                break;
            case RenderCommandKind::ReleaseTemporaryRT: temporaries_.erase(c.id); break;
            case RenderCommandKind::Blit:
                if (c.source.kind == RenderTargetIdentifier::Kind::Temporary && !temporaries_.count(c.source.id))
                    Log::Warning(Str("render context: '", cmd.Name(), "' reads texture ", c.source.id,
                                     ", which is not allocated"));
                sizeOf(c.dest, done.width, done.height);
                break;
            case RenderCommandKind::SetFloat:
                // The material changes right here, in buffer order; with no material the command
                // is still recorded.
                if (c.material) c.material->SetFloat(c.property, c.value);
                break;
            case RenderCommandKind::SetRenderTarget: sizeOf(c.dest, done.width, done.height); break;
            case RenderCommandKind::ClearRenderTarget: break;
        }
        record_->commands.push_back(std::move(done));
    }
}

// --- the pipeline ----------------------------------------------------------------------------

RenderPipeline::RenderPipeline(Loop& loop) : loop_(loop) {
    hook_ = loop_.AddHook(FramePhase::EndOfFrame, hookOwner_, [this] { Render(); });
}

// The hook's callback holds this pointer, so it must be cut before the members go.
RenderPipeline::~RenderPipeline() { hook_.Disconnect(); }

// Only looks the pipeline up and never makes one; without a current loop the answer is null.
RenderPipeline* RenderPipeline::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<RenderPipeline>() : nullptr;
}

RenderPipeline& RenderPipeline::Ensure() {
    Loop& loop = *Loop::Current();
    return loop.Services().GetOrCreate<RenderPipeline>([&loop] { return std::make_unique<RenderPipeline>(loop); });
}

ScriptableRendererFeature* RenderPipeline::AddFeature(std::unique_ptr<ScriptableRendererFeature> feature) {
    if (!feature) return nullptr;
    feature->Create();
    features_.push_back(std::move(feature));
    return features_.back().get();
}

ScriptableRendererFeature* RenderPipeline::AddFeature(std::string_view typeName, const Json& settings) {
    auto it = featureTypes_.find(typeName);
    if (it == featureTypes_.end()) {
        Log::Warning(Str("render pipeline: no renderer feature type '", typeName, "'; left out"));
        return nullptr;
    }
    std::unique_ptr<ScriptableRendererFeature> feature = it->second();
    // The name is set first, so that ApplySettings and Create can already read it.
    feature->name = std::string(typeName);
    feature->ApplySettings(settings);
    return AddFeature(std::move(feature));
}

void RenderPipeline::Render() {
    // Cleared before the early return, so a frame without features or a world leaves an empty
    // record, not the previous one.
    lastFrame_.clear();
    if (features_.empty() || !loop_.WorldOrNull()) return;
    for (Camera* base : Camera::AllCameras()) {
        if (base->RenderType() != CameraRenderType::Base) continue;
        // A local copy, so passes of the base camera may change its stack without disturbing the
        // loop. Each overlay is resolved again just before its turn, and one that is gone,
        // disabled or no longer an overlay is skipped.
        std::vector<Ref<Camera>> overlays = base->CameraStack();
        RenderCamera(*base);
        for (const Ref<Camera>& o : overlays)
            if (Camera* overlay = o.Get(); overlay && overlay->IsActiveAndEnabled() &&
                                           overlay->RenderType() == CameraRenderType::Overlay)
                RenderCamera(*overlay);
    }
}

void RenderPipeline::RenderCamera(Camera& camera) {
    // Adding a record may move the earlier ones, so this reference is good only until the next
    // camera starts.
    CameraRender& record = lastFrame_.emplace_back();
    record.camera = camera.Name();
    VolumeManager& volumes = VolumeManager::Ensure();
    volumes.Update();

    // A fresh renderer for each camera starts with an empty queue. The data points to it, so
    // passes must not keep that pointer after this call.
    ScriptableRenderer renderer;
    RenderingData data;
    const int w = camera.PixelWidth(), h = camera.PixelHeight();
    data.cameraData = CameraData{&camera, w, h, camera.RenderPostProcessing(),
                                 RenderTextureDescriptor{w, h, 24, RenderTextureFormat::Default}, &renderer};
    data.volumeStack = &volumes.Stack();
    for (auto& feature : features_)
        if (feature->isActive) feature->AddRenderPasses(renderer, data);
    std::vector<ScriptableRenderPass*> passes = renderer.queue_;
    // Stable, so equal stages keep their enqueue order: passes at 300, 300 and 250 run as the
    // third, the first, the second.
    std::stable_sort(passes.begin(), passes.end(), [](ScriptableRenderPass* a, ScriptableRenderPass* b) {
        return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
    });

    context_.Begin(record, w, h);
    // The set-ups share one buffer that is executed before the first pass, so a texture requested
    // by one pass is there for all of them.
    CommandBuffer setup("CameraSetup");
    for (ScriptableRenderPass* p : passes) p->OnCameraSetup(setup, data);
    context_.ExecuteCommandBuffer(setup);
    for (ScriptableRenderPass* p : passes) {
        record.passes.push_back(p->Name());
        // Read after set-up, so a target configured in OnCameraSetup counts. A clear colour is
        // used only together with a target.
        if (const auto& target = p->ConfiguredTarget()) {
            CommandBuffer bind(p->Name());
            bind.SetRenderTarget(*target);
            if (const auto& clear = p->ConfiguredClear()) bind.ClearRenderTarget(*clear);
            context_.ExecuteCommandBuffer(bind);
        }
        p->Execute(context_, data);
    }
    // Executed before End, while the context still has a record, so the releases show up in the
    // frame's commands.
    CommandBuffer cleanup("CameraCleanup");
    for (ScriptableRenderPass* p : passes) p->OnCameraCleanup(cleanup);
    context_.ExecuteCommandBuffer(cleanup);
    context_.End();
}

}  // namespace engine
