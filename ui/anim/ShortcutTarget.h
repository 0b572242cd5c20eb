#pragma once
// Builds a shortcut's getter and setter around one engine object. The object is held through
// a Ref, so a destroyed target makes the animation fail cleanly at its next step instead of
// touching freed memory.
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/anim/MiniAnimate.h"

namespace MiniAnimation::detail {

template <class Obj>
Obj& Alive(const engine::Ref<Obj>& ref) {
    Obj* object = ref.Get();
    if (!object) throw TargetDestroyed();
    return *object;
}

// read(Obj&) -> T, write(Obj&, T); both captureless, so the closures stay small.
template <class T, class Obj, class Read, class Write>
MiniAnim MiniOn(Obj& target, Read read, Write write, T targetValue, float duration, MiniCurve curve) {
    engine::Ref<Obj> ref(&target);
    return MiniAnimate::MiniTo([ref, read]() -> T { return read(Alive(ref)); },
                               [ref, write](T value) { write(Alive(ref), value); }, targetValue, duration, curve);
}

// Nodes are reached through their object: a Transform is not an engine object of its own.
template <class T, class Read, class Write>
MiniAnim MiniOnNode(engine::Transform& transform, Read read, Write write, T targetValue, float duration,
                    MiniCurve curve) {
    return MiniOn<T>(
        transform.gameObject(), [read](engine::GameObject& g) { return read(g.GetTransform()); },
        [write](engine::GameObject& g, T v) { write(g.GetTransform(), v); }, targetValue, duration, curve);
}

}  // namespace MiniAnimation::detail
