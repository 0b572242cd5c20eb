#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float CanvasScaler::BlendedScale(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float CanvasScaler::ScaleFactor() const { return ScaleFactorFor(UiScreen::Size()); }

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (mode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.f;
    return BlendedScale(screen, reference_, match_);
}

void CanvasScaler::ApplyFields(const Json& fields, TemplateContext&) {
    mode_ = static_cast<CanvasScaleMode>(UiFields::EnumName(fields, "uiScaleMode",
                                                            {"ConstantPixelSize", "ScaleWithScreenSize"},
                                                            static_cast<int>(mode_), *this));
    Vector2 reference = UiFields::Vec2(fields, "referenceResolution", reference_, *this);
    if (reference.x > 0 && reference.y > 0)
        reference_ = reference;
    else
        UiFields::Warn(*this, "referenceResolution", "must be positive; kept the old one");
    float match = TemplateContext::Float(fields, "matchWidthOrHeight", TemplateContext::Float(fields, "match", match_));
    SetMatchWidthOrHeight(match);
    constantScale_ = TemplateContext::Float(fields, "scaleFactor", constantScale_);
}

std::unique_ptr<Component> CanvasScaler::Clone() const {
    auto c = std::make_unique<CanvasScaler>();
    c->mode_ = mode_;
    c->reference_ = reference_;
    c->match_ = match_;
    c->constantScale_ = constantScale_;
    return c;
}

}  // namespace engine
