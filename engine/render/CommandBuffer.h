#pragma once
// A list of render commands a pass builds and hands to the render context to execute. The
// stand-in executes nothing on a GPU: the context keeps the executed commands as the frame's
// record, with the sizes of what each one wrote.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTypes.h"

namespace engine {

enum class RenderCommandKind { GetTemporaryRT, ReleaseTemporaryRT, Blit, SetFloat, SetRenderTarget, ClearRenderTarget };

struct RenderCommand {
    RenderCommandKind kind = RenderCommandKind::Blit;
    int id = 0;                      // temporary texture (get and release)
    RenderTextureDescriptor desc;    // its size and format (get)
    FilterMode filter = FilterMode::Point;
    RenderTargetIdentifier source;   // blit
    RenderTargetIdentifier dest;     // blit, set render target
    std::shared_ptr<Material> material;  // blit (none: a plain copy), set float
    int pass = -1;                   // the material's pass of a blit; -1 for every pass
    std::string property;            // set float
    float value = 0;
    Color clearColor;
};

class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = "") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Temporary textures live until released (or until the camera's rendering ends).
    void GetTemporaryRT(int id, int width, int height, int depthBuffer = 0, FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default);
    void GetTemporaryRT(int id, const RenderTextureDescriptor& desc, FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(int id);
    // Draws source into dest through a material pass, or copies it without a material.
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, std::shared_ptr<Material> material = nullptr,
              int pass = -1);
    void SetFloat(std::shared_ptr<Material> material, std::string property, float value);
    void SetRenderTarget(RenderTargetIdentifier target);
    void ClearRenderTarget(Color color);

    void Clear() { commands_.clear(); }
    const std::vector<RenderCommand>& Commands() const { return commands_; }

private:
    RenderCommand& Push(RenderCommandKind kind);

    std::string name_;
    std::vector<RenderCommand> commands_;
};

}  // namespace engine
