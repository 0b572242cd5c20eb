#include "engine/ui/Canvas.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject().ParentObject(); g; g = g->ParentObject())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    root->RefreshLayout();
    return root->appliedScale_;
}

void Canvas::RefreshLayout() {
    if (refreshing_ || renderMode_ == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    Vector2 screen = UiScreen::Size();
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.f;
    if (applied_ && screen == appliedScreen_ && scale == appliedScale_) return;

    refreshing_ = true;
    auto apply = [&] {
        rt->anchorMin_ = Vector2::zero();
        rt->anchorMax_ = Vector2::zero();
        rt->pivot_ = {0.5f, 0.5f};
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

const FieldList& Canvas::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Canvas> f(BehaviourFields());
        f.Field("sortingOrder", &Canvas::sortingOrder_);
        f.Field("overrideSorting", &Canvas::overrideSorting_);
        f.Enum("renderMode", &Canvas::renderMode_, {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
        return f;
    }();
    return table;
}

const FieldTable* Canvas::Fields() const { return &DeclaredFields(); }

}  // namespace engine
