#pragma once
// A full-screen dual Kawase blur of the camera's colour after transparent geometry: a chain of
// down-sampling draws (material pass 0), then up-sampling draws (pass 1) back to full size,
// copied into the camera. Whether it runs, its levels and its offset come from the blended
// DualKawaseBlurVolume; a camera without post-processing is never blurred.
//
// Renderer configuration settings: "material" (the blur shader's material name) and
// "renderPassEvent" (kept with the settings; the pass always runs after transparents).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderPass.h"

class DualKawaseBlurVolume;

class DualKawaseBlurFeature : public engine::ScriptableRendererFeature {
public:
    struct DualKawaseBlurSettings {
        std::shared_ptr<engine::Material> material;  // pass 0 down, pass 1 up; both read "_Offset"
        engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterRenderingTransparents;
    };

    class DualKawaseBlurPass : public engine::ScriptableRenderPass {
    public:
        DualKawaseBlurPass(std::shared_ptr<DualKawaseBlurSettings> settings, std::string profilerTag);
        void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& renderingData) override;

        std::shared_ptr<DualKawaseBlurSettings> settings;  // shared with the feature
        std::string profilerTag;                           // also the name of its command buffer
        std::vector<int> downSampleRT;                     // ids of the textures, rebuilt every frame
        std::vector<int> upSampleRT;
        const DualKawaseBlurVolume* dualKawaseBlurVolume = nullptr;  // the blend of this frame
    };

    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& renderingData) override;
    void ApplySettings(const engine::Json& json) override;

    std::shared_ptr<DualKawaseBlurSettings> settings = std::make_shared<DualKawaseBlurSettings>();
    std::unique_ptr<DualKawaseBlurPass> scriptablePass;
};
