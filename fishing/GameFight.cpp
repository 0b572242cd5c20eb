// The fight's tension, line overload and break, energy, release and drag skill.
#include "fishing/Game.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/EquipInfo.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "fishing/FightTuning.h"
#include "fishing/InGameData.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "ui/anim/Tweening.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr const char* kGuidePopup = "View_Popup_Guide";
constexpr int32_t kDragSound = 55;

float GearPower() {
    const EquipInfo& equip = EquipInfo::Instance();
    return (equip.鱼竿强度 + equip.鱼线强度 + equip.鱼钩强度) * FightTuning::kGearPowerFactor;
}

}  // namespace

// --- tension and line ------------------------------------------------------------------------

void Game::张力设置() {
    EquipInfo& equip = EquipInfo::Instance();
    equip.TensionQuantity = equip.鱼线强度 * FightTuning::kTensionPerLineStrength;
    if (!(equip.TensionQuantity > 0))
        Log::Warning(Str("Game.张力设置: line strength ", equip.鱼线强度, " gives no tension capacity; the gauge stays empty"));
    equip.CurrTensionGage = 0;
    当前张力过大值 = 0;
    远古鱼张力过大次数 = 0;
    if (ITension* t = tension_.Get()) t->初始耐久条(equip.鱼线张力最大值);
    if (IFishingHUDAnimation* hud = hud_.Get()) hud->设置拉线耐久条比例屏幕特效(0);
}

void Game::更新张力值(bool reeling, float dt) {
    EquipInfo& equip = EquipInfo::Instance();
    IHookedFish* fish = fish_.Get();
    if (!fish) return;
    if (reeling) {
        渔具力量_ = GearPower();
        if (!不长张力值() && !fish->Get不被拉近() && !fish->Get绝对逃逸() && equip.CurrTensionGage < equip.TensionQuantity) {
            const float pull = fish->被拉时累计拉力值();
            if (std::isfinite(pull)) {
                if (!fish->Get凶猛阻止能量增加()) 能量自然增长(pull);
                equip.CurrTensionGage += pull;  // may end above the capacity: the overload reads it
            } else {
                Log::Warning("Game.更新张力值: the fish's pull is not a number; the tension keeps its value");
            }
        }
    } else {
        渔具力量_ = 0;
        // Letting go during an absolute escape does not ease the line.
        if (!fish->Get绝对逃逸())
            equip.CurrTensionGage = std::max(0.f, equip.CurrTensionGage - equip.鱼竿强度 * FightTuning::kSlackPerRodStrength * dt);
    }
    if (reeling && !InGameInfo::m_bGameGuidePause()) 收线更新鱼的距离(dt);
    if (ITension* t = tension_.Get()) t->SetTension(equip.CurrTensionRatio());
}

void Game::收线更新鱼的距离(float dt) {
    IHookedFish* fish = fish_.Get();
    if (!fish) return;
    const bool exhausted = fish->力竭了();
    if (fish->Get当前力量() > 渔具力量_ && !exhausted) return;
    if (fish->Get绝对逃逸() || fish->Get不被拉近()) return;
    if (exhausted)
        收线速度百分比 = std::clamp(收线速度百分比 + FightTuning::kReelSpeedRise * dt, FightTuning::kReelSpeedMin,
                                     FightTuning::kReelSpeedMax);
    else
        收线速度百分比 = FightTuning::kReelSpeedMin;
    const float speed = EquipInfo::Instance().渔轮速度;
    fish->SetFishVirtualDist(fish->GetFishVirtualDist() - speed * 收线速度百分比 / 100.f * dt);
}

void Game::张力区间(float dt) {
    EquipInfo& equip = EquipInfo::Instance();
    const float ratio = equip.CurrTensionRatio();
    if (ratio < FightTuning::kEnergyBandLow) {
        m_TensionTime = 0;
        canGetEnergy = false;
        return;
    }
    if (ratio < FightTuning::kOverloadRatio) {
        // One gain per stay in the band; the top timer waits for the next climb.
        if (!canGetEnergy) {
            canGetEnergy = true;
            TryGetEnergy();
        }
        return;
    }
    m_TensionTime += dt;
    if (m_TensionTime < InGameData::fLineBreakTime()) return;

    if (IsInGuide()) {
        // The guide never wears the line: it holds the trip until the player goes on.
        if (IFishingHUDAnimation* hud = hud_.Get()) hud->SetImpact(false);
        equip.CurrTensionGage = equip.TensionQuantity * FightTuning::kTensionAfterGuideOverload;
        SetFightState(FightState::Failed);
        onContinue.Invoke();
        return;
    }

    IHookedFish* fish = fish_.Get();
    const Table_鱼* row = fish ? fish->GetTable() : nullptr;
    float amount = (row ? row->最大力量 : 0.f) * FightTuning::kOverloadPerStrength;
    当前张力过大值 += amount;
    if (fish && fish->拥有标签(鱼标签::远古)) {
        // An ancient fish fills the durability at once: its second overload breaks the line.
        ++远古鱼张力过大次数;
        当前张力过大值 = equip.鱼线张力最大值;
        amount = equip.鱼线张力最大值;
    }
    if (ITension* t = tension_.Get()) t->鱼线张力过大(amount);
    if (IFishingHUDAnimation* hud = hud_.Get())
        hud->设置拉线耐久条比例屏幕特效(equip.鱼线张力最大值 > 0 ? 当前张力过大值 / equip.鱼线张力最大值 : 1.f);

    if (当前张力过大值 > equip.鱼线张力最大值 || 远古鱼张力过大次数 >= 2) {
        鱼线断了 = true;
        当前张力过大值 = 0;
        equip.CurrTensionGage = equip.TensionQuantity;
        DistanceFail();
        journal_.analytics.emplace_back(AnalyzeManager::EventName::fishing_failed);
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::fishing_failed,
                                    {{AnalyzeManager::Property::fishing_result_fail, int32_t{1}}});
        SetFightState(FightState::Failed);
    } else {
        equip.CurrTensionGage = equip.TensionQuantity * FightTuning::kTensionAfterOverload;
    }
    m_TensionTime = 0;
}

