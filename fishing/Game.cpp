/*
 * Runs a fishing trip as a state machine: Update reads the reel, acts on the current phase and,
 * while the fish is fought, hands over to FightTick. Restart opens a trip and Return closes it;
 * what belongs to one trip hangs on trip_, while scope_ lasts as long as the game. Screen parts
 * are handed in through setters and may be absent, so they are fetched and checked at each use.
 * Camera, sound and vibration calls also leave a note in the journal, which Describe prints and
 * empties.
 */
#include "fishing/Game.h"

#include <cmath>
#include <sstream>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SkeletonAnimation.h"
#include "fishing/FightTuning.h"
#include "fishing/LineColors.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "framework/SoundManager.h"
#include "framework/assets/AA.h"
#include "trip/CameraController.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/FishSceneEffects.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "trip/UICamera.h"
#include "ui/guide/NewcomerGuide.h"

using namespace engine;

namespace {

// Where RestRod puts the rod whenever a trip starts or ends.
const Vector3 kRodRest{-0.218f, 0.388f, -0.442f};

const char* PhaseName(FightState s) {
    switch (s) {
        case FightState::None: return "None";
        case FightState::Failed: return "Failed";
        case FightState::Idel: return "Idel";
        case FightState::WaitCasting: return "WaitCasting";
        case FightState::Casting: return "Casting";
        case FightState::WaitingBite: return "WaitingBite";
        case FightState::Bite: return "Bite";
        case FightState::Pull: return "Pull";
        case FightState::Fight: return "Fight";
        case FightState::StartFight: return "StartFight";
        case FightState::Success: return "Success";
    }
    return "?";
}

// The names are found by position, so their order must follow the numbering of ReelState.
const char* ReelName(ReelState s) {
    static const char* names[] = {"Idel",
                                  "Clockwise_Slow",
                                  "Clockwise_Normal",
                                  "Clockwise_Fast",
                                  "Clockwise_High",
                                  "AntiClockwise_Slow",
                                  "AntiClockwise_Normal",
                                  "AntiClockwise_Fast",
                                  "AntiClockwise_High",
                                  "Struggle"};
    // A negative value becomes a huge index here and ends in "?" like one past the end.
    auto i = static_cast<size_t>(s);
    return i < std::size(names) ? names[i] : "?";
}

std::string Fixed(float v) {
    // Infinities print as "nan" too, so the read-out has one spelling for a value that is not
    // finite.
    if (!std::isfinite(v)) return "nan";
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << v;
    return out.str();
}

// Empties the list it prints, so the next read-out holds just what came after this one. An empty
// list gives "-".
std::string Joined(std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
    items.clear();
    return out.empty() ? "-" : out;
}

// "金币鱼竿Tex_3": the item's currency name, the part and its level.
std::string TextureKey(const Table_渔具& row, const char* part) {
    // Diamonds are the one special case; an item with another currency gets the gold name.
    return Str(row.花费类型 == 货币类型::钻石 ? "钻石" : "金币", part, "Tex_", row.等级);
}

}  // namespace

// self_ is a shared cell holding this game's address. Callbacks that may outlive the game keep a
// weak pointer to the cell instead of a bare `this`.
Game::Game() : self_(std::make_shared<Game*>(this)) {
    DebugAction::AddAction("根据任务钓鱼", [] { Log::Info("根据任务钓鱼"); });
}

Game::~Game() {
    *self_ = nullptr;
    // The listeners go before the trip and the tasks are stopped, so neither the rod nor the reel
    // can call into a game that is being torn down.
    lurePlop_ = {};
    reelClick_ = {};
    trip_.reset();
    scope_.CancelAll();
}

// --- set-up ---------------------------------------------------------------------------------

void Game::SetController(PartRef<IReel> reel) {
    reelClick_ = {};  // one subscription, whatever was handed in before
    reel_ = reel;
    // Bound to scope_ and not to the trip, so the button is heard across restarts without
    // subscribing again.
    if (IReel* r = reel_.Get()) reelClick_ = r->OnClickReelBtn().AddListener(scope_, [this] { OnReelClick(); });
}

