#pragma once
// The fishing rod of the trip scene. For now it takes its line, the float, the textures of the
// equipped rod, reel and lure and the colour of the equipped line. The trip controller's calls
// (animations, the cast, the line's moves, show and hide) are only noted for now, in order;
// their work grows here with the trip.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"

class FishLine;

class RodObject : public engine::WithFields<RodObject, engine::Behaviour> {
public:
    // Keeps the line and spans it from the rod's line start to the ready lure.
    void SetFishLine(FishLine* fishLine);
    // Each sets "_MainTex" of its material.
    void SetRodTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetReelTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetLureTexture(std::shared_ptr<const engine::SpriteAsset> texture);
    void SetFishLineColor(engine::Color32 color);

    // What the trip controller asks of the rod.
    void ChangeAnimation(int n);  // 1 throw, 2 bite, 3 strike, 4 catch, 0 failure
    void CastingLure();
    void 设置浮漂位置();
    void UpdateWaterEffectPosi(engine::Transform* effect);
    void CatchLure(engine::Transform* mouth);
    void SetTug(bool tug);
    void StraightLine();
    engine::Task<> RelaxLine();
    void DestroyLine();
    void Init();
    void Show();
    void Hide();
    void ShowEnergyEffect();
    void DoDragSkill(engine::Vector3 direction);
    engine::Vector3 获取鱼线入水位置() const;
    // The calls above since the rod was made, oldest first ("ChangeAnimation(2)", "SetTug(true)").
    const std::vector<std::string>& Calls() const { return calls_; }

    FishLine* GetFishLine() const;
    // "_MainTex" of the rod, reel and lure materials (texture names; empty for none).
    const std::string& RodTexture() const { return rodTex_; }
    const std::string& ReelTexture() const { return reelTex_; }
    const std::string& LureTexture() const { return lureTex_; }

    engine::Ref<engine::GameObject> m_pReadyLure;  // hangs at the rod tip before the cast
    engine::Ref<engine::GameObject> lineStart;     // the last line guide, at the tip
    engine::Ref<engine::GameObject> 浮漂obj;       // the float, set by the ground loader
    engine::Event<> onLurePlop;                    // the lure reached the water

    static void Declare(engine::FieldsOf<RodObject>& f);

private:
    engine::Ref<FishLine> fishLine_;
    std::string rodTex_, reelTex_, lureTex_;
    std::vector<std::string> calls_;
};
