#pragma once
// The drawn fishing line: a chain of points from the rod tip to the lure or the fish's mouth.
// The ends are the objects they hang on; the middle points belong to the line and are re-aimed
// every update at even places between the ends, sagged and waved by the mode, and eased there.
// The rod (and the UI camera) tick it; nothing here runs on its own except the wave.
//
// The wave is cosmetic: it only bends the drawn line (and the float and ripple placed where the
// line enters the water), so it draws from the UI's random stream and never moves the fight.
#include <cstdint>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

class FishLine : public engine::WithFields<FishLine, engine::Behaviour> {
public:
    enum class LineStatus : int32_t { straight = 0, easingToStraight = 1, easingToCurve = 2, fishJump = 3 };

    // One point of the chain: the object it moves and where that object eases to.
    class Point {
    public:
        static constexpr float kSpeed = 30;

        explicit Point(engine::GameObject* object = nullptr);

        // There at once; it becomes both start and target, and easing stops.
        void SetPosition(engine::Vector3 v);
        // There at once (the target too), easing stops.
        void SetTarget(engine::Vector3 v);
        // Eases toward v at fSpeed × 20 per frame of OnMove; nothing when already there.
        void SetTarget(engine::Vector3 v, float fSpeed);
        // One step: position += (target − position) × clamp(speed × fTime, 0, 1).
        void OnMove(float fTime);
        bool IsObjectMoving() const;  // the object exists and is away from its target
        bool IsEasing() const { return m_flagMove; }
        engine::Vector3 position() const;  // (0, 0, 0) without an object
        engine::Vector3 Target() const { return m_vTargetPos; }
        engine::GameObject* Object() const { return m_pTransform.Get(); }

    private:
        engine::Ref<engine::GameObject> m_pTransform;
        engine::Vector3 m_vTargetPos;
        engine::Vector3 m_vStartPos;
        float m_fSpeed = kSpeed;
        bool m_flagMove = false;  // easing toward the target
    };

    static constexpr float kWaterY = 0;
    static constexpr int kMaxMiddlePoints = 16;  // more asked for are refused to this many

    // The chain. nLinePhase picks the width (0 plain, 1 curve, 2 thick end); every caller of the
    // game asks for 3 middle points.
    void SetUp(engine::GameObject* start, engine::GameObject* end, int nLinePhase, int nAddLineCount);
    // Empties the chain and the drawing; updates do nothing until the next SetUp.
    void Clear();
    // The mode; fishJump and easingToCurve start a wave, any other mode stops it.
    void SetLineStatus(LineStatus status);
    // One update; fTime in frames (frame time × 60, less to slow the easing).
    void OnUpdate(float fTime);

    // Where the drawn line crosses the water (y = 0), between its first and last vertex;
    // (−1000, 0, 0) when it has no vertices or its end is not below the water.
    engine::Vector3 GetTouchWaterPosi() const;
    // Bends the middle points at once toward the drag's side (dir.x > 0 is right).
    void DoDragSkill(engine::Vector3 dir);
    // One vertex of the drawing, directly.
    void SetPosition(int index, engine::Vector3 position);
    // "_BaseColor" of the line's material: the bytes ÷ 255.
    void ChangeColor(engine::Color32 color);
    engine::LineRenderer* m_pRenderer() const;

    const std::vector<Point>& Points() const { return m_listLine; }
    bool IsWaving() const;

    LineStatus lineStatus = LineStatus::straight;
    bool m_flag_Clear = false;                       // cleared and not updated
    engine::Ref<engine::GameObject> m_StartPoint;    // the chain's ends since the last SetUp
    engine::Ref<engine::GameObject> m_EndPoint;
    engine::Color32 lineColor{255, 255, 255, 255};  // the last colour given
    float currentHWaveDist = 0;                      // the wave's sideways offset now
    float currentVWaveDist = 0;                      // and its vertical one

    // The drawn curve of a chain (all modes but straight): see the function.
    static void SmoothLine(const std::vector<engine::Vector3>& chain, std::vector<engine::Vector3>& out);

    static void Declare(engine::FieldsOf<FishLine>& f);
    void OnEnable() override;

private:
    void StartWave(float timeFactor, float distanceFactor);
    void StopWave();
    engine::Task<> Wave(float timeFactor, float distanceFactor);
    void ReAim();
    void Draw();

    std::vector<Point> m_listLine;                          // start first, end last
    std::vector<engine::Ref<engine::GameObject>> m_listGameobject;  // the middle points' objects
    bool m_flagRender = true;
    bool m_flagEndObjectMove = false;  // follow mode: on once an end has moved, then kept
    float m_fBaseRatio = 0.25f;        // 1 ÷ (middle points + 1)
    engine::RoutineHandle wave_;
    std::vector<engine::Vector3> chain_, drawn_;  // reused every update
};
