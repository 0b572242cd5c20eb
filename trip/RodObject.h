#pragma once
// The fishing rod of the trip scene: it plays the rod's clips, throws the lure along a
// ballistic arc and reports its landing, hands the line its ends and its mode, places the
// float where the line enters the water, wears the textures of the equipped rod, reel and lure
// and the colour of the equipped line, and runs the energy light along the line. The ground
// loader hands it its line, float and looks; the trip controller drives it and listens to
// onLurePlop with the trip as owner.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animation;
class LineRenderer;
class MeshRenderer;
struct SpriteAsset;
}  // namespace engine
namespace Common::Pool {
template <class T>
class ObjectPool;
}  // namespace Common::Pool

class FishLine;
class LineEffect;

class RodObject : public engine::WithFields<RodObject, engine::Behaviour> {
public:
    // The throw: the lure peaks at kMaxHeight kMaxTime after leaving the tip and lands here.
    static constexpr float kMaxHeight = 4;
    static constexpr float kMaxTime = 0.73f;
    static constexpr engine::Vector3 kLureTarget{-0.2f, -0.5f, 10};
    static constexpr int kMaxCalls = 4096;  // Calls() keeps at most this many, the newest

    // Set-up by the ground loader
    // Keeps the line and spans it from the rod tip to the ready lure.
    void SetFishLine(FishLine* fishLine);
    // Each sets "_MainTex" of its part's material; none leaves the part as it is.
    void SetRodTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetReelTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetLureTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetFishLineColor(engine::Color32 color);

    // What the trip controller asks of the rod
    // 0 idle, 1 cast (throws at once), 2 bite, 3 tug, 4 tug with the spool sound, 5 shake,
    // 6 untug (the tug clip backwards).
    void ChangeAnimation(int n);
    void CastingLure();
    void 设置浮漂位置();
    void UpdateWaterEffectPosi(engine::Transform* effect);
    void CatchLure(engine::Transform* mouth);
    void SetTug(bool tug);
    void StraightLine();
    engine::Task<> RelaxLine();  // the line jumps, then 800 ms
    void DestroyLine();
    void Init();
    void Show();
    void Hide();
    void ShowEnergyEffect();
    void DoDragSkill(engine::Vector3 direction);
    // Where the line enters the water; (0, 0, 0) without a line.
    engine::Vector3 获取鱼线入水位置() const;
    // The calls above since the rod was made, oldest first ("ChangeAnimation(2)", "SetTug(true)").
    const std::vector<std::string>& Calls() const { return calls_; }

    // Reads
    FishLine* GetFishLine() const;
    bool GetIsFly() const { return m_flagFly; }
    bool IsRodShake() const;
    int AnimationNumber() const { return m_nAniNum; }
    engine::Transform* fishLineStartPosition() const;  // the rod tip: the last line guide
    // "_MainTex" of the rod, reel and lure materials (texture names; empty for none).
    std::string RodTexture() const;
    std::string ReelTexture() const;
    std::string LureTexture() const;

    // Template fields
    engine::Ref<engine::GameObject> m_pReadyLure;        // hangs at the rod tip before the cast
    engine::Ref<engine::Animation> m_pReelAnimation;     // the reel's spin
    engine::Ref<engine::MeshRenderer> m_pRodMaterial;    // the parts that wear the textures
    engine::Ref<engine::MeshRenderer> m_pReelMaterial;
    engine::Ref<engine::MeshRenderer> m_pLureMaterial;
    std::vector<engine::Ref<engine::GameObject>> linePoints;  // the line's guides, the tip last
    engine::Ref<engine::LineRenderer> lineInRod;         // the line drawn through the guides
    engine::Ref<LineEffect> energyEffectTemplete;        // the energy light, hidden at start

    engine::Ref<engine::GameObject> 浮漂obj;  // the float, set by the ground loader
    engine::Event<> onLurePlop;               // the lure reached the water

    static void Declare(engine::FieldsOf<RodObject>& f);
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Record(std::string call);
    engine::Animation* Clips();
    void Play(int n);
    void Reset();
    void Throw();
    void Fly(float dt);
    void Land();
    void Tug(bool withSound);
    void CopyGuidesToLine();
    engine::GameObject* Tip();
    void SetTexture(engine::MeshRenderer* part, const char* what, std::shared_ptr<const engine::SpriteAsset> texture);

    engine::Ref<FishLine> fishLine_;
    engine::Ref<engine::Animation> m_pAnimation;  // the rod's own clips
    int m_nAniNum = 0;
    engine::Vector3 m_vStartPos, m_vEndPos, m_vPos;  // the flight's start, target and now
    float m_fSpeedX = 0, m_fSpeedY = 0, m_fSpeedZ = 0;
    float m_fGravity = 0;
    float m_fFlightTime = 0;  // when the lure reaches m_vEndPos
    float m_fTime = 0;        // of flight so far
    bool m_flagFly = false;
    bool m_flagDrawLine = false;  // the line follows the lure, from the throw until the next reset
    bool m_flagFight = false;     // a fish is on, from the bite until the idle clip
    float m_fTugAniTime = 0;      // "d_bite_tug" now, sampled every frame
    engine::Ref<engine::GameObject> m_pMouthDummy;  // the fish's mouth the line ends at
    std::shared_ptr<Common::Pool::ObjectPool<LineEffect>> energyEffectPool;  // "lineEffectPool"
    std::vector<std::string> calls_;
};
