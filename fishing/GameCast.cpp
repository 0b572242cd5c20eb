// The cast, the fish choice, the bite and strike, the landing, the failure and the fight's
// feedback.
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

namespace {

// A template address without its ".prefab" ending, as the asset system keys it.
std::string ModelKey(std::string key) {
    constexpr std::string_view suffix = ".prefab";
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        key.resize(key.size() - suffix.size());
    return key;
}

}  // namespace

void Game::OnReelClick() {
    switch (reel点击状态) {
        case 0: {
            UserData& user = UserData::Instance();
            const 渔场地图区域 area = user.当前区域();
            if (static_cast<int32_t>(user.GetAquariumFishInfos(area).size()) >= user.获取水族箱最大鱼数(area)) {
                if (IAquariumFullPopup* popup = aquariumFull_.Get()) {
                    std::weak_ptr<Game*> self = self_;
                    popup->开启弹窗(area, [self] {
                        if (auto game = self.lock(); game && *game) (*game)->开始游戏();
                    }, nullptr);
                } else {
                    Log::Warning("Game.OnReelClick: the aquarium is full and no popup is set; no cast");
                }
                return;
            }
            开始游戏();
            break;
        }
        case 1:
            甩杆();
            reel点击状态 = 2;
            break;
        case 2: 起竿(); break;
        default: break;
    }
}

void Game::甩杆() {
    // The grade, the tips and the rod's throw come with the cast's rules.
    SetFightState(FightState::WaitCasting);
}

void Game::起竿() {
    if (fightState_ != FightState::Pull) return;
    if (IFloatBar* bar = floatBar_.Get()) bar->起竿();
    if (IReel* reel = reel_.Get()) reel->起竿后显示渔轮();
}

void Game::开始游戏() {
    UserData& user = UserData::Instance();
    user.UpdateHook();
    if (user.Hook() <= FightTuning::kFewestHooksRefused) {
        lackedHook.Invoke();
        m_flagDragReel = false;
        return;
    }
    if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::Casting);
    user.SetHook(user.Hook() - FightTuning::kHooksPerCast);
    if (isUsingCoinProp) user.SetCoinPropCount(user.CoinPropCount() - 1);
    if (isUsingExpProp) user.SetEXPPropCount(user.EXPPropCount() - 1);
    if (isUsingBigFishProp) user.SetBigFishPropCount(user.BigFishPropCount() - 1);
    canShow.Invoke();
    reel点击状态 = 1;
    if (user.高级渔具套装剩余体验次数() > 0) user.Set高级渔具套装剩余体验次数(user.高级渔具套装剩余体验次数() - 1);
}

void Game::OnCasting() {
    // The least choice: an ordinary fish of the ground, drawn from the trip's stream. The rare
    // and king rolls and the scores come with the cast's rules; a trip without a fish waits.
    TripScope* trip = trip_.get();
    if (!trip) return;
    const auto& byGround = Resources::Instance().渔场_鱼库dic();
    auto ground = byGround.find(UserData::Instance().MapId());
    std::vector<const Table_鱼*> ordinary;
    if (ground != byGround.end())
        for (const Table_鱼* row : ground->second)
            if (row && row->是普通鱼()) ordinary.push_back(row);
    if (ordinary.empty()) {
        Log::Error("Game.OnCasting: 渔场没有鱼");
        return;
    }
    const Table_鱼* row = ordinary[static_cast<size_t>(trip->Random().Range(0, static_cast<int>(ordinary.size())))];
    // On the controller's own scope, not the trip's: a load that finishes after its trip ended
    // must still be there to throw its model away.
    TaskScope::Enter enter(scope_.NewChild());
    const uint64_t generation = trip->Generation();
    CallKeepingAlive([this, row, generation] { return CreateFish(row, generation); }).Forget();
}

Task<> Game::CreateFish(const Table_鱼* row, uint64_t generation) {
    const std::string key = ModelKey(row->模型);
    InstantiateHandle handle = AA::InstantiateAsync(key);
    while (!handle->IsDone()) co_await NextFrame();
    GameObject* model = handle->Result();
    if (!model) {
        Log::Error(Str("Game.OnCasting: fish model '", key, "' did not load; the trip waits without a fish"));
        co_return;
    }
    if (!trip_ || trip_->Generation() != generation) {
        Destroy(model);  // its trip ended while it loaded
        co_return;
    }
    Entity_Fish* fish = model->GetComponent<Entity_Fish>();
    if (!fish) fish = model->AddComponent<Entity_Fish>();
    const float scale = std::isfinite(row->模型比例) && row->模型比例 > 0 ? row->模型比例 : 1.f;
    model->GetTransform().SetLocalScale(Vector3{scale, scale, scale});
    fish->SetTable(*row);
    fish->SetEffects(std::make_shared<FishSceneEffects>());
    PartRef<ISceneCamera> camera = camera_;
    fish->SetCameraFlow([camera](Transform* follow, bool) {
        if (ISceneCamera* c = camera.Get()) c->SetTarget(follow);
    });
    ReleaseFish();  // a fish of an earlier cast of this trip, if any
    SetFish(fish);
}

void Game::OnBite() {
    if (ITripEffects* effects = effects_.Get()) moveEffect_ = effects->GetEntityEffect(ITripEffects::EffectType::WaterMove);
    IHookedFish* fish = fish_.Get();
    if (!fish) return;
    fish->SetGame(this);
    if (IReel* reel = reel_.Get()) reel->SetGame(this);
    RodObject* rod = rodObject_.Get();
    Transform& fishTransform = fish_.Component()->transform();
    if (rod)
        if (GameObject* lure = rod->m_pReadyLure.Get()) {
            const Vector3 at = lure->GetTransform().Position();
            fishTransform.SetPosition({at.x, -0.5f, at.z});
        }
    fishTransform.SetLocalEulerAngles(Vector3{});
    if (rod) {
        rod->CatchLure(fish->GetMouthDummy());
        rod->ChangeAnimation(2);
    }
    if (fishAnalysisMaker_)
        fishAnalysis_ = fishAnalysisMaker_(*fish, [this](FishAnalysisStateType s) { SetFishState(s); });
}

void Game::起竿设置() {
    // The strike's set-up comes with the cast's rules.
}

void Game::CaptureFish() { SetFightState(FightState::Success); }

void Game::DistanceFail() {
    RecycleMoveEffect();
    SetFightState(FightState::Failed);
    RunFlags::Instance().jerkScuCountOnce = 0;
}

void Game::DistanceDanger(bool danger) { RunFlags::Instance().isDangerous = danger; }

void Game::SetFishState(FishAnalysisStateType state) {
    if (IHookedFish* fish = fish_.Get()) fish->Set鱼状态(state);
}

void Game::ShowDamageBox(int) {}

void Game::显示技能提示(鱼标签) {}

void Game::显示绝对逃逸光柱() {}

void Game::鱼被提起到最高点时() {}

void Game::StraightLine() {
    if (RodObject* rod = rodObject_.Get()) rod->StraightLine();
}

Task<> Game::RelaxLine() {
    Ref<RodObject> rod = rodObject_;
    if (RodObject* r = rod.Get()) co_await r->RelaxLine();
}

void Game::GameFailShakeByFish() { MoveCamera(ISceneCamera::CameraSmothType::TinyShake); }

void Game::ShowCritDamageBox(int damage, bool isShow) {
    if (IFishIcon* icon = fishIcon_.Get()) icon->显示技能伤害Box(damage);
    (void)isShow;
}

void Game::展示钓鱼完成界面() {
    // The landed fish's show comes with the landing's rules.
}
