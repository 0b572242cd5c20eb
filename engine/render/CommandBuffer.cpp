#include "engine/render/CommandBuffer.h"

namespace engine {

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format) {
    GetTemporaryRT(id, RenderTextureDescriptor{width, height, depthBuffer, format}, filter);
}

void CommandBuffer::GetTemporaryRT(int id, const RenderTextureDescriptor& desc, FilterMode filter) {
    RenderCommand c;
    c.kind = RenderCommandKind::GetTemporaryRT;
    c.id = id;
    c.desc = desc;
    c.filter = filter;
    commands_.push_back(std::move(c));
}

void CommandBuffer::ReleaseTemporaryRT(int id) {
    RenderCommand c;
    c.kind = RenderCommandKind::ReleaseTemporaryRT;
    c.id = id;
    commands_.push_back(std::move(c));
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, std::shared_ptr<Material> material,
                         int pass) {
    RenderCommand c;
    c.kind = RenderCommandKind::Blit;
    c.source = source;
    c.dest = dest;
    c.material = std::move(material);
    c.pass = pass;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetFloat(std::shared_ptr<Material> material, std::string property, float value) {
    RenderCommand c;
    c.kind = RenderCommandKind::SetFloat;
    c.material = std::move(material);
    c.property = std::move(property);
    c.value = value;
    commands_.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target) {
    RenderCommand c;
    c.kind = RenderCommandKind::SetRenderTarget;
    c.dest = target;
    commands_.push_back(std::move(c));
}

void CommandBuffer::ClearRenderTarget(Color color) {
    RenderCommand c;
    c.kind = RenderCommandKind::ClearRenderTarget;
    c.clearColor = color;
    commands_.push_back(std::move(c));
}

}  // namespace engine
