#pragma once
// A canvas draws the UI under it. The root canvas (no canvas above it) is laid out from the
// screen: its rectangle is the screen size divided by the canvas scaler's factor and its
// Transform is scaled by that factor, so coordinates under it come out in screen pixels.
// A nested canvas with override sorting starts its own draw group, drawn by its sorting
// order among the other groups; a nested canvas without it draws in line with its parent.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public WithFields<Canvas, Behaviour> {
public:
    Canvas() { SetTypeName("Canvas"); }

    // Sorting
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    // True for a root canvas and for a nested one with override sorting.
    bool StartsDrawGroup() const { return IsRootCanvas() || overrideSorting_; }

    // Mode and hierarchy
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The root canvas's scale from canvas units to pixels.
    float ScaleFactor();

    // Lays the root canvas out for the current screen; cheap when nothing changed. Layout
    // reads call it, so game code rarely needs to.
    void RefreshLayout();

    // Engine callbacks
    void Awake() override;
    void LateUpdate() override;

    // Template fields
    static void Declare(FieldsOf<Canvas>& f);

private:
    RectTransform* CachedRect();
    // Refreshes the cached hierarchy facts when the hierarchy changed since they were taken.
    void CacheHierarchy() const;

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    bool applied_ = false;      // laid out at least once
    Vector2 appliedScreen_{};   // screen pixels of the last layout
    float appliedScale_ = 1;    // scale factor of the last layout
    bool refreshing_ = false;   // guards the layout reads made while laying out
    // What the hierarchy said at `cachedVersion_` (the world's hierarchy version): every frame
    // asks, it rarely changes.
    mutable uint64_t cachedVersion_ = 0;
    mutable bool cachedRoot_ = true;
    mutable Canvas* cachedRootCanvas_ = nullptr;
    mutable RectTransform* cachedRect_ = nullptr;
    mutable CanvasScaler* cachedScaler_ = nullptr;
};

}  // namespace engine
