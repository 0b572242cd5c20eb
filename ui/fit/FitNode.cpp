/*
 * Moves placements between template records, configurations and the object's transform. Declare
 * registers the reader for the three device classes, the base picks one of them, and Apply writes
 * it; Take does the reverse. All values are local, so they are relative to the parent.
 */
#include "ui/fit/FitNode.h"

#include "engine/core/GameObject.h"

using namespace engine;

namespace {
std::optional<FitNode::Config> AsConfig(const Json& v) {
    if (!v.is_object()) return std::nullopt;
    FitNode::Config c;
    auto pos = Member(v, "pos", read::Vec3, c.pos);
    auto rot = Member(v, "rot", read::Vec3, c.rot);
    auto sca = Member(v, "sca", read::Vec3, c.sca);
    // One unreadable member rejects the whole record, so a placement is never half read. A record
    // with only pos [0, 10, 0] keeps zero angles and unit scale.
    if (!pos || !rot || !sca) return std::nullopt;
    return FitNode::Config{*pos, *rot, *sca};
}
std::string ShowConfig(const FitNode::Config& c) {
    return Str(read::ShowVector3(c.pos), " ", read::ShowVector3(c.rot), " ", read::ShowVector3(c.sca));
}
constexpr Reader<FitNode::Config> kConfig{&AsConfig, "a placement {pos, rot, sca}", &ShowConfig};
}  // namespace

void FitNode::Apply(const Config& c) {
    Transform& t = transform();
    t.SetLocalPosition(c.pos);
    t.SetLocalEulerAngles(c.rot);
    t.SetLocalScale(c.sca);
}

void FitNode::Take(Config& c) const {
    const Transform& t = transform();
    c.pos = t.LocalPosition();
    c.rot = t.LocalEulerAngles();
    c.sca = t.LocalScale();
}

void FitNode::Declare(FieldsOf<FitNode>& f) {
    DeclareConfigs(f, kConfig);
}
