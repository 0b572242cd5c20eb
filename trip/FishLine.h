#pragma once
// The drawn fishing line from the rod tip to the lure. For now it keeps its two ends and its
// colour; the simulated chain of points grows here with the trip.
#include <cstdint>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

class FishLine : public engine::WithFields<FishLine, engine::Behaviour> {
public:
    enum class LineStatus : int32_t { straight = 0, easingToStraight = 1, easingToCurve = 2, fishJump = 3 };

    void SetLineStatus(LineStatus status) { lineStatus = status; }
    // Builds the chain from `start` to `end`; `nAddLineCount` middle points.
    void SetUp(engine::GameObject* start, engine::GameObject* end, int nLinePhase, int nAddLineCount);
    void Clear();
    void OnUpdate(float fTime);  // one update; fTime in frames (frame time × 60)
    LineStatus lineStatus = LineStatus::straight;
    void SetLine(engine::GameObject* start, engine::GameObject* end);
    void SetColor(engine::Color32 color) { lineColor = color; }

    engine::Ref<engine::GameObject> m_StartPoint;  // the rod tip
    engine::Ref<engine::GameObject> m_EndPoint;    // the lure, later the fish's mouth
    engine::Color32 lineColor{255, 255, 255, 255};
};
