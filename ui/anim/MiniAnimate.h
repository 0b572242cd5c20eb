#pragma once
// Facade of the own tween engine.
//
// MiniTo animates any value from its current value to a target: the value type comes from the
// getter (float, double, int, Vector2/3/4, Color, Quaternion have built-in lerps; MiniToWith
// takes any other type with its lerp). Every animation has an owner, the object whose value
// it moves or a task scope: the getter and setter are never called once the owner is gone
// (the animation ends, its task says false). The shortcuts (TransformMiniExtension and the
// others) make their target the owner.
//
// Animations come from the run's pool and are stepped once per frame in the tween phase, in
// scaled frame time unless an animation asks for unscaled time (see AnimSystem). On quit
// every animation and sequence is killed; when the run ends, whatever still runs is dropped
// without callbacks. The quit is heard by a MiniAnimate behaviour on a kept-alive object
// named "MiniAnimate", made with the pool.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "ui/anim/AnimSystem.h"
#include "ui/anim/Lerp.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniAnimNode.h"

namespace MiniAnimation {

class MiniSequence;

namespace detail {
template <class G>
using ValueOf = std::decay_t<std::invoke_result_t<G&>>;
}  // namespace detail

class MiniAnimate final : public engine::Behaviour {
public:
    // Animations
    // Starts animating the value from its current value (read at the first step) to
    // targetValue over `duration` seconds of game time, and returns the running animation.
    template <class G, class S, class T = detail::ValueOf<G>>
    static MiniAnim MiniTo(const engine::Owner& owner, G&& getter, S&& setter, std::type_identity_t<T> targetValue,
                           float duration, MiniCurve curve = MiniCurve::None) {
        return Start<T>(owner, std::forward<G>(getter), std::forward<S>(setter), detail::DefaultLerp<T>(),
                        std::move(targetValue), duration, curve);
    }
    template <class T>
    static MiniAnim MiniToWith(const engine::Owner& owner, Getter<T> getter, Setter<T> setter, LerpFn<T> lerp,
                               T targetValue, float duration, MiniCurve curve = MiniCurve::None) {
        return Start<T>(owner, std::move(getter), std::move(setter), lerp, std::move(targetValue), duration, curve);
    }
    // A fresh animation from the pool, not yet started; empty without a running engine.
    static MiniAnim GetMiniAnim(const engine::Owner& owner);
    // A new empty sequence, killed once `owner` is gone; fill it, then Excute it.
    static std::shared_ptr<MiniSequence> Sequence(const engine::Owner& owner);

    // Pool and driver figures of the current run (tests, benchmarks)
    static int CreatedCount();  // animation objects the pool has made
    static int InUseCount();    // handed out and not yet back
    static int RunningCount();  // stepped by the driver
    // Every animation and sequence killed (tasks false) and the pool emptied: the quit handling.
    static void DestroyPool();

    // The pooled node for a new use, owned by `owner`; nullptr without a running engine.
    static MiniAnimNode* Take(const engine::Owner& owner) {
        AnimSystem* system = AnimSystem::Get();
        if (!system) return nullptr;
        MiniAnimNode* node = system->Take();
        node->SetOwner(owner);
        return node;
    }

    void OnApplicationQuit() override;

private:
    template <class T, class G, class S>
    static MiniAnim Start(const engine::Owner& owner, G&& getter, S&& setter, LerpFn<T> lerp, T targetValue,
                          float duration, MiniCurve curve) {
        MiniAnimNode* node = Take(owner);
        if (!node) return {};
        node->SetCurve(curve);
        node->DoMiniTo<T>(std::forward<G>(getter), std::forward<S>(setter), lerp, std::move(targetValue), duration);
        return MiniAnim(node);
    }
};

}  // namespace MiniAnimation
