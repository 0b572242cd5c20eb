/*
 * Keeps each texture's created flag in step with two process-wide counters. Create and Release
 * count only when the flag flips, so repeated calls change nothing, and created minus released is
 * the number of textures whose storage exists.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
int g_created = 0;
int g_released = 0;
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, std::string name)
    : width_(width), height_(height), depth_(depth), name_(std::move(name)) {
    if (width_ <= 0 || height_ <= 0) {
        Log::Warning(Str("RenderTexture '", name_, "': size ", width_, "x", height_, " is not positive; using 1x1"));
        width_ = width_ > 0 ? width_ : 1;
        height_ = height_ > 0 ? height_ : 1;
    }
}

RenderTexture::~RenderTexture() { Release(); }

bool RenderTexture::Create() {
    if (!created_) {
        created_ = true;
        ++g_created;
    }
    return true;
}

void RenderTexture::Release() {
    if (!created_) return;
    created_ = false;
    ++g_released;
}

void RenderTexture::NoteRender(int cullingMask) {
    // Rendering after a Release creates the storage again, so one texture can raise the created
    // count several times.
    Create();
    ++renders_;
    lastMask_ = cullingMask;
}

int RenderTexture::CreatedCount() { return g_created; }
int RenderTexture::ReleasedCount() { return g_released; }

}  // namespace engine
