/*
 * Lets a real Game run a trip against doubles whose getters answer from plain public fields and
 * whose other methods store the argument, raise a counter, append to a shared list or do nothing.
 * A test steers the controller by setting fields and invoking the reel's click event, then calls
 * Update or lets time run, and reads the fields, counters and list back. GameTest builds the scene
 * parts under one object and injects them before the test body starts; the rod is a real
 * RodObject. The list is reached through a global pointer that is set just between SetUp and
 * TearDown, so one fixture records at a time. A fight needs Restart first, then a hooked fish,
 * then the fight state, which is the order ToFight keeps.
 */
#pragma once
// Stand-ins for the trip controller's scene parts and widgets, and a fixture that hands them
// to a Game: every stand-in notes what it was asked, in order, in the fixture's call list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "engine/base/Str.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "fishing/Game.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/FightWidgets.h"
#include "trip/RodObject.h"
#include "trip/TripParts.h"

namespace fight_test {

using namespace engine;

// What the stand-ins were asked, in order, across all of them.
inline std::vector<std::string>* g_calls = nullptr;
inline void Note(std::string call) {
    if (g_calls) g_calls->push_back(std::move(call));
}

class FakeReel : public Behaviour, public IReel {
public:
    // Answer of GetOrder. Nothing in this class changes it, so it stays as the test left it,
    // across a Restart too.
    bool drag = false;
    ReelState state = ReelState::Idel;
    // A test's click.Invoke() is the player's press: whatever the controller attached to the sink
    // from OnClickReelBtn runs. In the cast tests the first press pays for the cast and the second
    // throws.
    Event<> click;
    bool GetOrder() const override { return drag; }
    void SetState(ReelState s) override { state = s; }
    void SetGame(TripGame*) override { Note("reel.SetGame"); }
    Sink<> OnClickReelBtn() override { return click.GetSink(); }
    void 甩竿后显示起竿() override { Note("reel.甩竿后显示起竿"); }
    void 恢复起竿按钮显示() override { Note("reel.恢复起竿按钮显示"); }
    void 起竿后显示渔轮() override { Note("reel.起竿后显示渔轮"); }
    void TensionHeigh() override { Note("reel.TensionHeigh"); }
};

// Keeps the moves as a history, not just the last one. Tests read moves.back(), which needs at
// least one entry, so clear the list only ahead of an action that moves the camera.
class FakeCamera : public Behaviour, public ISceneCamera {
public:
    std::vector<CameraSmothType> moves;
    void ChangeAnimation(CameraSmothType move) override { moves.push_back(move); }
    void SetTarget(Transform*) override {}
    // Ends without suspending, so a caller that awaits it goes on with no leap being shown.
    Task<> 鱼被提起跳到最高时图片处理() override { co_return; }
};

// The defaults describe a calm fish with full stamina (100 of 100), no skill and a distance of 5
// against an escape distance of 100. Nothing here evolves by itself: the values change only when
// the controller calls a setter or the test writes a field.
class FakeFish : public Behaviour, public IHookedFish {
public:
    // GetTable returns the address of this member, so a test may change row.ID or a chance after
    // the fish was hooked and the next read sees it.
    Table_鱼 row;
    float power = 10, ratio = 50, escape = 80, hp = 100, currHp = 100, skillTime = 0, escapeTime = 0, dist = 5;
    bool exhausted = false, tug = false;
    FishAnalysisStateType state = FishAnalysisStateType::Normal;
    int paused = 0, recovered = 0;
    void SetGame(TripGame*) override { Note("fish.SetGame"); }
    const Table_鱼* GetTable() const override { return &row; }
    Transform* GetMouthDummy() const override { return nullptr; }
    float Get当前力量() const override { return power; }
    float Get随机的力量比例() const override { return ratio; }
    float Get逃逸速度比例() const override { return escape; }
    bool 力竭了() const override { return exhausted; }
    float GetFishCurrHp() const override { return currHp; }
    void SetFishCurrHp(float v) override { currHp = v; }
    float GetHp() const override { return hp; }
    FishAnalysisStateType Get鱼状态() const override { return state; }
    void Set鱼状态(FishAnalysisStateType s) override { state = s; }
    float Get技能状态剩余时长() const override { return skillTime; }
    float GetFishVirtualDist() const override { return dist; }
    float Get逃离状态时长() const override { return escapeTime; }
    // Stores and notes, so a test can tell a write of the same value from no write at all.
    void Set逃离状态时长(float s) override {
        escapeTime = s;
        Note("fish.逃离状态时长");
    }
    void TugStatus(bool t) override { tug = t; }
    void SetFishVirtualDist(float d) override { dist = d; }
    float 距离百分比() const override { return distPercent; }
    // One shared bit is enough: asked with a combination of tags, it answers yes when the fish has
    // at least one of them.
    bool 拥有标签(鱼标签 tag) const override { return (tags & tag) != 鱼标签::无; }
    bool Get技能预备中() const override { return skillPending; }
    bool Get不被拉近() const override { return noPull; }
    bool Get绝对逃逸() const override { return absoluteEscape; }
    bool Get凶猛阻止能量增加() const override { return blocksEnergy; }
    const std::map<鱼标签, 鱼技能>& Get技能概率次数配置Dic() const override { return skills; }
    float 被拉时累计拉力值() const override { return pull; }
    void ChangeStatus(int s) override { status = s; }
    // As the real fish: the running skill ends with its end action, the announced one is gone.
    void 结束技能状态() override {
        // Time and state are reset before the end action runs, so the action already sees a calm
        // fish with no skill time left.
        Note("fish.结束技能状态");
        skillTime = 0;
        state = FishAnalysisStateType::Normal;
        // Moved into a local first, so the running action is not destroyed if it touches skillEnd.
        // The reset after it is needed because a moved-from std::function need not be empty; it
        // also drops an action assigned during end().
        if (auto end = std::move(skillEnd)) end();
        skillEnd = nullptr;
    }
    // Withdraws the announcement alone: time, state and end action of a running skill stay as they
    // are.
    void 丢弃预备技能() override {
        Note("fish.丢弃预备技能");
        skillPending = false;
    }
    void Set评分(int32_t l, int32_t w) override { lengthScore = l, weightScore = w; }
    void Set力量评分(int32_t p) override { powerScore = p; }
    void Set收获(float l, float w, int32_t c, int32_t d, int32_t e) override {
        length = l, weight = w, coins = c, diamonds = d, exp = e;
    }
    void 处理鱼逻辑() override { Note("fish.处理鱼逻辑"); }
    void Pause() override { ++paused; }
    void Recover() override { ++recovered; }
    void FishFailedJump() override { Note("fish.FishFailedJump"); }
    void LandingJump() override { Note("fish.LandingJump"); }
    void CatchFish() override { Note("fish.CatchFish"); }
    void SetFishViewMode() override { Note("fish.SetFishViewMode"); }
    // The empty handle stands for no routine: nothing is animated and nothing needs to be stopped.
    RoutineHandle PlayCatchStruggle() override {
        Note("fish.PlayCatchStruggle");
        return {};
    }
    float Get逃逸距离() const override { return escapeDistance; }
    bool GetBjump() const override { return jumping; }
    bool CanJump() const override { return canJump; }
    // The jump lasts until the test calls jumpOver. Neither jumping nor state changes here, and a
    // second jump replaces the callback of the first.
    void FishEventJump(std::function<void()> stateOver) override {
        ++jumps;
        jumpOver = std::move(stateOver);
    }

