#pragma once
// The fishing rod of the trip scene. For now it takes its line, the float, the textures of the
// equipped rod, reel and lure and the colour of the equipped line; the cast, its animations and
// the energy light grow here with the trip.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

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
};
