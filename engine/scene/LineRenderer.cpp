/*
 * Keeps a polyline's points and material colours within bounds for callers, and declares how a
 * template fills them. Code and templates end in the same members: a listed polyline replaces the
 * points through a reader, while a bare count goes through the same resize that code uses.
 */
#include "engine/scene/LineRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"

namespace engine {

// A negative count becomes 0 before the cast, since -1 as size_t would ask for an enormous vector.
// Going from 5 to 3 drops the last two points for good.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<size_t>(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning(Str("LineRenderer on '", gameObject().Name(), "': SetPosition index ", index, " out of 0..",
                         PositionCount() - 1));
        return;
    }
    positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[index] : Vector3::zero();
}

Color LineRenderer::GetMaterialColor(const std::string& property) const {
    auto it = materialColors_.find(property);
    return it == materialColors_.end() ? Color::white() : it->second;
}

namespace {
// [[x, y, z], ...]
std::optional<std::vector<Vector3>> AsPoints(const Json& v) {
    if (!v.is_array()) return std::nullopt;
    std::vector<Vector3> points;
    for (auto& p : v) {
        auto point = read::AsVector3(p);
        // One bad element rejects the whole list, so a caller gets either all the points or none.
        if (!point) return std::nullopt;
        points.push_back(*point);
    }
    return points;
}
std::string ShowPoints(const std::vector<Vector3>& points) {
    std::string out;
    for (auto& p : points) out += read::ShowVector3(p);
    return out;
}
constexpr Reader<std::vector<Vector3>> kPoints{&AsPoints, "a list of points", &ShowPoints};
}  // namespace

void LineRenderer::Declare(FieldsOf<LineRenderer>& f) {
    f.Field("positions", &LineRenderer::positions_, kPoints);
    // Without positions: that many points at the origin.
    f.Custom("positionCount", [](LineRenderer& l, const Json& v, const FieldScope& s) {
        // Listed points win over a count: 5 beside three points leaves three, whichever key comes
        // first. A null count changes nothing.
        if (v.is_null() || FindField(s.AllFields(), "positions")) return;
        // A negative number is still an int, so it passes here and SetPositionCount turns it into
        // an empty line.
        if (auto count = read::AsInt(v))
            l.SetPositionCount(*count);
        else
            s.Mistyped("positionCount", read::Int.expected);
    });
    f.Field("startWidth", &LineRenderer::startWidth_);
    f.Field("endWidth", &LineRenderer::endWidth_);
    f.Field("startColor", &LineRenderer::startColor_);
    f.Field("endColor", &LineRenderer::endColor_);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
    f.Field("loop", &LineRenderer::loop_);
    f.Field("sortingOrder", &LineRenderer::sortingOrder_);
    f.Field("enabled", &LineRenderer::enabled_);
    // Set by code, not templates, yet part of how the copy looks.
    f.BeforeCopy([](const LineRenderer& from, LineRenderer& to) { to.materialColors_ = from.materialColors_; });
}

}  // namespace engine
