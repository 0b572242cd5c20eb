/*
 * Reads inset records and lays out the screen rectangle with the one the base chooses. Configs
 * exposes the list as base pointers, and OnConfigUsed turns the winner back into the full type to
 * reach its insets. Declare ties the list and the rectangle to the template.
 */
#include "ui/fit/LongScreenAdapter.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {
bool ReadInsets(LongScreenAdapter::Config& c, const Json& record) {
    auto left = Member(record, "left", read::Float, 0.f);
    auto right = Member(record, "right", read::Float, 0.f);
    auto up = Member(record, "up", read::Float, 0.f);
    auto down = Member(record, "down", read::Float, 0.f);
    // Returning false makes ReadConfigs drop this record with a warning and go on with the next; a
    // missing inset is just zero.
    if (!left || !right || !up || !down) return false;
    c.left = *left;
    c.right = *right;
    c.up = *up;
    c.down = *down;
    return true;
}
}  // namespace

// The pointers refer into configs, so they hold only until that vector changes.
std::vector<const AspectRatioAdapter::Config*> LongScreenAdapter::Configs() const { return ConfigPointers(configs); }

void LongScreenAdapter::OnConfigUsed(const AspectRatioAdapter::Config& chosen) {
    // The downcast is valid because Configs hands out only elements of configs, which have this
    // type.
    const auto& c = static_cast<const Config&>(chosen);
    RectTransform* rect = screenRect.Get(*this);
    if (!rect) {
        Log::Warning(Str("LongScreenAdapter on '", Name(), "' has no screen rectangle to lay out"));
        return;
    }
    // Anchors at the parent's corners make the offsets below true edge insets: left 30 and down 10
    // give a minimum of (30, 10).
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({c.left, c.down});
    rect->SetOffsetMax({-c.right, -c.up});
}

void LongScreenAdapter::Declare(FieldsOf<LongScreenAdapter>& f) {
    f.Custom(
        "configs", [](LongScreenAdapter& a, const Json& v, const FieldScope& s) { ReadConfigs(a.configs, v, s, &ReadInsets); },
        [](const LongScreenAdapter& from, LongScreenAdapter& to) { to.configs = from.configs; },
        [](const LongScreenAdapter& a) { return ShowConfigs(a.configs.size()); });
    f.Field("screenRect", &LongScreenAdapter::screenRect);
}
