#pragma once
// The trip controller of a fishing trip: one per run, created with the main machine and kept
// for the run. It owns the running trip (TripScope): what a trip starts ends with it, so
// Restart and Return stop every timer, routine, tween and listener of the trip before the
// next begins. The scene parts and the fight screen's widgets are handed in from outside and
// seen through small interfaces (trip/TripParts.h, trip/FightWidgets.h); the controller owns none.
//
// Update runs once per machine tick (once per fixed step): the reel state, then the phase's
// step, and in a fight the fight tick in its fixed order.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskScope.h"
#include "trip/FightWidgets.h"
#include "trip/TripParts.h"
#include "trip/TripGame.h"

namespace engine {
class RandomSource;
class RenderTexture;
class SkeletonAnimation;
}  // namespace engine

class CameraController;
class Entity_Effect;
class RodObject;
class TripScope;

class Game : public TripGame {
public:
    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Set-up. The controller keeps checked references: a destroyed part is simply missing.
    // Subscribes OnReelClick to the reel's button, dropping its earlier subscription first.
    void SetController(PartRef<IReel> reel);
    // Takes the trip's rod; the running trip listens for its lure landing in the water.
    void SetRod(RodObject* rodScript);
    RodObject* GetRodObject() const;
    // Puts the gauge into its None state.
    void SetTension(PartRef<ITension> tension);
    // Resets the bar.
    void SetEnergyCompoent(PartRef<IEnergyBar> energy);
    void SetFishIcon(PartRef<IFishIcon> fishIcon);
    void SetFishingAnimation(PartRef<IFishingHUDAnimation> animation);
    void 设置浮漂条(PartRef<IFloatBar> floatBar);
    void 设置水族馆格位不足弹窗(PartRef<IAquariumFullPopup> popup);
    // The first tip is the strike tip, the third the perfect tip, the fourth the good tip.
    void SetGameTips(std::vector<engine::Ref<engine::GameObject>> tips);
    void 设置拍照隐藏Obj(engine::GameObject* object);
    void SetEffects(PartRef<ITripEffects> effects);
    void SetVibration(std::shared_ptr<IVibration> vibration);
    void SetFishAnalysisMaker(FishAnalysisMaker maker);
    void SetDragSkill(PartRef<IDragSkill> dragSkill);
    void SetDang(PartRef<ITextDang> textDang);
    void 设置甩杆条(PartRef<ICastingBar> castingBar);
    // The skeletal animation that plays a fish skill's name.
    void 设置鱼技能动画(engine::SkeletonAnimation* animation);
    // The full-screen layer faded out after the catch.
    void 设置WaterFade(engine::GameObject* layer);
    // The scene camera of the loaded ground, set after its scene has loaded.
    void SetCameraController(PartRef<ISceneCamera> camera);
    CameraController* GetCameraController() const;
    // The hooked fish of this trip: made by the cast, released by Restart and Return.
    void SetFish(PartRef<IHookedFish> fish);
    IHookedFish* Fish() const { return fish_.Get(); }

    // Registers the drag developer actions (once per run, where developer actions are on),
    // loads the equipped rod's, reel's and bait's textures onto the rod and colours its line.
    // Returns at once; the loads finish later.
    void Init();

    // Trips. Restart ends the running trip, if any, and begins the next (numbered from 1 in
    // the run); Return ends the running trip, and the next Restart begins the one after it.
    void Restart();
    void Return();
    // The running trip; nullptr before the first Restart and after Return.
    TripScope* Trip() const override { return trip_.get(); }

    // Pauses. Pause holds the game's time and its fixed steps; PauseTur the time scale only;
    // PauseLogic holds the fight for the guide.
    void Pause(bool pause);
    void PauseTur(bool pause) override;
    void PauseLogic();
    void ResumeLogic();
    void ResetJerkData();

    // Phase. Setting the phase it already has does nothing; entering Pull shows the strike
    // tip, entering Idel ends the reeling.
    FightState GetFightState() const override { return fightState_; }
    void SetFightState(FightState state) override;

    // Input from the reel control.
    void OnReelClick() override;
    bool EnergyEnough() const override { return energyCount >= maxEnergyCount; }
    void RelaceEnergy() override;
    void DoDrag(engine::Vector3 direction) override;

    // Start of a cast: with 4 energy or less raises lackedHook and stops; on a ground without
    // fish logs and stops; else takes 5 energy, one of each prop in use and one premium-tackle
    // trial.
    void 开始游戏();
    // One machine tick of the trip; nothing while the reel control is missing.
    void Update();

