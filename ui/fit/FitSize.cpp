/*
 * Moves sizes between template records, configurations and the object's UI rectangle. The base
 * picks the configuration for the device class and calls Apply, while Take captures the current
 * layout into one. The position is optional on the way in; size and scale are always written.
 */
#include "ui/fit/FitSize.h"

#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
std::optional<FitSize::Config> AsConfig(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    FitSize::Config c;
    auto enable = Member(v, "enablePosi", read::Bool, c.enablePosi);
    auto pos = Member(v, "pos", read::Vec2, c.pos);
    auto size = Member(v, "sizeDelta", read::Vec2, c.sizeDelta);
    auto scale = Member(v, "localScale", read::Vec3, c.localScale);
    // A single unreadable member rejects the whole record; missing ones keep the defaults held in
    // c.
    if (!enable || !pos || !size || !scale) return std::nullopt;
    return FitSize::Config{*enable, *pos, *size, *scale};
}
std::string ShowConfig(const FitSize::Config& c) {
    // A dash stands for the position when it would not be applied.
    return Str(c.enablePosi ? read::ShowVector2(c.pos) : std::string("-"), " ", read::ShowVector2(c.sizeDelta), " ",
               read::ShowVector3(c.localScale));
}
constexpr Reader<FitSize::Config> kConfig{&AsConfig, "a size {enablePosi, pos, sizeDelta, localScale}", &ShowConfig};
}  // namespace

void FitSize::Apply(const Config& c) {
    RectTransform& rt = RectTransform::Of(gameObject());
    // When disabled, the rectangle keeps the anchored position it already has.
    if (c.enablePosi) rt.SetAnchoredPosition(c.pos);
    rt.SetSizeDelta(c.sizeDelta);
    rt.transform().SetLocalScale(c.localScale);
}

void FitSize::Take(Config& c) {
    RectTransform& rt = RectTransform::Of(gameObject());
    // Captured even while enablePosi is false, so the position is there if the flag is turned on
    // later.
    c.pos = rt.AnchoredPosition();
    c.sizeDelta = rt.SizeDelta();
    c.localScale = rt.transform().LocalScale();
}

void FitSize::Declare(FieldsOf<FitSize>& f) {
    DeclareConfigs(f, kConfig);
}
