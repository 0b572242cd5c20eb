/*
 * Supplies the base adapter with rectangle configurations and applies the one it chooses. Declare
 * registers how "configs" is read, copied and shown; Configs hands the entries out as base
 * pointers, and OnConfigUsed writes the chosen one to the transform.
 */
#include "ui/fit/RectLayoutAdapter.h"

#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// Both members are parsed before either is stored, so a record with a good localPos but a bad
// localScale leaves c unchanged.
bool ReadRect(RectLayoutAdapter::Config& c, const Json& record) {
    auto pos = Member(record, "localPos", read::Vec2, c.localPos);
    auto scale = Member(record, "localScale", read::Vec2, c.localScale);
    if (!pos || !scale) return false;
    c.localPos = *pos;
    c.localScale = *scale;
    return true;
}
}  // namespace

std::vector<const AspectRatioAdapter::Config*> RectLayoutAdapter::Configs() const { return ConfigPointers(configs); }

void RectLayoutAdapter::OnConfigUsed(const AspectRatioAdapter::Config& chosen) {
    // The downcast holds because Configs offers only this class's Config entries.
    const auto& c = static_cast<const Config&>(chosen);
    Transform& t = RectTransform::Of(gameObject()).transform();
    // A z scale of 0, as the layouts were made: a flat UI element does not care.
    t.SetLocalScale({c.localScale.x, c.localScale.y, 0});
    t.SetLocalPosition({c.localPos.x, c.localPos.y, 0});
}

void RectLayoutAdapter::Declare(FieldsOf<RectLayoutAdapter>& f) {
    f.Custom(
        "configs", [](RectLayoutAdapter& a, const Json& v, const FieldScope& s) { ReadConfigs(a.configs, v, s, &ReadRect); },
        [](const RectLayoutAdapter& from, RectLayoutAdapter& to) { to.configs = from.configs; },
        [](const RectLayoutAdapter& a) { return ShowConfigs(a.configs.size()); });
}
