#pragma once
// The one table of animated properties behind the shortcuts of both tween layers (the
// MiniExtension classes and Tweening's DO* functions). A property names the kind of object it
// is on (Target), its value type and how it is read and written; Bind makes the getter, the
// setter and the owner of a tween on one object.
//
// The getter and setter hold their object through a Ref, and the object is the tween's owner,
// so a destroyed target ends the tween before anything touches freed memory. A node's tweens
// are on its GameObject (a Transform is not an engine object of its own), and so are its UI
// rectangle's; a graphic's, a group's, a light's or a drawer's are on that component, and a
// material's on the material.
#include <type_traits>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/anim/MiniAnimNode.h"

namespace MiniAnimation::props {

using engine::Color;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Nodes
struct LocalPosition {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(Target& t) { return t.LocalPosition(); }
    static void Set(Target& t, Value v) { t.SetLocalPosition(v); }
};
struct Position {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(Target& t) { return t.Position(); }
    static void Set(Target& t, Value v) { t.SetPosition(v); }
};
struct LocalScale {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(Target& t) { return t.LocalScale(); }
    static void Set(Target& t, Value v) { t.SetLocalScale(v); }
};
// Read from x, written to all three axes.
struct UniformScale {
    using Target = Transform;
    using Value = float;
    static Value Get(Target& t) { return t.LocalScale().x; }
    static void Set(Target& t, Value v) { t.SetLocalScale(Vector3{v, v, v}); }
};
// World rotation as Euler degrees.
struct EulerAngles {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(Target& t) { return t.EulerAngles(); }
    static void Set(Target& t, Value v) { t.SetEulerAngles(v); }
};
struct LocalEulerAngles {
    using Target = Transform;
    using Value = Vector3;
    static Value Get(Target& t) { return t.LocalEulerAngles(); }
    static void Set(Target& t, Value v) { t.SetLocalEulerAngles(v); }
};

// UI rectangles
struct AnchoredPosition {
    using Target = engine::RectTransform;
    using Value = Vector2;
    static Value Get(Target& r) { return r.AnchoredPosition(); }
    static void Set(Target& r, Value v) { r.SetAnchoredPosition(v); }
};
// The anchored position with the local z.
struct AnchoredPosition3D {
    using Target = engine::RectTransform;
    using Value = Vector3;
    static Value Get(Target& r) { return r.AnchoredPosition3D(); }
    static void Set(Target& r, Value v) { r.SetAnchoredPosition3D(v); }
};
struct SizeDelta {
    using Target = engine::RectTransform;
    using Value = Vector2;
    static Value Get(Target& r) { return r.SizeDelta(); }
    static void Set(Target& r, Value v) { r.SetSizeDelta(v); }
};

// Colours: of graphics, and of lights, sprite drawers and materials (their main colour).
template <class G>
struct GraphicColor {
    using Target = G;
    using Value = Color;
    static Value Get(Target& g) { return g.GetColor(); }
    static void Set(Target& g, Value c) { g.SetColor(c); }
};
// The main colour of a mesh drawer's own material: asking for it gives the drawer its copy.
struct OwnMaterialColor {
    using Target = engine::MeshRenderer;
    using Value = Color;
    static Value Get(Target& r) { return r.GetMaterial().GetColor(); }
    static void Set(Target& r, Value c) { r.GetMaterial().SetColor(c); }
};
// Alpha only of a colour property: each write reads the colour back, so colour changes other
// code makes meanwhile survive.
template <class P>
struct AlphaOf {
    using Target = typename P::Target;
    using Value = float;
    static Value Get(Target& t) { return P::Get(t).a; }
    static void Set(Target& t, Value a) {
        Color c = P::Get(t);
        c.a = a;
        P::Set(t, c);
    }
};
template <class G>
using GraphicAlpha = AlphaOf<GraphicColor<G>>;
struct GroupAlpha {
    using Target = engine::CanvasGroup;
    using Value = float;
    static Value Get(Target& g) { return g.Alpha(); }
    static void Set(Target& g, Value a) { g.SetAlpha(a); }
};
struct FillAmount {
    using Target = engine::Image;
    using Value = float;
    static Value Get(Target& i) { return i.FillAmount(); }
    static void Set(Target& i, Value v) { i.SetFillAmount(v); }
};
struct VerticalNormalizedPosition {
    using Target = engine::ScrollRect;
    using Value = float;
    static Value Get(Target& s) { return s.VerticalNormalizedPosition(); }
    static void Set(Target& s, Value v) { s.SetVerticalNormalizedPosition(v); }
};

// One axis of a vector property: each write reads the whole vector and replaces that axis,
// so other code may move the other axes meanwhile.
template <class P, int Axis>
struct AxisOf {
    using Target = typename P::Target;
    using Value = float;
    static Value Get(Target& t) { return P::Get(t)[Axis]; }
    static void Set(Target& t, Value v) {
        auto whole = P::Get(t);
        whole[Axis] = v;
        P::Set(t, whole);
    }
};

// --- binding ----------------------------------------------------------------------------------

template <class Obj>
Obj& Alive(const engine::Ref<Obj>& ref) {
    Obj* object = ref.Get();
    if (!object) throw TargetDestroyed();
    return *object;
}

template <class V>
struct Bound {
    Getter<V> get;
    Setter<V> set;
    engine::Owner owner;
};

template <class P>
Bound<typename P::Value> Bind(typename P::Target& target) {
    using T = typename P::Target;
    using V = typename P::Value;
    if constexpr (std::is_same_v<T, Transform>) {
        engine::Ref<engine::GameObject> ref(&target.gameObject());
        return {[ref]() -> V { return P::Get(Alive(ref).GetTransform()); },
                [ref](V v) { P::Set(Alive(ref).GetTransform(), v); }, engine::Owner(target.gameObject())};
    } else {
        engine::Ref<T> ref(&target);
        engine::Owner owner(target);
        if constexpr (std::is_same_v<T, engine::RectTransform>) owner = engine::Owner(target.gameObject());
        return {[ref]() -> V { return P::Get(Alive(ref)); }, [ref](V v) { P::Set(Alive(ref), v); }, std::move(owner)};
    }
}

}  // namespace MiniAnimation::props
