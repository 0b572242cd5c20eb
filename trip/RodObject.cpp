#include "trip/RodObject.h"

#include "engine/base/Str.h"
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

void RodObject::ChangeAnimation(int n) { calls_.push_back(Str("ChangeAnimation(", n, ")")); }
void RodObject::CastingLure() { calls_.emplace_back("CastingLure"); }
void RodObject::设置浮漂位置() { calls_.emplace_back("设置浮漂位置"); }
void RodObject::UpdateWaterEffectPosi(Transform*) { calls_.emplace_back("UpdateWaterEffectPosi"); }
void RodObject::CatchLure(Transform*) { calls_.emplace_back("CatchLure"); }
void RodObject::SetTug(bool tug) { calls_.push_back(tug ? "SetTug(true)" : "SetTug(false)"); }
void RodObject::StraightLine() { calls_.emplace_back("StraightLine"); }
Task<> RodObject::RelaxLine() {
    calls_.emplace_back("RelaxLine");
    co_return;
}
void RodObject::DestroyLine() { calls_.emplace_back("DestroyLine"); }
void RodObject::Init() { calls_.emplace_back("Init"); }
void RodObject::Show() { calls_.emplace_back("Show"); }
void RodObject::Hide() { calls_.emplace_back("Hide"); }
void RodObject::ShowEnergyEffect() { calls_.emplace_back("ShowEnergyEffect"); }
void RodObject::DoDragSkill(Vector3) { calls_.emplace_back("DoDragSkill"); }
Vector3 RodObject::获取鱼线入水位置() const { return transform().Position(); }

void RodObject::Declare(FieldsOf<RodObject>& f) {
    f.Field("m_pReadyLure", &RodObject::m_pReadyLure);
    f.Field("lineStart", &RodObject::lineStart);
}