    鱼标签 tags = 鱼标签::无;
    bool skillPending = false, noPull = false, absoluteEscape = false, blocksEnergy = false;
    // distPercent is set on its own and not computed from dist and escapeDistance: the defaults
    // give 10 here although 5 of 100 would be 5. A test that moves the fish has to set both if
    // both matter.
    float distPercent = 10, pull = 0;
    std::map<鱼标签, 鱼技能> skills;
    std::function<void()> skillEnd;  // the running skill's end action
    // -1 means ChangeStatus has not been called yet; after a strike the tests expect 2.
    int status = -1;
    int32_t lengthScore = 0, weightScore = 0, powerScore = 0, coins = 0, diamonds = 0, exp = 0;
    float length = 0, weight = 0;
    float escapeDistance = 100;
    bool jumping = false, canJump = true;
    int jumps = 0;
    std::function<void()> jumpOver;  // the last jump's end, for the test to run
};

// Remembers the last state and each overload amount. SetTension drops its value and only leaves a
// note, so tests can check that it was called but not with what.
class FakeTension : public Behaviour, public ITension {
public:
    TensionState state = TensionState::Close;
    ReelState reel = ReelState::Idel;
    void SetreelState(ReelState s) override { reel = s; }
    void ChangeState(TensionState s) override { state = s; }
    void SetTension(float) override { Note("tension.SetTension"); }
    void 设置位置(Transform*, Vector3) override { Note("tension.设置位置"); }
    void ShowFlash() override { Note("tension.ShowFlash"); }
    void Init() override { Note("tension.Init"); }
    void 初始耐久条(float m) override { durabilityMax = m; }
    void 鱼线张力过大(float amount) override { overloads.push_back(amount); }
    float durabilityMax = 0;
    std::vector<float> overloads;
};

class FakeIcon : public Behaviour, public IFishIcon {
public:
    // -1 for both fields marks "not told yet", which 0 could not, since an empty stamina bar has
    // the ratio 0.
    float hpRatio = -1;
    int iconKind = -1;
    void SetHpPercentage(float r) override {
        hpRatio = r;
        Note("icon.SetHpPercentage");
    }
    void ShowPos(Transform*, Vector3) override { Note("icon.ShowPos"); }
    Vector3 Position() const override { return {}; }
    void 设置鱼技能时间(float) override { Note("icon.设置鱼技能时间"); }
    void SetActive_YongLiLa_Tips_Animation(bool) override {}
    void 显示鱼Icon(int kind) override { iconKind = kind; }
    void 隐藏鱼Icon() override { Note("icon.隐藏鱼Icon"); }
    void Init() override {}
    void SetState(FishAnalysisStateType) override {}
    void 显示鱼伤害(int d) override { hits.push_back(d); }
    void 显示技能伤害Box(int d) override { skillHits.push_back(d); }
    void ShowCritDamageBox(int d, bool) override { skillHits.push_back(d); }
    void ShowBigObj(bool) override {}
    // skillHits mixes the skill box and the crit box in call order, without the crit flag; hits
    // holds plain damage only.
    std::vector<int> hits, skillHits;
};

class FakeHud : public Behaviour, public IFishingHUDAnimation {
public:
    bool impact = false;
    void SetImpact(bool on) override { impact = on; }
    void 设置拉线耐久条比例屏幕特效(float) override {}
    void 设置屏幕特效Parent(Transform*) override {}
    void Init() override {}
    // Counted, not stored as a flag, so that a second call in the same trip shows up.
    void SetTired() override { ++tired; }
    void ComboAnimation(int, int) override {}
    int tired = 0;
};

// bobbed and struck are answers the test gives. 重置 only counts and clears neither, so a test that
// runs several trips finds struck still true in the next one.
class FakeFloatBar : public Behaviour, public IFloatBar {
public:
    bool bobbed = false, struck = false;
    int resets = 0, strikes = 0;
    void 重置() override { ++resets; }
    bool 预起竿完成() const override { return bobbed; }
    bool 起竿了() const override { return struck; }
    void 反应阶段初始化(float, float) override { Note("float.反应阶段初始化"); }
    void 起竿() override { ++strikes; }
    void 预起竿阶段初始化(Vector3, bool shortTempered, bool cautious) override {
        // The flags are printed as 1 and 0: a short-tempered fish that is not cautious leaves
        // "float.预起竿阶段初始化(1,0)".
        Note(Str("float.预起竿阶段初始化(", shortTempered, ",", cautious, ")"));
    }
    int 游标状态() const override { return grade; }
    float 鱼钩伤害比例() const override { return damageRatio; }
    int grade = 0;
    float damageRatio = 0;
};

class FakeCastingBar : public Behaviour, public ICastingBar {
public:
    // Both grade getters answer with this. The default 3 is a throw without a tip or a quality
    // bonus; 1 gives a quality of 10 and 2 gives 5.
    int grade = 3;
    void 随机初始中心区位置() override { Note("casting.随机初始中心区位置"); }
    int 确定游标位置() override { return grade; }
    int 游标状态() const override { return grade; }
};

class FakeDragSkill : public Behaviour, public IDragSkill {
public:
    void ResetDrag() override { Note("drag.ResetDrag"); }
    // The direction is part of the text, so Count can tell left from right.
    void ShowDragDir(bool left) override { Note(left ? "drag.ShowDragDir(left)" : "drag.ShowDragDir(right)"); }
    void ShowGoodMark() override { Note("drag.ShowGoodMark"); }
};

class FakeTextDang : public Behaviour, public ITextDang {
public:
    bool danger = false;
    void 设置危险(bool v) override { danger = v; }
    void ToLarge() override { Note("dang.ToLarge"); }
    void ToNormal(float) override { Note("dang.ToNormal"); }
};

// SetUp does not make or inject this one; a test that wants it creates it and hands it over. Only
// the first action is kept, and it runs when the test calls go().
class FakePopup : public Behaviour, public IAquariumFullPopup {
public:
    int opened = 0;
    std::function<void()> go;
    void 开启弹窗(渔场地图区域, std::function<void()> onGo, std::function<void()>) override {
        ++opened;
        go = std::move(onGo);
    }
};

class FakeEnergyBar : public Behaviour, public IEnergyBar {
public:
    float target = -1;
    int resets = 0, flashes = 0;
    void Reset() override { ++resets; }
    void 显示闪电亮() override { ++flashes; }
    void SetTargetProgress(float p) override { target = p; }
};

// No component and no scene object: it lives as long as a shared_ptr to it does.
class FakeVibration : public IVibration {
public:
    int cancels = 0, pulses = 0, jerks = 0, idles = 0, successes = 0, fails = 0;
    void CancelShake() override { ++cancels; }
    void TensionFailShake(float, bool) override { ++pulses; }
    void JerkScuShake() override { ++jerks; }
    void IdleShake() override { ++idles; }
    void Success() override { ++successes; }
    void Fail() override { ++fails; }
};

// Picks no phase and no jump, so the fish keeps the state the test or the controller gave it.
class FakeAnalysis : public IFishAnalysis {
public:
    void AnalizeState() override { Note("analysis.AnalizeState"); }
};

class GameTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Set before the parts and the game exist, so calls made during the wiring are in the list
        // as well. A test that counts from a later point clears calls_ itself.
        g_calls = &calls_;
        scene_ = GameObject::Create("TripScene");
        reel = Part<FakeReel>("Reel");
        camera = Part<FakeCamera>("Camera");
        tension = Part<FakeTension>("Tension");
        icon = Part<FakeIcon>("FishIcon");
        hud = Part<FakeHud>("HUD");
        floatBar = Part<FakeFloatBar>("FloatBar");
        castingBar = Part<FakeCastingBar>("CastingBar");
        dragSkill = Part<FakeDragSkill>("DragSkill");
        textDang = Part<FakeTextDang>("TextDang");
        energy = Part<FakeEnergyBar>("Energy");
        rod = Part<RodObject>("Rod");
        tip = GameObject::Create("StrikeTip", &scene_->GetTransform());
        // Hidden at first, so finding it active later means the game showed it.
        tip->SetActive(false);
        owned_ = std::make_unique<Game>();
        game = owned_.get();

