#include "engine/ui/Canvas.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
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

void Canvas::ApplyFields(const Json& fields, TemplateContext&) {
    sortingOrder_ = TemplateContext::Int(fields, "sortingOrder", sortingOrder_);
    overrideSorting_ = TemplateContext::Bool(fields, "overrideSorting", overrideSorting_);
    renderMode_ = static_cast<RenderMode>(UiFields::EnumName(
        fields, "renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}, static_cast<int>(renderMode_),
        *this));
    if (auto e = UiFields::Enabled(fields)) SetEnabled(*e);
}

std::unique_ptr<Component> Canvas::Clone() const {
    auto c = std::make_unique<Canvas>();
    c->sortingOrder_ = sortingOrder_;
    c->overrideSorting_ = overrideSorting_;
    c->renderMode_ = renderMode_;
    c->SetEnabled(Enabled());
    return c;
}

}  // namespace engine
