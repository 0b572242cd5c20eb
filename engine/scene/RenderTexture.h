#pragma once
// An off-screen render target. Nothing is drawn here: the texture only knows its size, whether
// its storage exists, and how often (and with which culling mask) a camera rendered into it.
// Cameras and game code share it through std::shared_ptr; storage is released on destruction.
#include <memory>
#include <string>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 24, std::string name = "");
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    static std::shared_ptr<RenderTexture> New(int width, int height, int depth = 24, std::string name = "") {
        return std::make_shared<RenderTexture>(width, height, depth, std::move(name));
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Depth() const { return depth_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Storage: created on demand (first render) or explicitly; Release frees it until next use.
    bool Create();
    void Release();
    bool IsCreated() const { return created_; }

    // Called by a camera that renders into this texture.
    void NoteRender(int cullingMask);
    int RenderCount() const { return renders_; }
    int LastCullingMask() const { return lastMask_; }

    // Counts over the whole process, for leak checks in tests (compare before and after).
    static int CreatedCount();
    static int ReleasedCount();
    static int LiveCount() { return CreatedCount() - ReleasedCount(); }

private:
    int width_;
    int height_;
    int depth_;
    std::string name_;
    bool created_ = false;
    int renders_ = 0;
    int lastMask_ = 0;  // culling mask of the last camera that rendered here
};

}  // namespace engine
