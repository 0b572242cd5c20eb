#pragma once
// Line renderer stand-in: the polyline, widths, colours and sorting the game sets, kept so
// tests can read back what would have been drawn.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class LineRenderer : public WithFields<LineRenderer, Component> {
public:
    // Vertices. Growing the count adds points at the origin; an index out of range logs a
    // warning and changes nothing (reads give the origin).
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }

    // Look
    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool Loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }
    // Colour properties of the line's material ("_BaseColor"); unset ones read as white.
    void SetMaterialColor(const std::string& property, Color c) { materialColors_[property] = c; }
    Color GetMaterialColor(const std::string& property) const;
    bool HasMaterialColor(const std::string& property) const { return materialColors_.count(property) > 0; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<LineRenderer>& f);

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1;
    float endWidth_ = 1;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
    int sortingOrder_ = 0;
    bool enabled_ = true;
    std::map<std::string, Color> materialColors_;
};

}  // namespace engine
