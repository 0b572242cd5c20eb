/*
 * Finds the root of a canvas hierarchy and fits that root to the screen. Hierarchy lookups go
 * through CacheHierarchy, which repeats them only when the world's hierarchy version has moved.
 * RefreshLayout is reached from Awake, LateUpdate and ScaleFactor, and returns early while screen
 * and scale equal those of the last layout.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void Canvas::CacheHierarchy() const {
    World* world = World::Current();
    const uint64_t version = world ? world->HierarchyVersion() : 0;
    // Version 0 also stands for having no world and is not taken as a hit, so in that case each
    // call walks the parents again.
    if (version != 0 && version == cachedVersion_) return;
    auto* self = const_cast<Canvas*>(this);
    Canvas* root = self;
    // The walk goes on past the first canvas it meets, so the topmost one wins. With none above,
    // the root stays this canvas.
    for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    cachedRoot_ = root == this;
    cachedRootCanvas_ = root;
    cachedRect_ = GetComponent<RectTransform>();
    cachedScaler_ = GetComponent<CanvasScaler>();
    cachedVersion_ = version;
}

bool Canvas::IsRootCanvas() const {
    CacheHierarchy();
    return cachedRoot_;
}

Canvas* Canvas::RootCanvas() {
    CacheHierarchy();
    return cachedRootCanvas_;
}

RectTransform* Canvas::CachedRect() {
    CacheHierarchy();
    return cachedRect_;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    // Laying out first makes the scale fit the current screen even before LateUpdate has run. A
    // world-space root skips layout and returns its last applied scale, which starts at 1.
    root->RefreshLayout();
    return root->appliedScale_;
}

void Canvas::RefreshLayout() {
    if (refreshing_ || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = CachedRect();  // refreshes the root flag too
    if (!cachedRoot_ || !rt) return;
    Vector2 screen = UiScreen::Size();
    CanvasScaler* scaler = cachedScaler_;
    float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.f;
    if (applied_ && screen == appliedScreen_ && scale == appliedScale_) return;

    refreshing_ = true;
    auto apply = [&] {
        rt->anchorMin_ = Vector2::zero();
        rt->anchorMax_ = Vector2::zero();
        rt->pivot_ = {0.5f, 0.5f};
        // Size times scale gives the screen back: 1080x1920 pixels at scale 1.5 make a 720x1280
        // rect. With both anchors at zero and a centred pivot, half the screen is the position
        // that covers it.
        rt->sizeDelta_ = screen / scale;
        rt->anchoredPosition_ = screen * 0.5f;
        transform().SetLocalScale({scale, scale, scale});
    };
    if (!applied_) {
        // First layout: nothing under us was placed against a real screen yet.
        apply();
        rt->WriteTransform();
    } else {
        RectTransform::SyncTree(gameObject());
        apply();
        RectTransform::WriteTree(gameObject());
    }
    applied_ = true;
    appliedScreen_ = screen;
    appliedScale_ = scale;
    refreshing_ = false;
}

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    RefreshLayout();
}

void Canvas::LateUpdate() { RefreshLayout(); }

void Canvas::Declare(FieldsOf<Canvas>& f) {
    f.Field("sortingOrder", &Canvas::sortingOrder_);
    f.Field("overrideSorting", &Canvas::overrideSorting_);
    f.Enum("renderMode", &Canvas::renderMode_, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
}

}  // namespace engine
