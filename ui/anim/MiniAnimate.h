#pragma once
// Facade of the own tween engine and its frame driver.
//
// MiniTo animates any value from its current value to a target: the value type comes from the
// getter (float, double, int, Vector2/3/4, Color, Quaternion have built-in lerps; MiniToWith
// takes any other type with its lerp). Animations come from one pool that lives for the run.
//
// Stepping: a MiniAnimate behaviour on a kept-alive object named "MiniAnimate" (made on first
// use in each engine) steps every running animation once per frame in its Update, in scaled
// frame time unless an animation asks for unscaled time; the same update runs the deferred
// returns of killed animations and the waits of sequences. On quit every animation is killed;
// when the driver goes with its engine, whatever still runs is dropped without callbacks.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "ui/anim/Lerp.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniAnimNode.h"

namespace MiniAnimation {

class MiniSequence;
class IntervalNode;

namespace detail {
template <class>
inline constexpr bool kNoLerp = false;

template <class T>
constexpr LerpFn<T> DefaultLerp() {
    if constexpr (std::is_same_v<T, float>)
        return &Lerp::FloatLerp;
    else if constexpr (std::is_same_v<T, double>)
        return &Lerp::DoubleLerp;
    else if constexpr (std::is_same_v<T, int>)
        return &Lerp::IntLerp;
    else if constexpr (std::is_same_v<T, engine::Vector2>)
        return &Lerp::Vector2Lerp;
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return &Lerp::Vector3Lerp;
    else if constexpr (std::is_same_v<T, engine::Vector4>)
        return &Lerp::Vector4Lerp;
    else if constexpr (std::is_same_v<T, engine::Color>)
        return &Lerp::ColorLerp;
    else if constexpr (std::is_same_v<T, engine::Quaternion>)
        return &Lerp::QuaternionLerp;
    else
        static_assert(kNoLerp<T>, "no built-in lerp for this value type: use MiniAnimate::MiniToWith");
}

template <class G>
using ValueOf = std::decay_t<std::invoke_result_t<G&>>;
}  // namespace detail

class MiniAnimate final : public engine::Behaviour {
public:
    // Animations
    // Starts animating the value from its current value (read at the first update) to
    // targetValue over `duration` seconds of game time, and returns the running animation.
    template <class G, class S, class T = detail::ValueOf<G>>
    static MiniAnim MiniTo(G&& getter, S&& setter, std::type_identity_t<T> targetValue, float duration,
                           MiniCurve curve = MiniCurve::None) {
        return MiniToWith<T>(Getter<T>(std::forward<G>(getter)), Setter<T>(std::forward<S>(setter)),
                             detail::DefaultLerp<T>(), std::move(targetValue), duration, curve);
    }
    template <class T>
    static MiniAnim MiniToWith(Getter<T> getter, Setter<T> setter, LerpFn<T> lerp, T targetValue, float duration,
                               MiniCurve curve = MiniCurve::None) {
        MiniAnim anim = GetMiniAnim();
        MiniAnimNode* node = anim.Node();
        node->SetCurve(curve);
        node->DoMiniTo<T>(std::move(getter), std::move(setter), lerp, std::move(targetValue), duration);
        return anim;
    }
    // A fresh animation from the pool, not yet started.
    static MiniAnim GetMiniAnim();
    // A new empty sequence; fill it, then Excute it.
    static std::shared_ptr<MiniSequence> Sequence();

    // Pool and driver figures (tests, benchmarks)
    static int CreatedCount();  // animation objects the pool has made
    static int InUseCount();    // handed out and not yet back
    static int RunningCount();  // in the driver's list
    // Every animation killed (task false) and the pool emptied: the quit handling.
    static void DestroyPool();
    // Called when everything is dropped with the driver (layers built on the engine reset too).
    static void AddDropListener(void (*listener)());
    // Makes sure the driver of the current engine exists; layers call it before they create
    // state of their own, since a driver left from an earlier engine drops everything.
    static void EnsureDriver();

    // Driver
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    friend class MiniAnimNode;
    friend class IntervalNode;
    friend class MiniSequence;

    static void Tick(float scaledDelta, float unscaledDelta);
    static void DropAll();
    static void Activate(MiniAnimNode* node);
    static void DeferRecycle(MiniAnimNode* node);
    static void Recycle(MiniAnimNode* node);
    static void AddInterval(IntervalNode* node);
    static void RemoveInterval(IntervalNode* node);
    static void AddRunning(MiniSequence* sequence);
    static void RemoveRunning(MiniSequence* sequence);
    // Keeps a finished sequence alive until the next update, so nothing dies under its callers.
    static void Release(std::shared_ptr<MiniSequence> sequence);
};

}  // namespace MiniAnimation
