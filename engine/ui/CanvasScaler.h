#pragma once
// Scales a root canvas to the screen. With ScaleWithScreenSize the factor blends the width
// and height ratios to the reference resolution in log space (match 0 follows the width,
// 1 the height), so a 0.5 match halves the difference on screens of another shape.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public WithFields<CanvasScaler, Component> {
public:
    CanvasScaler() { SetTypeName("CanvasScaler"); }

    // Settings
    CanvasScaleMode ScaleMode() const { return mode_; }
    void SetScaleMode(CanvasScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // The factor of ConstantPixelSize.
    float ConstantScale() const { return constantScale_; }
    void SetConstantScale(float s) { constantScale_ = s; }

    // Canvas units to pixels, for the current screen or a given one.
    float ScaleFactor() const;
    // Inline: every root canvas asks each frame, and the answer is nearly always the last one.
    float ScaleFactorFor(Vector2 screen) const {
        if (mode_ == CanvasScaleMode::ScaleWithScreenSize && screen == last_.screen && reference_ == last_.reference &&
            match_ == last_.match)
            return last_.scale;
        return ComputeScaleFactor(screen);
    }
    static float BlendedScale(Vector2 screen, Vector2 reference, float match);

    // Template fields
    static void Declare(FieldsOf<CanvasScaler>& f);

private:
    // The factor when the last one does not fit: a constant one, or a new blend kept as the last.
    float ComputeScaleFactor(Vector2 screen) const;

    CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080.f, 1920.f};
    float match_ = 0.f;
    float constantScale_ = 1.f;
    // The last blended factor and what it was computed from: the screen rarely changes, and
    // every frame asks.
    struct Blended {
        Vector2 screen{-1.f, -1.f};
        Vector2 reference{};
        float match = 0;
        float scale = 1;
    };
    mutable Blended last_;
};

}  // namespace engine
