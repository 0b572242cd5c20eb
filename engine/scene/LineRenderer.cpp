#include "engine/scene/LineRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneFields.h"

namespace engine {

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

void LineRenderer::ApplyFields(const Json& fields, TemplateContext& ctx) {
    (void)ctx;
    using namespace scenefields;
    const std::string where = Where("LineRenderer", gameObject().Name());
    if (auto it = fields.find("positions"); it != fields.end()) {
        std::vector<Vector3> points;
        bool ok = it->is_array();
        if (ok)
            for (auto& p : *it) {
                Json one{{"p", p}};
                auto v = ReadVector3(one, "p", where);
                if (!v) {
                    ok = false;
                    break;
                }
                points.push_back(*v);
            }
        if (ok) positions_ = std::move(points);
        else Log::Warning(Str(where, ": field 'positions' is not a list of points; ignored"));
    } else if (auto v = ReadFloat(fields, "positionCount", where)) {
        SetPositionCount(static_cast<int>(*v));
    }
    if (auto v = ReadFloat(fields, "startWidth", where)) startWidth_ = *v;
    if (auto v = ReadFloat(fields, "endWidth", where)) endWidth_ = *v;
    if (auto v = ReadColor(fields, "startColor", where)) startColor_ = *v;
    if (auto v = ReadColor(fields, "endColor", where)) endColor_ = *v;
    if (auto v = ReadBool(fields, "useWorldSpace", where)) useWorldSpace_ = *v;
    if (auto v = ReadBool(fields, "loop", where)) loop_ = *v;
    if (auto v = ReadFloat(fields, "sortingOrder", where)) sortingOrder_ = static_cast<int>(*v);
    if (auto v = ReadBool(fields, "enabled", where)) enabled_ = *v;
}

std::unique_ptr<Component> LineRenderer::Clone() const {
    auto l = std::make_unique<LineRenderer>();
    l->positions_ = positions_;
    l->startWidth_ = startWidth_;
    l->endWidth_ = endWidth_;
    l->startColor_ = startColor_;
    l->endColor_ = endColor_;
    l->useWorldSpace_ = useWorldSpace_;
    l->loop_ = loop_;
    l->sortingOrder_ = sortingOrder_;
    l->enabled_ = enabled_;
    l->materialColors_ = materialColors_;
    return l;
}

}  // namespace engine
