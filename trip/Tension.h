#pragma once
// The fight's main gauge on the fishing screen, above the fish's status panel: the tension fill,
// a needle, a picture and a number for how far the fish is, a small reel that spins with the
// reeling, a flashing end mark when a tension peak earns energy, and the line's durability bar.
// The trip controller drives it through ITension; the fishing screen calls Init.
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "trip/FightTypes.h"
#include "trip/FightWidgets.h"
#include "trip/Progress.h"
#include "trip/鱼线耐久条.h"

class Tension : public engine::WithFields<Tension, engine::Behaviour>, public ITension {
public:
    static constexpr int kDistanceUnitText = 43085;
    static constexpr int kFlashMilliseconds = 300;
    static constexpr float kWarningShare = 0.9f;  // of the line: beyond it the warning icon shows
    static constexpr float kFollowShare = 0.1f;   // closer than this the gauge stops following

    Tension() { SetTypeName("Tension"); }

    // Degrees per frame of the small reel for a spin state (Struggle rocks by fightRange).
    static float SpinStep(ReelState state);

    // ITension
    void Init() override;
    void SetreelState(ReelState state) override { reelState = state; }
    void ChangeState(TensionState state) override;
    void SetTension(float ratio) override;
    void 设置位置(engine::Transform* fish, engine::Vector3 iconPosition) override;
    // Shows the end flash for 300 ms; a flash during a flash starts its 300 ms again.
    void ShowFlash() override;
    void 初始耐久条(float maximum) override;
    void 鱼线张力过大(float amount) override;

    void HideFlash();
    // The distance text for a fish `virtualDistance` away: one decimal of a tenth, then the unit.
    static std::string DistanceText(float virtualDistance);

    engine::Ref<鱼线耐久条> 耐久条;
    engine::Ref<engine::GameObject> progress_Bg;
    engine::Ref<Progress> progress_Tension;
    engine::Ref<Progress_Slider> progress_鱼距离;
    std::vector<std::string> 鱼距离Sprites;  // nearest first
    engine::Ref<engine::Image> 鱼距离Img;
    engine::Ref<engine::GameObject> 距离炸iconTrs;
    engine::Ref<engine::Text> 鱼距离Txt;
    engine::Ref<engine::GameObject> trans_SmallReel;
    engine::Ref<engine::GameObject> endpointFlash;
    engine::Ref<engine::GameObject> endpoint;
    ReelState reelState = ReelState::Idel;  // written by the trip controller every tick
    float fightTimeLength = 0.1f;           // half period of the struggle wiggle
    float fightTime = 0;
    float fightRange = 4;                   // wiggle step in degrees; its sign flips

    static void Declare(engine::FieldsOf<Tension>& f);

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::RoutineHandle flash_;  // the running flash's hide
};