void Game::SetRod(RodObject* rodScript) {
    rodObject_ = rodScript;
    // Needed here as well as in Restart: the rod may be handed in before or after the trip begins,
    // and ListenToRod subscribes once both are there.
    ListenToRod();
}

RodObject* Game::GetRodObject() const { return rodObject_.Get(); }

void Game::ListenToRod() {
    lurePlop_ = {};
    RodObject* rod = rodObject_.Get();
    // Owned by the trip and kept here: never heard between trips, never after this game goes.
    if (rod && trip_) lurePlop_ = rod->onLurePlop.AddListener(*trip_, [this] { OnLurePlop(); });
}

void Game::OnLurePlop() {
    // The landing merely sets the phase; the casting work follows in the next Update that finds
    // Casting.
    ++lurePlops;
    SetFightState(FightState::Casting);
}

void Game::SetTension(PartRef<ITension> tension) {
    tension_ = tension;
    if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::None);
}

void Game::SetEnergyCompoent(PartRef<IEnergyBar> energy) {
    energy_ = energy;
    if (IEnergyBar* e = energy_.Get()) e->Reset();
}

void Game::SetFishIcon(PartRef<IFishIcon> fishIcon) { fishIcon_ = fishIcon; }
void Game::SetFishingAnimation(PartRef<IFishingHUDAnimation> animation) { hud_ = animation; }
void Game::设置浮漂条(PartRef<IFloatBar> floatBar) { floatBar_ = floatBar; }
void Game::设置水族馆格位不足弹窗(PartRef<IAquariumFullPopup> popup) { aquariumFull_ = popup; }
void Game::SetGameTips(std::vector<Ref<GameObject>> tips) { gameTips_ = std::move(tips); }
void Game::设置拍照隐藏Obj(GameObject* object) { 拍照隐藏obj_ = object; }
void Game::SetEffects(PartRef<ITripEffects> effects) { effects_ = effects; }
void Game::SetVibration(std::shared_ptr<IVibration> vibration) { vibration_ = std::move(vibration); }
void Game::SetFishAnalysisMaker(FishAnalysisMaker maker) { fishAnalysisMaker_ = std::move(maker); }
void Game::SetDragSkill(PartRef<IDragSkill> dragSkill) { dragSkill_ = dragSkill; }
void Game::SetDang(PartRef<ITextDang> textDang) { textDang_ = textDang; }
void Game::设置甩杆条(PartRef<ICastingBar> castingBar) { castingBar_ = castingBar; }
void Game::设置鱼技能动画(SkeletonAnimation* animation) { 鱼技能动画_ = animation; }
void Game::设置WaterFade(GameObject* layer) { waterFade_ = layer; }
void Game::SetFish(PartRef<IHookedFish> fish) { fish_ = fish; }

void Game::SetCameraController(PartRef<ISceneCamera> camera) { camera_ = camera; }
// Gives nullptr when the camera handed in is some other ISceneCamera.
CameraController* Game::GetCameraController() const { return dynamic_cast<CameraController*>(camera_.Get()); }
ISceneCamera* Game::Camera() const { return camera_.Get(); }

// --- Init -----------------------------------------------------------------------------------

void Game::Init() {
    // They hit the fish on demand, so only where developer actions are on (AddAction checks).
    if (!dragActionsAdded_ && RunFlags::CanDebug()) {
        // Init may run again, and the flag keeps the two drag actions from being added twice.
        dragActionsAdded_ = true;
        std::weak_ptr<Game*> self = self_;
        auto drag = [self](Vector3 direction) {
            Log::Info("lefty Drag");
            // Both checks count: the lock fails once the cell is gone, and the cell holds nullptr
            // from the start of the destructor.
            if (auto game = self.lock(); game && *game) (*game)->DoDrag(direction);
        };
        DebugAction::AddAction("左拽钓", [drag] { drag(Vector3::left()); });
        DebugAction::AddAction("右拽钓", [drag] { drag(Vector3::right()); });
    }
    TaskScope::Enter enter(scope_.NewChild());
    CallKeepingAlive([this] { return LoadTackleLook(); }).Forget();
}

