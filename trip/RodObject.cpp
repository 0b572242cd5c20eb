#include "trip/RodObject.h"

#include "engine/core/GameObject.h"
#include "trip/FishLine.h"

using namespace engine;

namespace {
std::string NameOf(const std::shared_ptr<const SpriteAsset>& texture) { return texture ? texture->name : ""; }
}  // namespace

void RodObject::SetFishLine(FishLine* fishLine) {
    fishLine_ = fishLine;
    if (!fishLine) return;
    GameObject* start = lineStart ? lineStart.Get() : &gameObject();
    GameObject* lure = m_pReadyLure.Get();
    fishLine->SetLine(start, lure ? lure : start);
}

FishLine* RodObject::GetFishLine() const { return fishLine_.Get(); }

void RodObject::SetRodTexture(std::shared_ptr<const SpriteAsset> texture) { rodTex_ = NameOf(texture); }
void RodObject::SetReelTexture(std::shared_ptr<const SpriteAsset> texture) { reelTex_ = NameOf(texture); }
void RodObject::SetLureTexture(std::shared_ptr<const SpriteAsset> texture) { lureTex_ = NameOf(texture); }

void RodObject::SetFishLineColor(Color32 color) {
    if (FishLine* line = fishLine_.Get()) line->SetColor(color);
}

void RodObject::Declare(FieldsOf<RodObject>& f) {
    f.Field("m_pReadyLure", &RodObject::m_pReadyLure);
    f.Field("lineStart", &RodObject::lineStart);
}