    // From the hooked fish and the rod (TripGame).
    void CaptureFish() override;
    void DistanceFail() override;
    void DistanceDanger(bool danger) override;
    void SetFishState(FishAnalysisStateType state) override;
    void ShowDamageBox(int damage) override;
    void 显示技能提示(鱼标签 tag) override;
    void 显示绝对逃逸光柱() override;
    void 鱼技能清空能量条() override;
    void 鱼被提起到最高点时() override;
    void ShowCanDrag() override;
    void HideCanDrag() override;
    void StraightLine() override;
    engine::Task<> RelaxLine() override;
    void GameFailShakeByFish() override;
    float 渔具力量() const override { return 渔具力量_; }
    bool 力竭过了() const override { return 力竭过了_; }
    void SetJumpTensionHold(bool hold) override { jumpTensionHold_ = hold; }
    bool IsInGuide() const override;
    const std::function<void(bool, bool)>& GetScreenWaterEvent() const override { return screenWaterEvent_; }
    void SetScreenWaterEvent(std::function<void(bool, bool)> event) override { screenWaterEvent_ = std::move(event); }

    // The tension does not grow: a fish's jump or the energy release holds it.
    bool 不长张力值() const { return jumpTensionHold_ || releaseTensionHold_; }
    void SetReleaseTensionHold(bool hold) { releaseTensionHold_ = hold; }

    // One line for the `trip` inspector (registered by the fishing folder for the run's
    // controller): the state now, then the sounds, camera moves, vibrations and analytics
    // events asked for since the last call (which it forgets).
    std::string Describe();

    // The props switched on for the next casts; kept for the run, not saved. A prop is in use
    // while its flag is set and the player has one: a flag may outlast the count and counts
    // again as soon as one is bought.
    bool coinPropInUsed = false;
    bool bigFishePropInUsed = false;
    bool expPropInUsed = false;
    bool isUsingCoinProp() const;
    bool isUsingBigFishProp() const;
    bool isUsingExpProp() const;
    int reel点击状态 = 0;  // 0 start a cast, 1 throw, 2 strike
    int lurePlops = 0;    // lure landings heard from the rod during trips
    int16_t bigFishRateInCasting = 0;  // cast quality: 0 none, 5 good, 10 perfect
    // The cast quality for the analytics: 0 none, 1 good, 2 perfect.
    int ThrowRodRsresult() const { return bigFishRateInCasting >= 10 ? 2 : bigFishRateInCasting >= 5 ? 1 : 0; }
    int TotalDragCount = 0;            // drag prompts shown in this trip
    bool beDragRotateRod = false;      // the drag skill turns the rod; the aiming pauses
    bool 鱼线断了 = false;
    float energyCount = 0;
    float maxEnergyCount = 10;
    float 收线速度百分比 = 100;
    float 当前张力过大值 = 0;  // overload the line has taken

    engine::Event<> lackedHook;
    engine::Event<> canShow;
    engine::Event<> energyEnoughEvent;
    engine::Event<float> energyNotEnoughEvent;
    engine::Event<> onContinue;      // the guide caught a line overload
    engine::Event<bool> onResult;    // false: escape or broken line; true: the landed fish shows
    engine::Event<std::shared_ptr<engine::RenderTexture>> on评分;  // the photo of the landed fish
    engine::Event<> closeGame;       // the landed fish shows; the fight screen closes
    engine::Event<> closeGameUI;     // the fish is caught; the fight widgets hide

    // The fishing state shows the landed fish when its score flow begins.
    void 展示钓鱼完成界面();
    // A hit of the strike, the release or the drag skill on the panel.
    void ShowCritDamageBox(int damage, bool isShow = false);

    // --- cast and landing ---
    // The props the cast of the running trip spent; none before its cast, between trips and
    // once a failed fish choice has refunded them. The results pay the props' bonuses from it.
    struct SpentProps {
        bool coin = false, exp = false, bigFish = false;
    };
    SpentProps PropsSpent() const;
    // The casting bar's grade of this trip's throw (1 perfect … 4 miss; 0 before the throw).
    int CastingGrade() const { return castingGrade_; }
    // A part score (0-1000) drawn for a bar grade: 1 → 600-1000, 2 → 500-800, 3 → 400-600,
    // 4 → 1-500, anything else 0.
    static int32_t 评分From(engine::RandomSource& random, int grade);

    // --- tension, energy and drag (the fight's rules) ---
    // The strike's line set-up: capacity twice the line's strength, no tension and no overload
    // yet, the durability bar full. The strike step of the cast calls it.
    void 张力设置();
    int 远古鱼张力过大次数 = 0;  // overloads from an ancient fish
    float m_TensionTime = 0;     // seconds at the top of the gauge
    float countTime = 0;         // the danger pulse's timer
    float 能量自然增长累计 = 0;  // pull gathered toward the next natural energy step
    bool canGetEnergy = false;   // the tension is inside the energy band

private:
    struct Journal {
        std::vector<std::string> sounds, camera, vibration, analytics;
    };

    void EndTrip();
    void OnLurePlop();
    void ListenToRod();
    void ReleaseFish();
    void RecycleMoveEffect();
    void RestRod();
    ISceneCamera* Camera() const;
    void MoveCamera(ISceneCamera::CameraSmothType move);
    void Sound(int32_t id);
    void LoopSound(int32_t id);
    void StopLoopSound(int32_t id);
    void CancelVibration();
    engine::Task<> LoadTackleLook();