// Dresses the rod in the equipped tackle, one texture after another. A part that is not equipped
// or does not load is logged and skipped, so the others still get their look.
Task<> Game::LoadTackleLook() {
    auto tackle = UserData::Instance().装备的渔具();
    struct Part {
        渔具类别 kind;
        const char* name;
        void (RodObject::*set)(std::shared_ptr<const SpriteAsset>);
    };
    const Part parts[] = {{渔具类别::鱼竿, "鱼竿", &RodObject::SetRodTexture},
                          {渔具类别::渔轮, "渔轮", &RodObject::SetReelTexture},
                          {渔具类别::鱼饵, "鱼饵", &RodObject::SetLureTexture}};
    for (const Part& part : parts) {
        auto it = tackle.find(part.kind);
        if (it == tackle.end() || !it->second) {
            Log::Warning(Str("Game.Init: no ", part.name, " equipped; its texture stays"));
            continue;
        }
        const std::string key = TextureKey(*it->second, part.name);
        auto handle = AA::LoadAssetAsync<SpriteAsset>(key);
        while (!handle->IsDone()) co_await NextFrame();
        if (!handle->Succeeded()) {
            Log::Warning(Str("Game.Init: texture '", key, "' did not load; the rod keeps its own"));
            continue;
        }
        // The rod is fetched again after the wait, since it may have been destroyed or replaced
        // over those frames.
        if (RodObject* rod = rodObject_.Get()) (rod->*part.set)(handle->Result());
    }
    // The line has no texture to load, just a colour, so it is handled outside the loop. The
    // tackle is the one read at the start, before the waits.
    auto line = tackle.find(渔具类别::鱼线);
    if (RodObject* rod = rodObject_.Get(); rod && line != tackle.end() && line->second)
        rod->SetFishLineColor(LineColors::根据鱼线Id获取颜色(line->second->ID));
}

// --- trips ----------------------------------------------------------------------------------

void Game::RestRod() {
    RodObject* rod = rodObject_.Get();
    if (!rod) return;
    rod->transform().SetPosition(kRodRest);
    rod->transform().SetLocalEulerAngles(Vector3{});
    rod->gameObject().SetActive(true);
}

void Game::RecycleMoveEffect() {
    Entity_Effect* effect = moveEffect_.Get();
    // The reference is dropped before the recycling, so a second call finds nothing and the effect
    // is not handed back twice.
    moveEffect_.Reset();
    if (!effect || !effect->gameObject().ActiveSelf()) return;
    // Without an effects service the object is just switched off, which also takes it out of
    // sight.
    if (ITripEffects* effects = effects_.Get())
        effects->RecycleEffect(effect);
    else
        effect->gameObject().SetActive(false);
}

void Game::ReleaseFish() {
    // The behaviour chooser was made for this fish, so it goes before the fish it works on.
    fishAnalysis_.reset();
    // The whole object is destroyed, not just the component that implements the interface.
    if (Component* fish = fish_.Component()) Destroy(&fish->gameObject());
    fish_.Reset();
}

void Game::EndTrip() {
    // Every timer, routine, tween and listener of the trip stops here, and neither tension
    // hold of the trip may freeze the next one.
    lurePlop_ = {};
    trip_.reset();  // Trip() is already empty while the old trip's things stop
    jumpTensionHold_ = releaseTensionHold_ = false;
}