void Game::危险震动(float dt) {
    const float ratio = EquipInfo::Instance().CurrTensionRatio();
    if (ratio >= FightTuning::kDangerVibrationLow && ratio < FightTuning::kDangerVibrationHigh) {
        countTime += dt;
        if (countTime >= FightTuning::kDangerPulse) {
            countTime = 0;
            dangerPulses_ = true;
            journal_.vibration.emplace_back("tension");
            if (vibration_) vibration_->TensionFailShake(FightTuning::kDangerPulse, true);
        }
        return;
    }
    countTime = 0;
    // Asked every tick out of the band; the read-out notes only the cancel that stops pulses.
    if (dangerPulses_) {
        dangerPulses_ = false;
        journal_.vibration.emplace_back("cancel");
    }
    if (vibration_) vibration_->CancelShake();
}

// --- energy ----------------------------------------------------------------------------------

void Game::能量自然增长(float pull) {
    能量自然增长累计 += pull;
    if (!(能量自然增长累计 > EquipInfo::Instance().TensionQuantity * FightTuning::kNaturalStepPull)) return;
    能量自然增长累计 = 0;
    const IHookedFish* fish = fish_.Get();
    const bool endangered = fish && fish->拥有标签(鱼标签::濒危);
    energyCount += maxEnergyCount * (endangered ? FightTuning::kNaturalStepEnergyEndangered : FightTuning::kNaturalStepEnergy);
    更新能量条();
}

void Game::TryGetEnergy() {
    const IHookedFish* fish = fish_.Get();
    if (fish && fish->Get凶猛阻止能量增加()) return;
    if (!canGetEnergy) return;
    UserData& user = UserData::Instance();
    if (user.Skip() != 1 && !user.IsTouristInfoCompleteNew(12)) return;
    const bool endangered = fish && fish->拥有标签(鱼标签::濒危);
    energyCount += endangered ? FightTuning::kEnergyPerPeakEndangered : FightTuning::kEnergyPerPeak;
    if (IReel* reel = reel_.Get()) reel->TensionHeigh();
    if (ITension* t = tension_.Get()) t->ShowFlash();
    更新能量条();
}

void Game::更新能量条() {
    if (IEnergyBar* e = energy_.Get()) {
        e->显示闪电亮();
        // The store is not capped; the bar shows at most full.
        e->SetTargetProgress(maxEnergyCount > 0 ? std::min(1.f, energyCount / maxEnergyCount) : 1.f);
    }
    if (energyCount < maxEnergyCount) return;
    energyEnoughEvent.Invoke();
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.CanEntryGuide(16)) {
        PauseLogic();
        guide.TouristGameNew(16, nullptr);
    }
}

void Game::鱼技能清空能量条() {
    energyCount = 0;
    if (IEnergyBar* e = energy_.Get()) e->SetTargetProgress(0);
}

void Game::RelaceEnergy() {
    // The reel asks only when the bar is full and no release plays; nobody else gets more.
    if (InGameInfo::isRelaceEnergyPerform() || !EnergyEnough()) return;
    if (!trip_) {
        Log::Warning("Game.RelaceEnergy: no trip runs; the energy stays stored");
        return;
    }
    UserData::Instance().CompleteTouristInfoNew(16, true);
    if (ViewManager* views = ViewManager::Instance(); views && views->IsOpenedView(kGuidePopup)) views->CloseView(kGuidePopup);
    ResumeLogic();

    MoveCamera(ISceneCamera::CameraSmothType::EnergyShake);
    energyCount = 0;
    InGameInfo::isRelaceEnergyPerform() = true;
    if (ITextDang* dang = textDang_.Get()) dang->ToLarge();

    if (IHookedFish* fish = fish_.Get()) {
        // The fish's stamina bounds the hit: it never goes below 0 (nor above what it was).
        const float damage = std::clamp(GearPower(), 0.f, std::max(0.f, fish->GetFishCurrHp()));
        fish->SetFishCurrHp(fish->GetFishCurrHp() - damage);
        ShowCritDamageBox(static_cast<int>(damage));
        // An announced skill never arrives and a running one ends with its own end, so a burst
        // does not leave the fish in absolute escape.
        fish->丢弃预备技能();
        fish->结束技能状态();
    }
    EquipInfo::Instance().CurrTensionGage = 0;

    energyNotEnoughEvent.Invoke(0.f);
    if (IFishingHUDAnimation* hud = hud_.Get()) hud->SetImpact(true);
    trip_->StartRoutine([this] { return DoRelaceEnergy(); });
}

