/*
 * Queues a pass that allocates its texture in camera set-up, fills it from the camera's colour in
 * Execute and releases it in clean-up, so the three callbacks depend on that order.
 */
#include "ui/render/OtterGrab.h"

#include "engine/render/RenderPipeline.h"

using namespace engine;

void OtterGrab::CustomRenderPass::OnCameraSetup(CommandBuffer& cmd, const RenderingData&) {
    cmd.GetTemporaryRT(rt_ID, RenderTextureDescriptor{2560, 1440, 0, RenderTextureFormat::DefaultHDR});
    ConfigureTarget(RenderTargetIdentifier::Temporary(rt_ID));
    ConfigureClear(Color(0, 0, 0, 1));
}

void OtterGrab::CustomRenderPass::Execute(ScriptableRenderContext& context, const RenderingData& renderingData) {
    CommandBuffer cmd("OtterPass");
    cmd.Blit(renderingData.cameraData.renderer->CameraColorTarget(), RenderTargetIdentifier::Temporary(rt_ID));
    context.ExecuteCommandBuffer(cmd);
    cmd.Clear();
}

void OtterGrab::CustomRenderPass::OnCameraCleanup(CommandBuffer& cmd) { cmd.ReleaseTemporaryRT(rt_ID); }

void OtterGrab::Create() {
    m_ScriptablePass = std::make_unique<CustomRenderPass>();
    m_ScriptablePass->renderPassEvent = RenderPassEvent::AfterRenderingTransparents;
}

// Create must have run: the renderer gets a raw pointer to the pass made there, which the feature
// keeps owning.
void OtterGrab::AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) {
    renderer.EnqueuePass(m_ScriptablePass.get());
}