void Game::Restart() {
    // The old trip first: nothing it started may run into the new one.
    EndTrip();
    // A trip's number is one higher than the last one's, so two trips of the same game do not
    // share one.
    trip_ = std::make_unique<TripScope>(++lastTrip_);
    // Has to follow the line above: ListenToRod subscribes only while a trip exists.
    ListenToRod();

    LoopSound(6);
    // Lifts a guide pause left from the old trip; without it the flag would still be set when the
    // new one begins.
    ResumeLogic();
    MoveCamera(ISceneCamera::CameraSmothType::Idel);
    energyNotEnoughEvent.Invoke(0.f);
    RecycleMoveEffect();
    if (RodObject* rod = rodObject_.Get()) rod->Show();
    energyCount = 0;
    TotalDragCount = 0;
    reel点击状态 = 0;
    // The UI camera releases a landed fish it shows; the fish below is then already gone, so
    // it is released once.
    if (UICamera* ui = UICamera::Instance()) ui->SetFish(nullptr, nullptr);
    RestRod();
    ReleaseFish();
    if (IFishingHUDAnimation* hud = hud_.Get()) {
        Component* camera = camera_.Component();
        hud->设置屏幕特效Parent(camera ? &camera->transform() : nullptr);
        hud->SetImpact(false);
    }
    if (IFloatBar* bar = floatBar_.Get()) bar->重置();
    if (GameObject* hidden = 拍照隐藏obj_.Get()) hidden->SetActive(true);
    if (IFishingHUDAnimation* hud = hud_.Get()) hud->设置拉线耐久条比例屏幕特效(0);
    if (RodObject* rod = rodObject_.Get()) rod->Init();
    m_CatchTime = 0;
    m_flagCheckCastDrug = false;
    m_flagDragReel = m_flagDragOnCheck = m_flagDragOffCheck = false;
    EquipInfo::Instance().CurrTensionGage = 0;
    鱼线断了 = false;
    力竭过了_ = false;
    渔具力量_ = 0;
    MoveCamera(ISceneCamera::CameraSmothType::Start);
    // Does nothing if the phase is already Idel. From another phase it also hides the first tip,
    // which shows in Pull alone.
    SetFightState(FightState::Idel);
    StopLoopSound(45);
    StopLoopSound(47);
    bigFishRateInCasting = 0;
    RunFlags::Instance().isDangerous = false;
    ResetJerkData();
    RunFlags::Instance().jerkScuCountOnce = 0;
}

// Leaves the game without a trip: trip_ stays empty, so the rod's landing is not listened to until
// Restart makes a new one.
void Game::Return() {
    ResumeLogic();
    EndTrip();
    RestRod();
    if (fish_) {
        RecycleMoveEffect();
        ReleaseFish();
    }
    if (RodObject* rod = rodObject_.Get()) rod->Init();
    // None has no case in Update, so from here the tick just keeps the reel at Idel.
    SetFightState(FightState::None);
    m_CatchTime = 0;
    m_flagCheckCastDrug = false;
    m_flagDragReel = m_flagDragOnCheck = m_flagDragOffCheck = false;
    EquipInfo::Instance().CurrTensionGage = FightTuning::kTensionOnReturn;
    MoveCamera(ISceneCamera::CameraSmothType::Start);
    StopLoopSound(45);
    StopLoopSound(47);
    RunFlags::Instance().isDangerous = false;
    ResetJerkData();
    RunFlags::Instance().jerkScuCountOnce = 0;
    // FightTick switches the gauge on again at the next fight.
    if (Component* tension = tension_.Component()) tension->gameObject().SetActive(false);
}

void Game::ResetJerkData() {
    InGameInfo::m_bRodJerkSuccess() = false;
    InGameInfo::m_bStartJerk() = true;
    InGameInfo::m_bRodJerkTime() = false;
    InGameInfo::m_bRodJerkIsLeft() = false;
}

// --- pauses ---------------------------------------------------------------------------------

void Game::Pause(bool pause) {
    Time::SetTimeScale(pause ? 0.f : 1.f);
    Time::SetFixedDeltaTime(pause ? 0.f : 0.02f);
    InGameInfo::m_bGamePause() = pause;
}

// Stops time alone: the pause flag and the fixed step keep their values.
void Game::PauseTur(bool pause) { Time::SetTimeScale(pause ? 0.f : 1.f); }

// Time keeps running here; the guide flag is set and the fish, if there is one, is told to hold.
void Game::PauseLogic() {
    InGameInfo::m_bGameGuidePause() = true;
    if (IHookedFish* fish = fish_.Get()) fish->Pause();
}

void Game::ResumeLogic() {
    InGameInfo::m_bGameGuidePause() = false;
    if (IHookedFish* fish = fish_.Get()) fish->Recover();
}

// --- phase ----------------------------------------------------------------------------------

