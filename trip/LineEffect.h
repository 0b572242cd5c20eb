#pragma once
// A light that runs once along a drawn line (the rod's energy light): 0.6 s from the line's
// first vertex toward its last, paced by its curve, and then hands itself back through the
// recover action its starter gave (the rod returns it to its pool).
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tasks/Task.h"

namespace engine {
class LineRenderer;
}  // namespace engine

class LineEffect : public engine::WithFields<LineEffect, engine::Behaviour> {
public:
    static constexpr float kDuration = 0.6f;

    // Shows the light and runs it along `line`; a run already going is dropped, unrecovered.
    void StartEffect(engine::LineRenderer* line, std::function<void()> recoverAction);
    // Stops the run, forgets the line and runs the recover action (once).
    void EndEffect();
    bool IsRunning() const { return moveCts.IsRunning(); }

    // 0 to 1 over the run's share of time; a straight ramp unless the template gives one.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    static void Declare(engine::FieldsOf<LineEffect>& f);

private:
    engine::Task<> Run();
    void Recover();

    engine::Ref<engine::LineRenderer> line;
    std::function<void()> recoverAction;
    engine::RoutineHandle moveCts;
};
