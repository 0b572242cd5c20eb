// The fight's tension, line overload and break, energy, release and drag skill.
#include "fishing/Game.h"

#include <cmath>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fishing/FightTuning.h"
#include "framework/RunFlags.h"
#include "framework/assets/AA.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/FishSceneEffects.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "ui/guide/NewcomerGuide.h"

using namespace engine;

void Game::更新张力值(bool reeling) {
    // The tension's growth and the reeling distance come with the line's rules; the gear power
    // is kept now because the reel state reads it.
    EquipInfo& equip = EquipInfo::Instance();
    渔具力量_ = reeling ? (equip.鱼竿强度 + equip.鱼线强度 + equip.鱼钩强度) * FightTuning::kGearPowerFactor : 0.f;
    if (ITension* t = tension_.Get()) t->SetTension(equip.CurrTensionRatio());
}

void Game::张力区间() {
    // The energy band, the overload and the line break come with the line's rules.
}

void Game::危险震动() {
    // The danger pulses come with the line's rules.
}

void Game::鱼技能清空能量条() {
    energyCount = 0;
    if (IEnergyBar* e = energy_.Get()) e->SetTargetProgress(0);
}

void Game::ShowCanDrag() { ++TotalDragCount; }

void Game::HideCanDrag() { InGameInfo::DragDir() = 0; }

void Game::RelaceEnergy() {}

void Game::DoDrag(Vector3) {
    InGameInfo::DragDir() = 0;
    InGameInfo::m_bRodJerkSuccess() = true;
    ++RunFlags::Instance().jerkScuCountOnce;
}