void Game::SetFightState(FightState state) {
    // Setting the current phase again has no effect, so the tip is not switched a second time.
    if (state == fightState_) return;
    fightState_ = state;
    if (!gameTips_.empty())
        if (GameObject* tip = gameTips_.front().Get()) tip->SetActive(state == FightState::Pull);
    if (state == FightState::Idel) m_flagDragReel = false;
}

// --- the tick -------------------------------------------------------------------------------

ReelState Game::ReelStateNow(bool reeling) const {
    switch (fightState_) {
        case FightState::WaitCasting:
        case FightState::Casting: return ReelState::AntiClockwise_High;
        case FightState::Pull: return ReelState::Struggle;
        case FightState::Fight: break;
        default: return ReelState::Idel;
    }
    const IHookedFish* fish = fish_.Get();
    if (!fish) return ReelState::Idel;
    // The gear power is the last tick's: this tick's comes with its tension step.
    if (reeling && (渔具力量_ > fish->Get当前力量() || fish->力竭了())) {
        if (收线速度百分比 <= 100) return fish->Get随机的力量比例() > 80 ? ReelState::Clockwise_Slow : ReelState::Clockwise_Normal;
        if (收线速度百分比 <= 190) return ReelState::Clockwise_Fast;
        // A reel speed above 250 matches none of the three steps and falls through to the escape
        // speeds below.
        if (收线速度百分比 <= 250) return ReelState::Clockwise_High;
    }
    // The fish takes line at a step set by its escape speed: 120 is over 100 but within 150, so it
    // gives AntiClockwise_Fast. Above 200 the result is Idel.
    const float escape = fish->Get逃逸速度比例();
    if (escape <= 50) return ReelState::AntiClockwise_Slow;
    if (escape <= 100) return ReelState::AntiClockwise_Normal;
    if (escape <= 150) return ReelState::AntiClockwise_Fast;
    if (escape <= 200) return ReelState::AntiClockwise_High;
    return ReelState::Idel;
}

void Game::Update() {
    // The reel is the player's input, so without one the whole trip stands still.
    IReel* reel = reel_.Get();
    if (!reel) return;
    const bool reeling = reel->GetOrder();
    const float dt = Time::DeltaTime();

    // Taken before the phase is handled, so a phase that changes in this tick shows on the reel in
    // the next one.
    reelState_ = ReelStateNow(reeling);
    reel->SetState(reelState_);
    if (ITension* t = tension_.Get()) t->SetreelState(reelState_);

    switch (fightState_) {
        case FightState::Casting:
            // The phase moves on before OnCasting runs. Set afterwards, it would overwrite the
            // phase of a cast that was started over.
            SetFightState(FightState::WaitingBite);
            if (!OnCasting()) break;  // refunded and started over
            if (RodObject* rod = rodObject_.Get()) rod->设置浮漂位置();
            if (trip_) {
                const double wait = trip_->Random().Range(FightTuning::kBobbingWaitMin, FightTuning::kBobbingWaitMax);
                // The delay belongs to the trip, so it ends with it and cannot start the bobbing
                // in a later one. The wait lies between 2.2 and 3.5 s.
                trip_->Delay(wait, [this] { 开始浮漂(); });
            }
            break;
        case FightState::WaitingBite:
            // Both must be there: the bobbing has finished and a fish is set. Until then the phase
            // is tried again every tick.
            if (IFloatBar* bar = floatBar_.Get(); bar && bar->预起竿完成() && fish_) {
                fightState_ = FightState::Bite;  // directly: no tip, no reel change
                const Table_鱼* row = fish_->GetTable();
                bar->反应阶段初始化(EquipInfo::Instance().鱼漂灵敏度, row ? row->敏捷 : 0.f);
            }
            break;
        // Lasts a single tick: it prepares the screen for the strike and goes straight on to Pull.
        case FightState::Bite:
            reel->恢复起竿按钮显示();
            if (RodObject* rod = rodObject_.Get())
                if (GameObject* floatObject = rod->浮漂obj.Get()) floatObject->SetActive(false);
            MoveCamera(ISceneCamera::CameraSmothType::Shake_LR);
            // Comes before OnBite, so that OnBite already runs in the Pull phase.
            SetFightState(FightState::Pull);
            OnBite();
            LoopSound(16);
            break;
        case FightState::Pull:
            m_CatchTime += dt;
            // Held at zero until the strike, so the time FightTick adds up starts with the fight.
            if (IHookedFish* fish = fish_.Get()) fish->Set逃离状态时长(0);
            if (IFloatBar* bar = floatBar_.Get(); bar && bar->起竿了()) {
                // Runs while the phase is still Pull; StartFight is set once it has returned.
                起竿设置();
                SetFightState(FightState::StartFight);
            }
            break;
        case FightState::StartFight:
            if (IFishIcon* icon = fishIcon_.Get(); icon && fish_) {
                const Table_鱼* row = fish_->GetTable();
                // The fish king is tested first, so a fish that is both king and rare shows 2. A
                // missing table row gives 0.
                icon->显示鱼Icon(row && row->是鱼王() ? 2 : row && row->是稀有鱼() ? 1 : 0);
            }
            break;
        case FightState::Fight:
            // Kept in a member because the tension and feedback steps of FightTick read it.
            m_flagDragReel = reeling;
            FightTick(dt);
            break;
        default: break;
    }
}

