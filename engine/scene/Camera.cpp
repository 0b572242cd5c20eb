#include "engine/scene/Camera.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneFields.h"

namespace engine {

namespace {
int g_screenWidth = Camera::kDefaultScreenWidth;
int g_screenHeight = Camera::kDefaultScreenHeight;
constexpr float kMinDepth = 1e-6f;  // keeps perspective division finite at the camera's own plane
}  // namespace

// --- cameras of the world ------------------------------------------------------------------

Camera* Camera::Main() {
    World* w = World::Current();
    if (!w) return nullptr;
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
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

int Camera::ScreenWidth() { return g_screenWidth; }
int Camera::ScreenHeight() { return g_screenHeight; }

void Camera::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning(Str("Camera: screen size ", width, "x", height, " ignored; keeping ", g_screenWidth, "x",
                         g_screenHeight));
        return;
    }
    g_screenWidth = width;
    g_screenHeight = height;
}

// --- projection ----------------------------------------------------------------------------

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

Rect Camera::PixelRect() const {
    const float w = target_ ? static_cast<float>(target_->Width()) : static_cast<float>(g_screenWidth);
    const float h = target_ ? static_cast<float>(target_->Height()) : static_cast<float>(g_screenHeight);
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

bool Camera::StackContains(const Camera* camera) const {
    return std::any_of(stack_.begin(), stack_.end(), [&](const Ref<Camera>& r) { return r.Get() == camera; });
}

Vector2 Camera::HalfExtents(float z) const {
    const float halfHeight =
        orthographic_ ? orthographicSize_ : Mathf::Tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad) * z;
    return {halfHeight * Aspect(), halfHeight};
}

// --- conversions ---------------------------------------------------------------------------

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    const Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    float z = local.z;
    if (!orthographic_ && Mathf::Abs(z) < kMinDepth) z = z < 0 ? -kMinDepth : kMinDepth;
    const Vector2 half = HalfExtents(z);
    return {0.5f + local.x / (2.0f * half.x), 0.5f + local.y / (2.0f * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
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
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip_});
    if (orthographic_) return {nearPoint, transform().Forward()};
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClip_ + 1.0f});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

// --- frame record --------------------------------------------------------------------------

void Camera::LateUpdate() {
    if (renderType_ != CameraRenderType::Base) return;
    ++framesRendered_;
    if (target_) target_->NoteRender(cullingMask_);
    for (auto& ref : stack_) {
        Camera* overlay = ref.Get();
        if (overlay && overlay != this && overlay->IsActiveAndEnabled()) ++overlay->framesRendered_;
    }
}

// --- template data -------------------------------------------------------------------------

void Camera::ApplyFields(const Json& fields, TemplateContext& ctx) {
    using namespace scenefields;
    const std::string where = Where("Camera", gameObject().Name());
    if (auto v = ReadFloat(fields, "fieldOfView", where)) SetFieldOfView(*v);
    if (auto v = ReadBool(fields, "orthographic", where)) orthographic_ = *v;
    if (auto v = ReadFloat(fields, "orthographicSize", where)) orthographicSize_ = *v;
    if (auto v = ReadFloat(fields, "nearClipPlane", where)) nearClip_ = *v;
    if (auto v = ReadFloat(fields, "farClipPlane", where)) farClip_ = *v;
    if (auto v = ReadFloat(fields, "depth", where)) depth_ = *v;
    if (auto v = ReadColor(fields, "backgroundColor", where)) background_ = *v;
    if (auto v = ReadLayerMask(fields, "cullingMask", where)) cullingMask_ = *v;
    if (auto v = ReadRect(fields, "rect", where)) rect_ = *v;
    if (auto v = ReadBool(fields, "enabled", where)) SetEnabled(*v);
    if (auto v = ReadString(fields, "clearFlags", where)) {
        if (*v == "Skybox") clearFlags_ = CameraClearFlags::Skybox;
        else if (*v == "SolidColor") clearFlags_ = CameraClearFlags::SolidColor;
        else if (*v == "Depth") clearFlags_ = CameraClearFlags::Depth;
        else if (*v == "Nothing") clearFlags_ = CameraClearFlags::Nothing;
        else Log::Warning(Str(where, ": unknown clearFlags '", *v, "'"));
    }
    if (auto v = ReadString(fields, "renderType", where)) {
        if (*v == "Base") renderType_ = CameraRenderType::Base;
        else if (*v == "Overlay") renderType_ = CameraRenderType::Overlay;
        else Log::Warning(Str(where, ": unknown renderType '", *v, "'"));
    }
    if (auto it = fields.find("stack"); it != fields.end()) {
        if (!it->is_array()) {
            Log::Warning(Str(where, ": field 'stack' is not a list of camera references"));
        } else {
            stack_.clear();
            for (auto& ref : *it) {
                Camera* c = ctx.Find<Camera>(ref);
                if (c) stack_.emplace_back(c);
                else Log::Warning(Str(where, ": stack entry ", ref.dump(), " is not a camera; left out"));
            }
        }
    }
    if (auto it = fields.find("targetTexture"); it != fields.end() && it->is_object()) {
        target_ = RenderTexture::New(TemplateContext::Int(*it, "width", 256), TemplateContext::Int(*it, "height", 256),
                                     TemplateContext::Int(*it, "depth", 24), TemplateContext::String(*it, "name"));
    }
}

std::unique_ptr<Component> Camera::Clone() const {
    auto c = std::make_unique<Camera>();
    c->fieldOfView_ = fieldOfView_;
    c->orthographic_ = orthographic_;
    c->orthographicSize_ = orthographicSize_;
    c->nearClip_ = nearClip_;
    c->farClip_ = farClip_;
    c->rect_ = rect_;
    c->cullingMask_ = cullingMask_;
    c->depth_ = depth_;
    c->clearFlags_ = clearFlags_;
    c->background_ = background_;
    c->renderType_ = renderType_;
    c->stack_ = stack_;
    c->target_ = target_;
    c->SetEnabled(Enabled());
    return c;
}

}  // namespace engine
