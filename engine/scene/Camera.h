#pragma once
// Camera stand-in. It keeps what the game sets on a camera (projection, culling layers, depth,
// clear flags, the overlay stack of the render pipeline, an off-screen target) and converts
// points between world, viewport and screen space the way a real one would. Nothing is drawn:
// each frame an enabled base camera records that it rendered, into its target texture if it
// has one, together with the overlay cameras of its stack.
//
// Space conventions: viewport (0,0) is the bottom left of the camera's rect and (1,1) its top
// right; screen points are pixels of the same screen (or target texture); z is the distance
// in front of the camera along its forward axis, in world units.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/RenderTexture.h"

namespace engine {

namespace read {
// A template field holding {width, height, depth, name}: a new texture of 1 to 4096 pixels a side.
extern const Reader<std::shared_ptr<RenderTexture>> NewRenderTexture;
}  // namespace read

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
// Overlay cameras render only as part of a base camera's stack.
enum class CameraRenderType { Base, Overlay };

class Camera : public WithFields<Camera, Behaviour> {
public:
    static constexpr int kEverything = -1;
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;

    // The first active, enabled camera tagged "MainCamera" in the loaded scenes, or nullptr.
    static Camera* Main();
    // Active, enabled cameras ordered by depth (lowest first, the order they would draw in).
    static std::vector<Camera*> AllCameras();

    // Screen size in pixels, shared by every camera without a target texture. It belongs to
    // the engine run: each run starts with the default, and outside a run it reads as the
    // default and cannot be set.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // Projection
    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float OrthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float d) { nearClip_ = d; }
    float FarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float d) { farClip_ = d; }
    // Normalised part of the screen (or target) this camera covers; (0, 0, 1, 1) by default.
    Rect ViewportRect() const { return rect_; }
    void SetViewportRect(Rect r) { rect_ = r; }
    Rect PixelRect() const;
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    float Aspect() const;

    // What and how it renders
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool RendersLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    CameraRenderType RenderType() const { return renderType_; }
    void SetRenderType(CameraRenderType type) { renderType_ = type; }
    // The overlay cameras drawn over this base camera, in order. The game edits the list
    // directly (clear it, append the UI camera); entries whose camera died are skipped.
    std::vector<Ref<Camera>>& CameraStack() { return stack_; }
    const std::vector<Ref<Camera>>& CameraStack() const { return stack_; }
    bool StackContains(const Camera* camera) const;
    // Whether the render pipeline's post-processing runs for this camera (off by default).
    bool RenderPostProcessing() const { return renderPostProcessing_; }
    void SetRenderPostProcessing(bool on) { renderPostProcessing_ = on; }
    // nullptr renders to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // Records: frames this camera rendered (directly or through a base camera's stack).
    int FramesRendered() const { return framesRendered_; }

    // Point conversions
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point (perspective), or straight ahead (orthographic).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<Camera>& f);

    void LateUpdate() override;

private:
    // Half extents of the view at distance z in front of the camera.
    Vector2 HalfExtents(float z) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.0f;
    Rect rect_{0, 0, 1, 1};
    int cullingMask_ = kEverything;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color background_{0.19f, 0.3f, 0.47f, 0.0f};
    CameraRenderType renderType_ = CameraRenderType::Base;
    std::vector<Ref<Camera>> stack_;
    std::shared_ptr<RenderTexture> target_;
    bool renderPostProcessing_ = false;
    int framesRendered_ = 0;
};

}  // namespace engine