// The steps run in a fixed order, since later ones use what earlier ones set: the fish acts first,
// then the panel and gauge are placed, and the tension is worked out last.
void Game::FightTick(float dt) {
    IHookedFish* fish = fish_.Get();
    Component* fishPart = fish_.Component();
    RodObject* rod = rodObject_.Get();
    if (!fish) return;
    Transform& fishTransform = fishPart->transform();
    GameObject* effect = moveEffect_ ? &moveEffect_->gameObject() : nullptr;

    // 1 is in Update. 2: aim the rod between itself and the fish.
    if (rod && !beDragRotateRod) {
        const Vector3 f = fishTransform.Position();
        // With the fish at x 4, z 10 the target is x 2, z 5 at the rod's own height, so the rod
        // turns sideways but never tilts.
        rod->transform().LookAt({f.x * 0.5f, rod->transform().Position().y, f.z * 0.5f});
    }
    // 3-5
    if (rod) rod->UpdateWaterEffectPosi(effect ? &effect->GetTransform() : nullptr);
    fish->Set逃离状态时长(fish->Get逃离状态时长() + dt);
    // The remaining skill time counts only in the fish's Fight behaviour; in others the panel gets
    // 0.
    if (IFishIcon* icon = fishIcon_.Get())
        icon->设置鱼技能时间(fish->Get鱼状态() == FishAnalysisStateType::Fight ? fish->Get技能状态剩余时长() : 0.f);
    // 6-8
    fish->处理鱼逻辑();
    if (!fish_.Get()) return;  // the fish's step may end the trip
    if (fishAnalysis_) fishAnalysis_->AnalizeState();
    if (NewcomerGuide::Instance().CanEntryGuide(10)) NewcomerGuide::Instance().TouristGameNew(10, nullptr);
    // 9-10
    if (IFishIcon* icon = fishIcon_.Get()) {
        const float hp = fish->GetHp();
        // 30 stamina left of 120 gives 0.25. The check keeps a fish with no maximum from causing a
        // division by zero.
        icon->SetHpPercentage(hp > 0 ? fish->GetFishCurrHp() / hp : 0.f);
        icon->ShowPos(&fishTransform, effect ? effect->GetTransform().Position() : fishTransform.Position());
    }
    if (ITension* t = tension_.Get()) {
        IFishIcon* icon = fishIcon_.Get();
        // The panel was moved just above, so the gauge is placed from the panel's position of this
        // tick.
        t->设置位置(&fishTransform, icon ? icon->Position() : Vector3{});
        GameObject& gauge = tension_.Component()->gameObject();
        if (!gauge.ActiveSelf()) gauge.SetActive(true);
    }
    // 11-14
    更新张力值(m_flagDragReel, dt);
    反馈收线(m_flagDragReel);
    张力区间(dt);
    危险震动(dt);
}