        game->SetController(reel);
        game->SetCameraController(PartRef<ISceneCamera>(camera));
        game->SetRod(rod);
        game->SetTension(tension);
        game->SetFishIcon(icon);
        game->SetFishingAnimation(hud);
        game->设置浮漂条(floatBar);
        game->设置甩杆条(castingBar);
        game->SetDragSkill(dragSkill);
        game->SetDang(textDang);
        game->SetEnergyCompoent(energy);
        auto motor = std::make_shared<FakeVibration>();
        // The raw pointer is taken before the share is handed over. The local share ends with
        // SetUp, so this pointer is good only while the game holds its own.
        vibration = motor.get();
        game->SetVibration(motor);
        game->SetGameTips({tip});
        // Ignores the fish and the report callback on purpose: with this maker no behaviour starts
        // by chance. FishAnalysisTest swaps in the real one where it is the subject.
        game->SetFishAnalysisMaker([](IHookedFish&, std::function<void(FishAnalysisStateType)>) {
            return std::make_unique<FakeAnalysis>();
        });
        // A shared instance, so the values are written before each test; otherwise the hook
        // strength of 3 that a cast test sets could reach the next one.
        EquipInfo& equip = EquipInfo::Instance();
        equip.鱼竿强度 = equip.鱼线强度 = equip.鱼钩强度 = 10;  // gear power 18.6 while reeling
        equip.TensionQuantity = 20;
    }
    void TearDown() override {
        // The game goes first, while its parts and the call list still exist and may be called.
        // The pointer is cleared next because calls_ dies with the fixture, and the base is torn
        // down last.
        owned_.reset();
        g_calls = nullptr;
        WidgetTest::TearDown();
    }
    // The new object becomes a child of scene_, which must exist by then. The pointer returned is
    // borrowed from that object.
    template <class T>
    T* Part(const char* name) {
        return GameObject::Create(name, &scene_->GetTransform())->AddComponent<T>();
    }

    // Makes a new fish on each call and points `fish` at it, so pointers kept from an earlier trip
    // are no longer the hooked one. The fish is created without a parent, outside scene_.
    FakeFish* Hook(int32_t id = 101) {
        fish = GameObject::Create("Fish")->AddComponent<FakeFish>();
        fish->row.ID = id;
        game->SetFish(fish);
        return fish;
    }
    // A trip in its fight with a hooked fish.
    void ToFight() {
        // Restart has to come first: it releases the fish of the trip before, so one hooked
        // earlier would be lost.
        game->Restart();
        Hook();
        game->SetFightState(FightState::Fight);
    }
    // Compares the whole text, arguments included, over all calls since SetUp or the last clear of
    // calls_.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls_.begin(), calls_.end(), call)); }

    std::unique_ptr<Game> owned_;
    Game* game = nullptr;
    GameObject* scene_ = nullptr;
    FakeReel* reel = nullptr;
    FakeCamera* camera = nullptr;
    FakeTension* tension = nullptr;
    FakeIcon* icon = nullptr;
    FakeHud* hud = nullptr;
    FakeFloatBar* floatBar = nullptr;
    FakeCastingBar* castingBar = nullptr;
    FakeDragSkill* dragSkill = nullptr;
    FakeTextDang* textDang = nullptr;
    FakeEnergyBar* energy = nullptr;
    FakeVibration* vibration = nullptr;  // owned by the game
    FakeFish* fish = nullptr;
    RodObject* rod = nullptr;
    GameObject* tip = nullptr;
    std::vector<std::string> calls_;
};


}  // namespace fight_test
