/*
 * Computes the factor from canvas units to pixels, either a constant or a blend of the width and
 * height ratios. ScaleFactorFor answers repeated questions from last_, and a miss lands in
 * ComputeScaleFactor, which stores the new blend with its inputs.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/ui/UiScreen.h"

namespace engine {

void CanvasScaler::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

float CanvasScaler::BlendedScale(Vector2 screen, Vector2 reference, float match) {
    // The logarithms below need positive ratios, so an empty screen or reference falls back to 1.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // A 2160x1920 screen against 1080x1920 has logs 1 and 0, so match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, match));
}

float CanvasScaler::ScaleFactor() const { return ScaleFactorFor(UiScreen::Size()); }

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    // A constant of zero or less becomes 1, since the canvas divides the screen size by this
    // factor.
    if (mode_ == CanvasScaleMode::ConstantPixelSize) return constantScale_ > 0 ? constantScale_ : 1.f;
    last_ = Blended{screen, reference_, match_, BlendedScale(screen, reference_, match_)};
    return last_.scale;
}

namespace {
std::optional<Vector2> PositiveSize(const Json& v) {
    auto size = read::AsVector2(v);
    if (size && size->x > 0 && size->y > 0) return size;
    return std::nullopt;
}
constexpr Reader<Vector2> kResolution{&PositiveSize, "a pair of positive numbers", &read::ShowVector2};
}  // namespace

void CanvasScaler::Declare(FieldsOf<CanvasScaler>& f) {
    f.Enum("uiScaleMode", &CanvasScaler::mode_, {"ConstantPixelSize", "ScaleWithScreenSize"});
    f.Field("referenceResolution", &CanvasScaler::reference_, kResolution);
    f.Field("matchWidthOrHeight", &CanvasScaler::match_).Set(&CanvasScaler::SetMatchWidthOrHeight).Alias("match");
    f.Field("scaleFactor", &CanvasScaler::constantScale_);
}

}  // namespace engine
