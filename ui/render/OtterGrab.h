#pragma once
// Copies the camera's colour after transparent geometry into a texture shaders read as
// "_OtterGrabTex": 2560 x 1440 whatever the screen, alive from the pass's camera set-up to its
// clean-up.
#include <memory>

#include "engine/render/RenderPass.h"

class OtterGrab : public engine::ScriptableRendererFeature {
public:
    class CustomRenderPass : public engine::ScriptableRenderPass {
    public:
        static constexpr const char* rt_name = "_OtterGrabTex";
        static constexpr int rt_ID = engine::Shader::PropertyToID(rt_name);

        CustomRenderPass() : ScriptableRenderPass("OtterGrab") {}
        void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& renderingData) override;
        void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& renderingData) override;
        void OnCameraCleanup(engine::CommandBuffer& cmd) override;
    };

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& renderingData) override;

    std::unique_ptr<CustomRenderPass> m_ScriptablePass;
};