    // The phase steps and the fight tick.
    ReelState ReelStateNow(bool reeling) const;
    void 甩杆();
    void 起竿();
    // Cast and landing (GameCast.cpp).
    struct CastSpend {
        uint64_t trip = 0;  // the trip whose cast paid; 0 none
        int32_t hooks = 0;
        SpentProps props;
        bool premiumTrial = false, goldenBait = false;
    };
    bool OnCasting();  // false: the choice failed, the cast is refunded and the trip restarted
    const Table_鱼* 选鱼(TripScope& trip, std::string& why);
    void 退还花费(const std::string& why);
    engine::Task<> CreateFish(const Table_鱼* row, uint64_t generation);
    void 开始浮漂();
    void 显示Tip(size_t index);
    void OnBite();
    void 起竿设置();
    void 引导弹窗完成(int32_t step);
    engine::Task<> 展示鱼线();
    engine::Task<> 淡出WaterFade();
    engine::Task<> 到达最高点();
    void 显示拍照特效();
    void ShowSplashGame();
    engine::Task<> 显示鱼技能动画(鱼标签 tag);
    engine::Task<> 技能提示(鱼标签 tag);
    engine::Task<> 绝对逃逸光柱();
    // The effect template of that name, loaded once and kept for the run; nullptr when it
    // cannot be had.
    engine::Task<engine::Ref<Entity_Effect>> 特效模板(std::string name);
    // Plays a pooled copy of `effect` at the line's water entry every frame while `keep` holds
    // for the fish of this trip, then gives it back (also when the trip ends first).
    engine::Task<> 光柱跟随(engine::Ref<Entity_Effect> effect, std::function<bool(const IHookedFish&)> keep);
    void Vibrate(void (IVibration::*pattern)(), const char* name);
    void FightTick(float dt);
    void 更新张力值(bool reeling, float dt);
    void 反馈收线(bool reeling);
    void 张力区间(float dt);
    void 危险震动(float dt);
    void 收线更新鱼的距离(float dt);
    void 能量自然增长(float pull);
    void TryGetEnergy();
    void 更新能量条();
    engine::Task<> DoRelaceEnergy();
    void 能量释放结束();
    engine::Task<> 拽钓(engine::Vector3 direction);
    void StartFighting();

    engine::TaskScope scope_;  // the controller's own listeners and loads; dies with it
    std::shared_ptr<Game*> self_;  // developer actions reach the controller through this

    PartRef<ISceneCamera> camera_;
    engine::Ref<RodObject> rodObject_;
    PartRef<IReel> reel_;
    PartRef<ITension> tension_;
    PartRef<IEnergyBar> energy_;
    PartRef<IFishIcon> fishIcon_;
    PartRef<IFishingHUDAnimation> hud_;
    PartRef<IFloatBar> floatBar_;
    PartRef<IAquariumFullPopup> aquariumFull_;
    PartRef<IDragSkill> dragSkill_;
    PartRef<ITextDang> textDang_;
    PartRef<ICastingBar> castingBar_;
    engine::Ref<engine::SkeletonAnimation> 鱼技能动画_;
    engine::Ref<engine::GameObject> waterFade_;
    PartRef<ITripEffects> effects_;
    PartRef<IHookedFish> fish_;
    std::shared_ptr<IVibration> vibration_;
    FishAnalysisMaker fishAnalysisMaker_;
    std::unique_ptr<IFishAnalysis> fishAnalysis_;
    std::vector<engine::Ref<engine::GameObject>> gameTips_;
    engine::Ref<engine::GameObject> 拍照隐藏obj_;
    engine::Ref<Entity_Effect> moveEffect_;  // the water-move effect that follows the fish
    std::function<void(bool, bool)> screenWaterEvent_;

    std::unique_ptr<TripScope> trip_;
    uint64_t lastTrip_ = 0;        // number of the last trip begun in this run
    engine::Connection lurePlop_;  // owned by the running trip
    engine::Connection reelClick_;
    bool dragActionsAdded_ = false;

    FightState fightState_ = FightState::None;
    ReelState reelState_ = ReelState::Idel;
    float m_CatchTime = 0;        // seconds since the bite, while waiting for the strike
    bool m_flagCheckCastDrug = false;  // the strike's music and start timer have run
    bool m_flagDragReel = false;  // reeling this tick
    bool m_flagDragOnCheck = false, m_flagDragOffCheck = false;  // edges of reeling
    float 渔具力量_ = 0;
    bool 力竭过了_ = false;
    bool jumpTensionHold_ = false;     // a fish's jump holds the tension
    bool releaseTensionHold_ = false;  // the energy release holds it
    bool dangerPulses_ = false;        // danger pulses were sent since the last cancel
    Journal journal_;

    // Cast and landing.
    int castingGrade_ = 0;  // the throw's grade in this trip
    CastSpend spent_;       // what the running trip's cast paid, for a refund and the results
    std::map<std::string, engine::Ref<Entity_Effect>, std::less<>> 特效模板缓存_;
    std::map<std::string, engine::AssetHandle<engine::ObjectTemplate>, std::less<>> 特效加载中_;
    engine::Ref<engine::GameObject> 特效模板holder_;  // inactive parent of the cached templates
};