// Turns the reel button into feedback. The impact effect and the fish's tug are set every tick,
// while the rod's tug and the camera change only when the button's state changes.
void Game::反馈收线(bool reeling) {
    if (InGameInfo::m_bGamePause()) return;
    IHookedFish* fish = fish_.Get();
    IFishingHUDAnimation* hud = hud_.Get();
    RodObject* rod = rodObject_.Get();
    if (reeling) {
        if (hud) hud->SetImpact(true);
        if (fish) fish->TugStatus(true);
        // The two flags form a latch: setting one clears the other. Both are false after a
        // restart, so the first tick of a fight fires its side once, whether the player reels or
        // not.
        if (!m_flagDragOnCheck) {
            m_flagDragOnCheck = true;
            m_flagDragOffCheck = false;
            if (rod) rod->SetTug(true);
            if (InGameInfo::isRelaceEnergyPerform()) MoveCamera(ISceneCamera::CameraSmothType::Drug);
        }
        return;
    }
    if (hud) hud->SetImpact(false);
    if (IFishIcon* icon = fishIcon_.Get()) icon->SetActive_YongLiLa_Tips_Animation(false);
    if (fish) fish->TugStatus(false);
    if (!m_flagDragOffCheck) {
        m_flagDragOffCheck = true;
        m_flagDragOnCheck = false;
        if (rod) rod->SetTug(false);
        MoveCamera(ISceneCamera::CameraSmothType::Loose);
        // Stops a vibration that reeling may have left running, once per release.
        CancelVibration();
    }
}

// --- from the fish and the rod --------------------------------------------------------------

bool Game::IsInGuide() const { return NewcomerGuide::Instance().isInGuide(); }

// --- services and the journal ---------------------------------------------------------------

void Game::MoveCamera(ISceneCamera::CameraSmothType move) {
    // By the camera's trigger names, so a read-out says what the camera was asked to do.
    const std::string_view trigger = CameraController::TriggerOf(move);
    // Noted before the camera is looked up, so the journal shows the request even when no camera
    // is set. A move without a trigger name is noted by its number.
    journal_.camera.push_back(trigger.empty() ? std::to_string(static_cast<int>(move)) : std::string(trigger));
    if (ISceneCamera* camera = Camera()) camera->ChangeAnimation(move);
}

void Game::Sound(int32_t id) {
    journal_.sounds.push_back(std::to_string(id));
    SoundManager::OnFXSoundPlay(id);
}

void Game::LoopSound(int32_t id) {
    // The prefix tells the calls apart in the journal: sound 16 reads "16" when played once,
    // "loop16" when looped and "stop16" when stopped.
    journal_.sounds.push_back(Str("loop", id));
    SoundManager::OnLoopFXPlay(id);
}

void Game::StopLoopSound(int32_t id) {
    journal_.sounds.push_back(Str("stop", id));
    SoundManager::OnLoopFXStop(id);
}

void Game::CancelVibration() {
    journal_.vibration.emplace_back("cancel");
    if (vibration_) vibration_->CancelShake();
}

// Gives the fight's state on one line, with "-" for the fish's values when there is none. Calling
// it has an effect: the journal lists are emptied, so two calls in a row show the events just
// once.
std::string Game::Describe() {
    const EquipInfo& equip = EquipInfo::Instance();
    const IHookedFish* fish = fish_.Get();
    const Table_鱼* row = fish ? fish->GetTable() : nullptr;
    std::string line = Str("phase=", PhaseName(fightState_), " reel=", ReelName(reelState_),
                           " ratio=", Fixed(equip.CurrTensionRatio()), " overload=", Fixed(当前张力过大值), " energy=", Fixed(energyCount),
                           " fish=", row ? std::to_string(row->ID) : std::string("-"),
                           " stamina=", fish ? Fixed(fish->GetFishCurrHp()) : std::string("-"),
                           " distance=", fish ? Fixed(fish->GetFishVirtualDist()) : std::string("-"),
                           " hook=", UserData::Instance().Hook());
    line += Str(" sounds=", Joined(journal_.sounds), " camera=", Joined(journal_.camera),
                " vibration=", Joined(journal_.vibration), " analytics=", Joined(journal_.analytics));
    return line;
}
