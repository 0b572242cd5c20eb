/*
 * Moves this object along a line renderer's vertices and then calls the starter's recover action.
 * StartEffect stores the line and the action and starts Run, which steps once per frame; Run's own
 * end, EndEffect and a failed start all finish in Recover. Recover empties the action as it goes,
 * so a second call does nothing.
 */
#include "trip/LineEffect.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/LineRenderer.h"

using namespace engine;

void LineEffect::StartEffect(LineRenderer* renderer, std::function<void()> recover) {
    StopRoutine(moveCts);
    line = renderer;
    recoverAction = std::move(recover);
    gameObject().SetActive(true);
    moveCts = StartRoutine([this] { return Run(); });
    if (!moveCts.IsRunning()) Recover();  // an object under a hidden parent cannot run: back at once
}

Task<> LineEffect::Run() {
    float i = 0, timer = 0;
    while (timer < kDuration) {
        LineRenderer* l = line.Get();
        if (!l) break;
        const int count = l->PositionCount();
        // i can reach count, one past the last index, so this keeps GetPosition in range; an empty
        // line ends here too, since 0 > -1.
        if (i > static_cast<float>(count - 1)) break;
        const int k = static_cast<int>(std::floor(i));
        const Vector3 a = l->GetPosition(k);
        const Vector3 b = k + 1 < count ? l->GetPosition(k + 1) : a;
        transform().SetPosition(Vector3::LerpUnclamped(a, b, i - static_cast<float>(k)));
        timer += Time::DeltaTime();
        // With 5 vertices a curve value of 0.5 gives i = 2.5, halfway between vertices 2 and 3.
        i = Mathf::Clamp01(curve.Evaluate(timer / kDuration)) * static_cast<float>(count);
        co_await NextFrame();
    }
    moveCts = {};  // ending on its own: nothing left to stop
    Recover();
}

void LineEffect::EndEffect() {
    StopRoutine(moveCts);
    moveCts = {};
    Recover();
}

void LineEffect::Recover() {
    line.Reset();
    // Moved out first: the action may hide this object or hand it out again at once.
    std::function<void()> recover = std::move(recoverAction);
    recoverAction = nullptr;
    if (recover) recover();
}

void LineEffect::Declare(FieldsOf<LineEffect>& f) {
    f.Custom(
        "curve",
        [](LineEffect& e, const Json& v, const FieldScope&) {
            if (!v.is_null()) e.curve = AnimationCurve::FromJson(v);
        },
        [](const LineEffect& from, LineEffect& to) { to.curve = from.curve; });
}
