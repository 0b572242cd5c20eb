/*
 * Shrinks the camera's colour step by step, enlarges it again and copies the result back over the
 * source, all in one command buffer. Create makes the pass, AddRenderPasses queues it, and Execute
 * combines the material from the shared settings with the switch, level count and offset from the
 * volume stack.
 */
#include "ui/render/DualKawaseBlurFeature.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"
#include "ui/render/DualKawaseBlurVolume.h"

using namespace engine;

DualKawaseBlurFeature::DualKawaseBlurPass::DualKawaseBlurPass(std::shared_ptr<DualKawaseBlurSettings> s,
                                                              std::string tag)
    : ScriptableRenderPass("DualKawaseBlurPass"), settings(std::move(s)), profilerTag(std::move(tag)) {}

void DualKawaseBlurFeature::DualKawaseBlurPass::Execute(ScriptableRenderContext& context,
                                                        const RenderingData& renderingData) {
    const std::shared_ptr<Material>& material = settings->material;
    if (!material) {
        Log::Error(Str("DualKawaseBlurPass.Execute(): Missing material. ", profilerTag,
                       " render pass will not execute. Check for missing reference in the renderer resources."));
        return;
    }
    const CameraData& camera = renderingData.cameraData;
    if (!camera.postProcessEnabled) return;
    dualKawaseBlurVolume =
        renderingData.volumeStack ? renderingData.volumeStack->GetComponent<DualKawaseBlurVolume>() : nullptr;
    if (!dualKawaseBlurVolume) {
        Log::Error("获取组件失败");
        return;
    }

    const RenderTargetIdentifier source = camera.renderer->CameraColorTarget();
    CommandBuffer cmd(profilerTag);
    int w = camera.targetWidth, h = camera.targetHeight;
    if (dualKawaseBlurVolume->bRenderDualKawaseBlur.value) {
        cmd.SetFloat(material, "_Offset", dualKawaseBlurVolume->blurRadius.value);
        // The parameter's range, also for a value written past its setter.
        const IntParameter& passes = dualKawaseBlurVolume->blurPasses;
        // Also keeps n at 1 or more, so the chain has at least one texture: with the volume's
        // range of 1 to 6, 0 becomes 1 and 9 becomes 6.
        const int n = std::clamp(passes.value, passes.min, passes.max);
        downSampleRT.assign(n, 0);
        upSampleRT.assign(n, 0);
        for (int i = 0; i < n; ++i) {
            downSampleRT[i] = Shader::PropertyToID("DownSample" + std::to_string(i));
            upSampleRT[i] = Shader::PropertyToID("UpSample" + std::to_string(i));
        }
        // Level 0 has the camera's full size; each further level is halved.
        RenderTargetIdentifier last = source;
        // With n = 3 on a 1920 x 1080 camera the levels are 1920 x 1080, 960 x 540 and 480 x 270.
        // Both textures of a level share its size, so the way up retraces the way down.
        for (int i = 0; i < n; ++i) {
            cmd.GetTemporaryRT(downSampleRT[i], w, h, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
            cmd.GetTemporaryRT(upSampleRT[i], w, h, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
            cmd.Blit(last, RenderTargetIdentifier::Temporary(downSampleRT[i]), material, 0);
            last = RenderTargetIdentifier::Temporary(downSampleRT[i]);
            // The floor of 1 keeps a small target from halving to zero: 5 gives 2, then 1, then 1.
            w = std::max(w / 2, 1);
            h = std::max(h / 2, 1);
        }
        // The deepest up texture is allocated but never drawn into.
        for (int i = n - 2; i >= 0; --i) {
            // For n = 3 this draws down 2 into up 1, then up 1 into up 0. For n = 1 the loop is
            // skipped and down 0 itself is copied to the camera.
            cmd.Blit(last, RenderTargetIdentifier::Temporary(upSampleRT[i]), material, 1);
            last = RenderTargetIdentifier::Temporary(upSampleRT[i]);
        }
        cmd.Blit(last, source);
        // Must follow the final copy, which still reads `last`.
        for (int i = 0; i < n; ++i) {
            cmd.ReleaseTemporaryRT(downSampleRT[i]);
            cmd.ReleaseTemporaryRT(upSampleRT[i]);
        }
    }
    context.ExecuteCommandBuffer(cmd);
    cmd.Clear();
}

// The pass holds the same settings object as the feature, so a material set by a later
// ApplySettings still reaches it.
void DualKawaseBlurFeature::Create() {
    scriptablePass = std::make_unique<DualKawaseBlurPass>(settings, "DualKawaseBlur");
    scriptablePass->renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
}

void DualKawaseBlurFeature::AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) {
    renderer.EnqueuePass(scriptablePass.get());
}

void DualKawaseBlurFeature::ApplySettings(const Json& json) {
    FieldOwner who(Str("renderer feature '", name, "'"));
    // A missing or empty name keeps the material already held.
    if (auto material = ReadField(json, "material", read::Name, who); material && !material->empty())
        settings->material = std::make_shared<Material>(*material, 2);
    if (auto stage = ReadField(json, "renderPassEvent", read::Int, who))
        settings->renderPassEvent = static_cast<RenderPassEvent>(*stage);
}
