/*
 * Records rendering work as a list without carrying any of it out: each call appends one command
 * through Push and fills in just the fields its kind uses, so call order is the recorded order.
 */
#include "engine/render/CommandBuffer.h"

namespace engine {

// The reference points into the vector and the next Push may reallocate it, so callers fill it in
// at once and don't keep it.
RenderCommand& CommandBuffer::Push(RenderCommandKind kind) {
    RenderCommand& c = commands_.emplace_back();
    c.kind = kind;
    return c;
}

void CommandBuffer::GetTemporaryRT(int id, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format) {
    GetTemporaryRT(id, RenderTextureDescriptor{width, height, depthBuffer, format}, filter);
}

void CommandBuffer::GetTemporaryRT(int id, const RenderTextureDescriptor& desc, FilterMode filter) {
    RenderCommand& c = Push(RenderCommandKind::GetTemporaryRT);
    c.id = id;
    c.desc = desc;
    c.filter = filter;
}

void CommandBuffer::ReleaseTemporaryRT(int id) { Push(RenderCommandKind::ReleaseTemporaryRT).id = id; }

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, std::shared_ptr<Material> material,
                         int pass) {
    RenderCommand& c = Push(RenderCommandKind::Blit);
    c.source = source;
    c.dest = dest;
    // Shared, not copied: the command keeps the material alive until the list is cleared.
    c.material = std::move(material);
    c.pass = pass;
}

void CommandBuffer::SetFloat(std::shared_ptr<Material> material, std::string property, float value) {
    RenderCommand& c = Push(RenderCommandKind::SetFloat);
    // The material itself is not changed here; the value is just recorded.
    c.material = std::move(material);
    c.property = std::move(property);
    c.value = value;
}

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target) { Push(RenderCommandKind::SetRenderTarget).dest = target; }

void CommandBuffer::ClearRenderTarget(Color color) { Push(RenderCommandKind::ClearRenderTarget).clearColor = color; }

}  // namespace engine
