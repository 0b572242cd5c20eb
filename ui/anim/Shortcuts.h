#pragma once
// The own tween engine's form of a shortcut: one property of one object, from its current
// value to a target, owned by the object (Properties.h has the properties).
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/Properties.h"

namespace MiniAnimation::detail {

template <class P>
MiniAnim MiniOn(typename P::Target& target, typename P::Value targetValue, float duration, MiniCurve curve) {
    props::Bound<typename P::Value> b = props::Bind<P>(target);
    return MiniAnimate::MiniToWith<typename P::Value>(std::move(b.owner), std::move(b.get), std::move(b.set),
                                                      DefaultLerp<typename P::Value>(), targetValue, duration, curve);
}

}  // namespace MiniAnimation::detail
