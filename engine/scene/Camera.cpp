/*
 * Models a camera as settings plus the maths that links world, viewport and screen points. The
 * conversions build on each other: PixelRect gives the covered pixels, Aspect their ratio,
 * HalfExtents the size of the view at a distance, and the point and ray methods use these. The
 * screen size lives in the services of the current loop, so cameras without a target texture share
 * it. LateUpdate does the frame bookkeeping, in which a base camera also counts for the overlays
 * in its stack.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"

namespace engine {

namespace {
// The screen size of one engine run, kept with its services: a new run starts with the default.
struct CameraScreen {
    int width = Camera::kDefaultScreenWidth;
    int height = Camera::kDefaultScreenHeight;
};
// Returned by reference when no loop or no stored size exists, so it has to outlive every call.
const CameraScreen kDefaultScreen;
const CameraScreen& RunScreen() {
    Loop* loop = Loop::Current();
    const CameraScreen* s = loop ? loop->Services().Find<CameraScreen>() : nullptr;
    return s ? *s : kDefaultScreen;
}
constexpr float kMinDepth = 1e-6f;  // keeps perspective division finite at the camera's own plane
}  // namespace

// --- cameras of the world ------------------------------------------------------------------

Camera* Camera::Main() {
    World* w = World::Current();
    if (!w) return nullptr;
    // With several tagged cameras the order of the search decides; depth plays no part here.
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled() && c->gameObject().Tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    World* w = World::Current();
    if (!w) return out;
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // The stable sort leaves cameras of equal depth in the order they were found.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

int Camera::ScreenWidth() { return RunScreen().width; }
int Camera::ScreenHeight() { return RunScreen().height; }

void Camera::SetScreenSize(int width, int height) {
    const CameraScreen& now = RunScreen();
    if (width <= 0 || height <= 0) {
        Log::Warning(Str("Camera: screen size ", width, "x", height, " ignored; keeping ", now.width, "x", now.height));
        return;
    }
    Loop* loop = Loop::Current();
    if (!loop) {
        Log::Warning(Str("Camera: screen size ", width, "x", height, " set outside an engine run; ignored"));
        return;
    }
    // The run gets its own entry with the first accepted size; until then RunScreen answers with
    // the default.
    CameraScreen& s = loop->Services().GetOrCreate<CameraScreen>();
    s.width = width;
    s.height = height;
}

// --- projection ----------------------------------------------------------------------------

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

// Scales the normalised rect by the target's size, or the screen's when there is no target. On a
// 1080x1920 screen the rect (0.5, 0, 0.5, 1) becomes x 540, y 0, width 540, height 1920.
Rect Camera::PixelRect() const {
    const CameraScreen& screen = RunScreen();
    const float w = target_ ? static_cast<float>(target_->Width()) : static_cast<float>(screen.width);
    const float h = target_ ? static_cast<float>(target_->Height()) : static_cast<float>(screen.height);
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A rect without height counts as square, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

bool Camera::StackContains(const Camera* camera) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const Ref<Camera>& r) { return r.Get() == camera; });
}

// An orthographic view has the same size at every z, while a perspective one grows with it. With a
// 60 degree field of view and z = 10, half the height is tan(30°) * 10, about 5.77; at an aspect
// of 0.5625 half the width is about 3.25.
Vector2 Camera::HalfExtents(float z) const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * z;
    return {halfHeight * Aspect(), halfHeight};
}

// --- conversions ---------------------------------------------------------------------------

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes only position and rotation. The transform's scale is left out, so the resulting z
    // stays a distance in world units.
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    float z = local.z;
    // Only the divisor is moved off zero, and it keeps its sign; the returned z is still the true
    // distance.
    if (!orthographic_ && Mathf::Abs(z) < kMinDepth) z = z < 0 ? -kMinDepth : kMinDepth;
    const Vector2 half = HalfExtents(z);
    // Maps -half..half to 0..1: with a half width of 3.25, a local x of 3.25 gives 0.5 + 3.25 /
    // 6.5 = 1, the right edge. In perspective a point behind the camera has negative half extents
    // and comes out mirrored, so callers must check the sign of z before using x and y.
    return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The z passed in picks the depth. In perspective a z of 0 makes both extents 0, so every
    // viewport point lands on the camera's own position.
    const Vector2 half = HalfExtents(viewport.z);
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    const Transform& t = transform();
    return t.Position() + t.Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    // An axis without pixels yields 0 instead of dividing by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, not at the camera, so distances along it are measured from
    // there.
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip_});
    if (orthographic_) return {nearPoint, transform().Forward()};
    // A second point one unit deeper under the same viewport position gives the perspective
    // direction. It is normalised because towards the edges the two points lie more than one unit
    // apart.
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip_ + 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

// --- frame record --------------------------------------------------------------------------

void Camera::LateUpdate() {
    // An overlay does not count itself; its frames come from the base cameras that list it, once
    // for each entry.
    if (renderType_ != CameraRenderType::Base) return;
    ++framesRendered_;
    if (target_) target_->NoteRender(cullingMask_);
    for (auto& ref : stack_) {
        Camera* overlay = ref.Get();
        // Skips dead entries, disabled overlays and the camera itself, which was already counted
        // above.
        if (overlay && overlay != this && overlay->IsActiveAndEnabled()) ++overlay->framesRendered_;
    }
}

// --- template fields -----------------------------------------------------------------------

namespace {
// {width, height, depth, name}: a new texture of that size, bounded so a bad template cannot
// ask for a huge one.
std::optional<std::shared_ptr<RenderTexture>> AsTexture(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    auto width = Member(v, "width", read::Int, 256);
    auto height = Member(v, "height", read::Int, 256);
    auto depth = Member(v, "depth", read::Int, 24);
    auto name = Member(v, "name", read::Name, std::string());
    // A field of the wrong type or a side outside 1..4096 rejects the whole texture, so 4096
    // passes while 0 and 4097 do not.
    if (!width || !height || !depth || !name || *width <= 0 || *height <= 0 || *width > 4096 || *height > 4096)
        return std::nullopt;
    return RenderTexture::New(*width, *height, *depth, *name);
}
std::string ShowTexture(const std::shared_ptr<RenderTexture>& t) {
    return t ? Str(t->Name(), " ", t->Width(), "x", t->Height()) : std::string("none");
}
}  // namespace

const Reader<std::shared_ptr<RenderTexture>> read::NewRenderTexture{
    &AsTexture, "a texture {width, height, depth, name} of 1 to 4096 pixels a side", &ShowTexture};

void Camera::Declare(FieldsOf<Camera>& f) {
    f.Field("fieldOfView", &Camera::fieldOfView_).Set(&Camera::SetFieldOfView);
    f.Field("orthographic", &Camera::orthographic_);
    f.Field("orthographicSize", &Camera::orthographicSize_);
    f.Field("nearClipPlane", &Camera::nearClip_);
    f.Field("farClipPlane", &Camera::farClip_);
    f.Field("depth", &Camera::depth_);
    f.Field("backgroundColor", &Camera::background_);
    f.Field("cullingMask", &Camera::cullingMask_, read::LayerMask);
    f.Field("rect", &Camera::rect_);
    // The names stand in the same order as the enumerators of CameraClearFlags; keep the two in
    // step.
    f.Enum("clearFlags", &Camera::clearFlags_, {"Skybox", "SolidColor", "Depth", "Nothing"});
    f.Enum("renderType", &Camera::renderType_, {"Base", "Overlay"});
    // Overlay cameras by reference ("@Path"); a copy shares the original's stack and texture.
    f.Custom(
        "stack",
        [](Camera& c, const Json& v, const FieldScope& s) {
            // Null leaves the present stack alone, while an empty list clears it.
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped("stack", "a list of camera references");
                return;
            }
            c.stack_.clear();
            for (auto& ref : v) {
                if (Camera* overlay = s.Context().Find<Camera>(ref))
                    c.stack_.emplace_back(overlay);
                else
                    Log::Warning(Str(s.Where(), ": stack entry ", ref.dump(), " is not a camera; left out"));
            }
        },
        [](const Camera& from, Camera& to) { to.stack_ = from.stack_; },
        [](const Camera& c) {
            std::string names;
            for (auto& ref : c.stack_)
                names += (names.empty() ? "" : ",") + (ref ? ref->Name() : std::string("none"));
            return names;
        });
    f.Field("targetTexture", &Camera::target_, read::NewRenderTexture);
    f.Field("renderPostProcessing", &Camera::renderPostProcessing_);
}

}  // namespace engine