Task<> Game::DoRelaceEnergy() {
    // The release's end runs however the drain stops: at its end, or cut short with its trip.
    struct End {
        Game* game;
        ~End() { game->能量释放结束(); }
    } end{this};
    SetReleaseTensionHold(true);
    float elapsed = 0;
    while (elapsed < FightTuning::kReleaseDrain) {
        if (IEnergyBar* e = energy_.Get()) e->SetTargetProgress(1 - elapsed / FightTuning::kReleaseDrain);
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
}

void Game::能量释放结束() {
    SetReleaseTensionHold(false);
    if (IFishingHUDAnimation* hud = hud_.Get()) hud->SetImpact(false);
    if (IEnergyBar* e = energy_.Get()) e->Reset();
    InGameInfo::isRelaceEnergyPerform() = false;
    if (ITextDang* dang = textDang_.Get()) dang->ToNormal(FightTuning::kReleaseDangBack);
}

// --- drag skill ------------------------------------------------------------------------------

void Game::ShowCanDrag() {
    ++TotalDragCount;
    // Which swipe counts changes play: the trip's stream.
    RandomSource& random = trip_ ? trip_->Random() : Random::Play();
    const bool left = random.Range(0, 2) == 0;
    InGameInfo::DragDir() = left ? -1 : 1;
    if (IDragSkill* drag = dragSkill_.Get()) drag->ShowDragDir(left);
    InGameInfo::m_bRodJerkIsLeft() = left;
    MoveCamera(ISceneCamera::CameraSmothType::DragZoomIn);
}

void Game::HideCanDrag() {
    if (IDragSkill* drag = dragSkill_.Get()) drag->ResetDrag();
    InGameInfo::DragDir() = 0;
}

void Game::DoDrag(Vector3 direction) {
    if (!trip_) {
        Log::Warning("Game.DoDrag: no trip runs; the drag is dropped");
        return;
    }
    Time::SetTimeScale(1);
    InGameInfo::DragDir() = 0;
    MoveCamera(ISceneCamera::CameraSmothType::Idel);
    if (IDragSkill* drag = dragSkill_.Get()) drag->ShowGoodMark();
    // Ends a running skill with its own end, where setting the state alone would leave it on.
    if (IHookedFish* fish = fish_.Get()) fish->结束技能状态();
    InGameInfo::m_bRodJerkSuccess() = true;
    if (vibration_) vibration_->JerkScuShake();
    journal_.vibration.emplace_back("jerk");
    Pause(false);
    if (IDragSkill* drag = dragSkill_.Get()) drag->ResetDrag();
    ++RunFlags::Instance().jerkScuCountOnce;
    beDragRotateRod = true;
    if (RodObject* rod = rodObject_.Get()) rod->DoDragSkill(direction);
    Log::Info("doDragSkill");
    trip_->StartRoutine([this, direction] { return 拽钓(direction); });
}

Task<> Game::拽钓(Vector3 direction) {
    // However the turn ends (done, or stopped with its trip) the rod aims at the fish again.
    struct End {
        Game* game;
        ~End() { game->beDragRotateRod = false; }
    } end{this};
    const PartRef<IHookedFish> target = fish_;  // the fish the drag was made on
    Ref<RodObject> rod = rodObject_;
    auto roll = std::make_shared<float>(direction.x < 0 ? FightTuning::kDragRoll : -FightTuning::kDragRoll);
    auto turn = [rod, roll] {
        if (RodObject* r = rod.Get()) r->transform().SetRotation(Quaternion::Euler({0, 0, *roll}));
    };
    if (rod.Get()) {
        turn();
        Tweening::Tween back = Tweening::To(
            *trip_, [roll] { return *roll; },
            [roll, turn](float v) {
                *roll = v;
                turn();
            },
            0.f, FightTuning::kDragReturn);
        Task<bool> returned = back.Task();
        co_await returned;
    } else {
        co_await DelaySeconds(FightTuning::kDragReturn);
    }
    beDragRotateRod = false;
    // Only the fish it was made on, while it still fights: not one caught, escaped or let go
    // during the turn.
    IHookedFish* fish = fish_.Get();
    if (!fish || fish_.Component() != target.Component() || fightState_ != FightState::Fight) co_return;
    fish->SetFishCurrHp(fish->GetFishCurrHp() - FightTuning::kDragDamage);
    ShowCritDamageBox(static_cast<int>(FightTuning::kDragDamage));
    Sound(kDragSound);
}
