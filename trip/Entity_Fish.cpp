/*
 * Runs one hooked fish: force and stamina, skills, distance on the line, swimming and clip events.
 * SetTable loads a row and resets the skill state, after which Update moves the fish by m_Status:
 * 1 approaches, 2 fights, 3 is captured. 处理鱼逻辑 is a separate tick that rolls the force and takes
 * stamina; the escape step in Update compares that force with the gear's. Skills are announced
 * first and start after a delay, if the fight is still on. Results such as capture and line
 * failure go out through game, which may be null.
 */
#include "trip/Entity_Fish.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/EquipInfo.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Animator.h"
#include "framework/SoundManager.h"
#include "trip/FishDraws.h"
#include "trip/FishEffects.h"
#include "trip/InGameInfo.h"
#include "trip/TripGame.h"
#include "trip/TripScope.h"
#include "ui/anim/Tweening.h"

using namespace engine;

namespace {

// Sound clip ids of the fish.
constexpr int kSoundWaterJump = 15;
constexpr int kSoundWaterSplash = 16;
constexpr int kSoundFishStruggle = 27;
constexpr int kSoundRodCut = 32;
constexpr int kSoundFishWhale = 42;

// The models that blow like a whale when they leave the water.
bool IsWhale(const std::string& name) {
    // Compares the whole object name, so an instance with a changed or extended name does not
    // count.
    return name == "F195N01A" || name == "F194N01A" || name == "F0010A" || name == "F194N05A";
}

// The default source of the gameplay rolls, made by Draws() when none is set. Cosmetic rolls use
// Random::UI() instead, so they don't shift this sequence.
class PlayDraws final : public FishDraws {
public:
    float Range(float min, float max) override { return Random::Play().Range(min, max); }
    int Range(int min, int maxExclusive) override { return Random::Play().Range(min, maxExclusive); }
};

// Depth first, and t itself is not tested; with duplicate names the first one met wins.
Transform* FindDeep(Transform& t, std::string_view name) {
    for (int i = 0; i < t.ChildCount(); ++i) {
        Transform& child = t.GetChild(i);
        if (child.gameObject().Name() == name) return &child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

void SetLayerDeep(Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (int i = 0; i < t.ChildCount(); ++i) SetLayerDeep(t.GetChild(i), layer);
}

}  // namespace

// --- set-up ------------------------------------------------------------------------------

void Entity_Fish::Awake() {
    // Must come first: it sets animator_, without which the "reset" trigger below does nothing.
    ListenToAnimator();
    transform().SetPosition({0, -1000, 1});  // out of sight until the bite places it
    SetTrigger("reset");
    Transform* mouth = FindDeep(transform(), "Fish_mouth");
    Transform* root = FindDeep(transform(), "Fish_root");
    m_MouthDummy = mouth ? &mouth->gameObject() : nullptr;
    m_Root = root ? &root->gameObject() : nullptr;
    // Matches no case in Update, so the fish stays put until a status is set.
    m_Status = -1;
    // The depth at 100 percent of the line distance; the side bounds and camera zones scale with
    // it too.
    m_MaxVFos = 23;
    m_FishMoveTime = 0;
    被抓住了 = false;
    m_flagTug = false;
    m_MaxLineDistance = 0;
    m_flagCheckCameraLookAt = false;
    m_FishPos = Vector3::zero();
    Bjump = false;
}

void Entity_Fish::OnDestroy() {
    animatorListener_.Disconnect();
}

// The only place that subscribes to the model's clip events. The clips raise "TriggerEvent"
// with the key as its argument.
void Entity_Fish::ListenToAnimator() {
    Animator* animator = gameObject().GetComponent<Animator>();
    if (!animator) return;
    animator_ = animator;
    animatorListener_ = animator->OnAnimationEvent(*this, [this](const std::string& function, const std::string& argument) {
        if (function == "TriggerEvent") HandleAnimationEvent(argument);
    });
}

void Entity_Fish::SetTable(const Table_鱼& t_fish) {
    // Keeps a pointer, not a copy, so the row has to outlive its use by this fish.
    table_Fish = &t_fish;
    逃逸距离 = t_fish.逃逸距离;
    技能概率次数配置Dic.clear();
    技能已放次数Dic.clear();
    鱼王技能鱼被拉到百分之40以内过了 = false;
    鱼王技能鱼被拉到百分之20以内过了 = false;
    绝对逃逸 = false;
    不被拉近 = false;
    必获得最大力量 = false;
    稀有技能鱼进入过绝对逃逸了 = false;

    标签 = 鱼标签::无;
    // On lower maps the king tag is dropped along with its skill, so no king rule applies there.
    const bool kingGround = UserData::Instance().MapId() >= 4;
    for (const auto& [tag, skill] : t_fish.技能dic) {
        if (tag == 鱼标签::鱼王 && !kingGround) continue;
        标签 = 标签 | tag;
        技能概率次数配置Dic[tag] = skill;
    }
    if (技能概率次数配置Dic.empty()) {
        标签 = 鱼标签::无;
    } else {
        // Must precede SetMaxLineDistance: an escape distance of 40 becomes a line of 20 and a
        // starting distance of 10.
        if (拥有标签(鱼标签::罕见)) 逃逸距离 *= 0.5f;
        if (拥有标签(鱼标签::鱼王)) {
            // A king fish starts in a skill state without a time limit; the escape step ends it
            // once the fish is at 80 percent of the line.
            技能状态剩余时长 = 无限时长;
            设置鱼状态(FishAnalysisStateType::Fight);
            绝对逃逸 = true;
        }
    }
    Hp = FishCurrHp = t_fish.耐力;
    SetMaxLineDistance(逃逸距离);
    // Starts halfway out, at 50 percent, which maps to a depth of 11.5 of 23.
    FishVirtualDist = m_MaxLineDistance * 0.5f;
}

void Entity_Fish::SetFishScale(Vector3 scale) {
    if (GameObject* root = m_Root.Get()) root->GetTransform().SetLocalScale(scale);
}

void Entity_Fish::SetFishPos(Vector3 pos) {
    transform().SetPosition(pos);
    m_FishPos = transform().Position();
}

void Entity_Fish::SetMaxLineDistance(float distance) {
    m_MaxLineDistance = distance;
    // The line length shared through EquipInfo has to match the limit that this fish escapes at.
    EquipInfo::Instance().TotalLineLength = distance;
}

Transform* Entity_Fish::GetMouthDummy() const {
    GameObject* mouth = m_MouthDummy.Get();
    return mouth ? &mouth->GetTransform() : nullptr;
}

FishDraws& Entity_Fish::Draws() {
    if (!draws_) draws_ = std::make_shared<PlayDraws>();
    return *draws_;
}

void Entity_Fish::设置鱼状态(FishAnalysisStateType state) {
    鱼状态 = state;
    if (game) game->SetFishState(state);
}

// --- derived values ----------------------------------------------------------------------

float Entity_Fish::距离百分比() const {
    // A row without an escape distance would divide by zero: such a fish counts as at the rod.
    return m_MaxLineDistance > 0 ? FishVirtualDist / m_MaxLineDistance * 100.0f : 0.0f;
}

钓鱼评级 Entity_Fish::评分等级() const {
    // Counts the thresholds reached; a score equal to a threshold already earns its grade.
    const int32_t score = 评分();
    int32_t count = 0;
    for (int32_t threshold : 等级分数区间)
        if (threshold <= score) ++count;
    return static_cast<钓鱼评级>(count - 1);  // 3000 counts all ten: 9, one past SSS
}

bool Entity_Fish::CanJump() const { return m_FishPos.x >= -1.179421f && m_FishPos.x <= 0.655578f; }

// --- the fight ---------------------------------------------------------------------------

void Entity_Fish::处理鱼逻辑() {
    const float dt = Time::DeltaTime();
    _随机力量timer += dt;
    _更新体力timer += dt;
    // Runs before the stamina step, so when both are due the step already has the new sample.
    if (_随机力量timer >= 随机力量间隔) {
        _随机力量timer = 0;
        随机当前力量(game ? game->渔具力量() : 0.0f);
    }
    // This timer is reset inside the call, and only once there was something to take.
    if (_更新体力timer >= 更新体力间隔) 更新消耗体力();
}

void Entity_Fish::随机当前力量(float 鱼具力量) {
    if (!table_Fish) return;
    const float min = table_Fish->最小力量;
    float factor = 100;
    if (拥有标签(鱼标签::大型)) factor = 105;
    else if (拥有标签(鱼标签::超大型)) factor = 110;
    else if (拥有标签(鱼标签::巨型)) factor = 115;
    // With a minimum of 20, a maximum of 40 and the 大型 tag, the top is 42 and the range 22. A roll
    // of 11 gives 31, or 50 percent of the range; at a force ratio of 100 and gear force of 45 the
    // stamina sample is 14.
    const float top = table_Fish->最大力量 * factor / 100.0f;
    const float range = top - min;
    float value, offset;
    if (必获得最大力量) {
        value = top;
        offset = range;
    } else {
        value = min + Draws().Range(0.0f, range);
        offset = value - min;
    }
    // A row whose minimum is its top has no range: the roll is the top.
    随机的力量比例 = range > 0 ? offset * 100.0f / range : 100.0f;
    当前力量 = value * 当前力量比例 / 100.0f;
    // A fish stronger than the gear yields 0, and that sample still lowers the average.
    鱼扣体力 = Mathf::Max(鱼具力量 - 当前力量, 0.0f);
    _鱼扣体力list.push_back(鱼扣体力);
}

void Entity_Fish::更新消耗体力() {
    float sum = 0;
    for (float s : _鱼扣体力list) sum += s;
    const float avg = _鱼扣体力list.empty() ? 0.0f : sum / static_cast<float>(_鱼扣体力list.size());
    // Nothing to take yet: the samples stay and the step is tried again next tick.
    if (avg <= 0 || !game || game->渔具力量() == 0) return;
    _更新体力timer = 0;
    _鱼扣体力list.clear();

    bool firstExhaustion = false;
    // With stamina 50, force 31 and an average of 20, the blow leaves 30. That is below the force,
    // so on the first exhaustion the remaining 30 goes too and the shown damage is 50.
    if (FishCurrHp > avg && FishCurrHp >= 当前力量 && !绝对逃逸 && !不被拉近) {
        FishCurrHp -= avg;
        float damage = avg;
        if (FishCurrHp < 当前力量 && !game->力竭过了()) {
            // The rest of the stamina goes with this blow and shows in it.
            damage = avg + static_cast<float>(static_cast<int>(FishCurrHp));
            FishCurrHp = 0;
            firstExhaustion = true;
            // Comes before the damage skills: an announcement made here sets 技能预备中, which holds
            // back those that need a free state.
            首次力竭时触发技能();
        }
        受伤害时触发技能(damage);
        game->ShowDamageBox(static_cast<int>(damage));
    }
    if (FishCurrHp < 0) FishCurrHp = 0;
    // Each completed step gives back 1 percent of the row's stamina, whether or not the blow
    // landed. The first exhaustion skips this, so the fish really ends that step at 0.
    if (!firstExhaustion && table_Fish && FishCurrHp < Hp)
        FishCurrHp = Mathf::Min(FishCurrHp + table_Fish->耐力 * 0.01f, Hp);
}

float Entity_Fish::被拉时累计拉力值() const {
    if (力竭了()) return 0;
    const float r = 随机的力量比例;
    if (!(r <= 100)) return 0;  // above the range (or not a number): no band
    const int bands[10] = {拉力强度10累计百分比, 拉力强度20累计百分比, 拉力强度30累计百分比, 拉力强度40累计百分比,
                           拉力强度50累计百分比, 拉力强度60累计百分比, 拉力强度70累计百分比, 拉力强度80累计百分比,
                           拉力强度90累计百分比, 拉力强度100累计百分比};
    // Bands are 10 wide: a ratio of 34 takes index 3, the 40 band, and exactly 100 would give 10
    // and is held at 9.
    const int band = r < 0 ? 0 : Mathf::Min(static_cast<int>(r / 10.0f), 9);
    // A share for this frame only, scaled by its length; the caller has to add the frames up.
    return 当前力量 * static_cast<float>(bands[band]) / 100.0f * Time::DeltaTime();
}

// --- skills ------------------------------------------------------------------------------

bool Entity_Fish::掷技能(鱼标签 tag, bool limited) {
    auto config = 技能概率次数配置Dic.find(tag);
    if (config == 技能概率次数配置Dic.end()) return false;
    // The roll is 0 to 99, so a value of 30 succeeds on 0 to 29. It is drawn before the count is
    // checked, so a used-up skill still takes a number from the sequence.
    const int r = Draws().Range(0, 100);
    if (!(config->second.value > static_cast<float>(r))) return false;
    return !limited || 技能已放次数Dic[tag] < config->second.count;
}

// Each announcement keeps its own effect under a token, so a second announcement inside the
// 1.2 s neither replaces nor repeats the first.
void Entity_Fish::预告技能(鱼标签 tag, std::function<void()> effect, std::function<void()> end, bool counted) {
    const uint64_t token = 下个技能令牌_++;
    预备技能_[token] = 预备技能{tag, [this, tag, effect = std::move(effect), end = std::move(end), counted] {
                                   技能状态剩余时长 = 技能持续时长;
                                   设置鱼状态(FishAnalysisStateType::Fight);
                                   // Counted at the start, not at the announcement, so a dropped
                                   // announcement uses up nothing.
                                   if (counted) ++技能已放次数Dic[tag];
                                   if (effect) effect();
                                   if (end) {
                                       // A skill that starts while another's end waits ends both.
                                       if (技能完成执行)
                                           技能完成执行 = [first = std::move(技能完成执行), end] {
                                               first();
                                               end();
                                           };
                                       else
                                           技能完成执行 = end;
                                   }
                               }};
    技能预备中 = true;
    if (game) game->显示技能提示(tag);
    // The skill clock runs only in Fight, so a skill already running is held while the warning
    // shows.
    设置鱼状态(FishAnalysisStateType::FightYellow);
    TripScope* trip = game ? game->Trip() : nullptr;
    if (!trip) {
        Log::Warning(Str("Entity_Fish: skill ", 鱼标签Name(tag), " announced outside a trip"));
        return;
    }
    // The fish may be destroyed during the delay; the reference then yields null and nothing runs.
    Ref<Entity_Fish> self(this);
    trip->Delay(技能预备时长, [self, token] {
        if (Entity_Fish* fish = self.Get()) fish->执行预备技能(token);
    });
}

void Entity_Fish::执行预备技能(uint64_t token) {
    auto it = 预备技能_.find(token);
    if (it == 预备技能_.end()) return;  // dropped
    // Moved out because the erase destroys the entry, and erased first so that the effect may
    // announce skills itself.
    std::function<void()> run = std::move(it->second.effect);
    预备技能_.erase(it);
    // Too late: the fight is over. The announcement stays for the rest of this fish.
    if (!game || game->GetFightState() != FightState::Fight) return;
    // Stays true while another announcement is still waiting.
    技能预备中 = !预备技能_.empty();
    run();
}

void Entity_Fish::丢弃预备技能() {
    // Delays already started still fire, but they find no token and return. Tokens only count up,
    // so an old delay can't hit a later announcement.
    预备技能_.clear();
    技能预备中 = false;
}

void Entity_Fish::更新技能状态时长(float deltaTime) {
    // Normal and the yellow warning don't use up the skill's time.
    if (鱼状态 != FishAnalysisStateType::Fight) return;
    技能状态剩余时长 -= deltaTime;
    if (技能状态剩余时长 <= 0) 结束技能状态();
}

void Entity_Fish::结束技能状态() {
    技能状态剩余时长 = 0;
    if (鱼状态 != FishAnalysisStateType::Normal) 设置鱼状态(FishAnalysisStateType::Normal);
    // Taken and cleared before the call, so an end action runs once and may set a new one. With no
    // skill running this method changes little, so the escape step can call it repeatedly.
    std::function<void()> end = std::move(技能完成执行);
    技能完成执行 = nullptr;
    if (end) end();
}

void Entity_Fish::首次力竭时触发技能() {
    // Rolled without a limit and not counted. If the skill starts, stamina returns to a fifth of
    // the full value: 40 of 200.
    if (!拥有标签(鱼标签::顽强) || !掷技能(鱼标签::顽强, false)) return;
    预告技能(
        鱼标签::顽强, [this] { FishCurrHp = Hp * 0.2f; }, nullptr, false);
}

void Entity_Fish::受伤害时触发技能(float 伤害值) {
    // Asked again before each of the next four skills, since an announcement makes it false. One
    // blow thus announces at most one of them, with the earlier ones taking precedence.
    auto free = [this] { return !技能预备中 && 技能状态剩余时长 <= 0; };
    if (free() && 拥有标签(鱼标签::凶猛) && 掷技能(鱼标签::凶猛, true)) {
        预告技能(
            鱼标签::凶猛,
            [this] {
                凶猛阻止能量增加 = true;
                if (game) game->鱼技能清空能量条();
            },
            [this] { 凶猛阻止能量增加 = false; }, true);
    }
    if (free() && 拥有标签(鱼标签::持久) && 掷技能(鱼标签::持久, true)) {
        预告技能(
            鱼标签::持久, [this] { 不被拉近 = true; }, [this] { 不被拉近 = false; }, true);
    }
    if (free() && 拥有标签(鱼标签::强壮) && 掷技能(鱼标签::强壮, true)) {
        预告技能(
            鱼标签::强壮, [this] { 必获得最大力量 = true; }, [this] { 必获得最大力量 = false; }, true);
    }
    if (free() && 拥有标签(鱼标签::爆发) && 掷技能(鱼标签::爆发, true)) {
        预告技能(
            鱼标签::爆发,
            [this] {
                // The fish now escapes even from stronger gear, while the tension gauge runs down
                // to 0 over the skill's duration.
                绝对逃逸 = true;
                if (TripScope* trip = game ? game->Trip() : nullptr)
                    Tweening::To(
                        *trip, [] { return EquipInfo::Instance().CurrTensionGage; },
                        [](float v) { EquipInfo::Instance().CurrTensionGage = v; }, 0.0f, 技能持续时长);
            },
            [this] { 绝对逃逸 = false; }, true);
    }
    // Does not wait for a free state, so it can be announced on top of another skill.
    if (拥有标签(鱼标签::亢奋)) {
        亢奋损失的体力累计 += 伤害值;
        // With full stamina of 200, the total has to pass 20 before a roll. It is cleared whether
        // the roll succeeds or not, and the excess is not carried over.
        if (亢奋损失的体力累计 > Hp * 0.1f) {
            亢奋损失的体力累计 = 0;
            if (掷技能(鱼标签::亢奋, true))
                预告技能(
                    鱼标签::亢奋, [this] { 当前力量比例 += 2; }, nullptr, true);
        }
    }
}

// --- escape and movement -----------------------------------------------------------------

void Entity_Fish::鱼逃离更新鱼的距离(float deltaTime) {
    if (!game || !table_Fish) return;
    const float f = game->渔具力量();
    const float s = 当前力量;
    // The rest is skipped as well, including the tag thresholds; they are checked only on steps
    // where the fish escapes.
    if (f > s && !绝对逃逸) return;  // the reeling brings it closer instead

    float speed = table_Fish->逃逸速度;
    if (拥有标签(鱼标签::高速)) speed *= 1.05f;
    else if (拥有标签(鱼标签::快速)) speed *= 1.10f;
    else if (拥有标签(鱼标签::极速)) speed *= 1.15f;

    // Rebuilt on each call, so the additions below last for this step only, while those to 当前力量比例
    // remain.
    逃逸速度比例 = 100;
    if (Mathf::Approximately(f, s)) {
        逃逸速度比例 = 50;
    } else if (Mathf::Approximately(f, 0)) {
        // Rolled anew on each step with a slack line, so the escape speed varies from frame to
        // frame.
        const int r = Draws().Range(0, 100);
        逃逸速度比例 = static_cast<float>(r <= 50   ? 不受收线拉力时的逃逸速度百分比50概率
                                          : r <= 85 ? 不受收线拉力时的逃逸速度百分比35概率
                                                    : 不受收线拉力时的逃逸速度百分比15概率);
    }

    const float pct = 距离百分比();
    if (!技能预备中 && 技能状态剩余时长 <= 0 && pct > 75 && 拥有标签(鱼标签::逃脱) && 掷技能(鱼标签::逃脱, true)) {
        预告技能(
            鱼标签::逃脱, [this] { 当前力量比例 += 50; }, [this] { 当前力量比例 -= 50; }, true);
    }

    if (拥有标签(鱼标签::鱼王)) {
        if (pct >= 80) {
            绝对逃逸 = false;
            结束技能状态();
        }
        // The flags let each boost apply once until SetTable resets them. A fish first checked at
        // 15 percent passes both tests in the same step and gains 50 in all.
        if (!鱼王技能鱼被拉到百分之40以内过了 && pct < 40) {
            鱼王技能鱼被拉到百分之40以内过了 = true;
            当前力量比例 += 20;
        }
        if (!鱼王技能鱼被拉到百分之20以内过了 && pct < 20) {
            鱼王技能鱼被拉到百分之20以内过了 = true;
            当前力量比例 += 30;
            逃逸速度比例 += 20;
        }
    } else if (拥有标签(鱼标签::稀有)) {
        // Once per fish: pulled under 20 percent, it breaks away until it is beyond 60 percent,
        // however strong the gear.
        if (!稀有技能鱼进入过绝对逃逸了 && pct < 20) {
            稀有技能鱼进入过绝对逃逸了 = true;
            绝对逃逸 = true;
            game->显示绝对逃逸光柱();
            EquipInfo::Instance().CurrTensionGage = 0;
            技能状态剩余时长 = 无限时长;
            设置鱼状态(FishAnalysisStateType::Fight);
        }
        if (pct > 60) {
            绝对逃逸 = false;
            结束技能状态();
        }
        // Tested after the 60 percent check, so the step that ends the breakaway is no longer
        // boosted. A ratio of 100 becomes 300, three times the speed.
        if (绝对逃逸) 逃逸速度比例 += 200;
    }

    // The ratio is a percentage: speed 2 at ratio 50 over 0.02 s adds 0.02 to the distance.
    FishVirtualDist += speed * 逃逸速度比例 / 100.0f * deltaTime;
}

void Entity_Fish::Update() {
    if (isPause) return;
    const float dt = Time::DeltaTime();
    // Captured (3) and the escape jump (4) have no case, so the code stops moving the fish and
    // leaves it to its clip.
    switch (m_Status) {
        case 2: 战斗移动(dt); break;
        case 1: 靠近移动(dt); break;
        case 0:
            // Drifts away at 1.2 units per second.
            m_FishPos.z += dt * 0.02f * 60.0f;
            transform().SetPosition(m_FishPos);
            break;
        default: break;
    }
}

void Entity_Fish::战斗移动(float dt) {
    // Side to side between bounds that widen with the depth.
    const float j = Draws().Range(0.15f, 0.25f);
    float z = m_FishPos.z;
    float x = m_FishPos.x;
    // At the full depth of 23 the bounds are -6.5 and 3.5; at half of it, -3.25 and 1.75.
    const float right = z * 3.5f / m_MaxVFos;
    const float left = z * -6.5f / m_MaxVFos;
    // Turns only while heading for the bound it is near: turning at every frame near a bound
    // would leave the fish shaking there.
    if (((x >= right - j && fishSpeed > 0) || (x <= left + j && fishSpeed < 0)) && !当前状态是("f_fightingjump"))
        fishSpeed = -fishSpeed;
    x = Mathf::Clamp(x + fishSpeed * dt * 1.1f, left, right);
    // Reeling draws the fish toward the centre line.
    if (m_flagTug && z != 0) x += dt * (x / z / -30.0f) * 60.0f;
    m_FishPos.x = x;

    鱼逃离更新鱼的距离(dt);
    // The guide pause freezes only the depth; the distance and the skill time go on. The depth is
    // set after the escape step so that it shows this frame's distance.
    if (!InGameInfo::m_bGameGuidePause()) m_FishPos.z = m_MaxVFos * Mathf::Clamp01(距离百分比() / 100.0f);
    更新技能状态时长(dt);

    if (FishVirtualDist < 1) {
        // Set before the call, so the capture is not reported again on the next frame.
        m_Status = 3;
        if (game) game->CaptureFish();
        return;
    }
    z = m_FishPos.z = Mathf::Min(m_FishPos.z, m_MaxVFos);
    transform().SetPosition(m_FishPos);

    if (!game) return;
    if (FishVirtualDist >= m_MaxLineDistance) {
        game->DistanceFail();
        return;  // the fish is gone: no danger left behind
    }
    // Sent on each fight step, so the warning also clears once the fish is back under 80 percent.
    game->DistanceDanger(FishVirtualDist >= 0.8f * m_MaxLineDistance);

    x = m_FishPos.x;
    // The camera is told once on entering the outer zone or the centre strip. The flag is cleared
    // only in the band between them, which keeps a fish at a zone's edge from calling repeatedly.
    // At depth 23 the outer zone starts beyond -3.2 and 1.6.
    if (x > z * 1.6f / m_MaxVFos || x < z * -3.2f / m_MaxVFos) {
        if (!m_flagCheckCameraLookAt) {
            m_flagCheckCameraLookAt = true;
            if (cameraFlow) cameraFlow(&transform(), false);
        }
    } else if (x > -0.5f && x < 0.1f) {
        if (!m_flagCheckCameraLookAt) {
            m_flagCheckCameraLookAt = true;
            if (cameraFlow) cameraFlow(&transform(), true);
        }
    } else {
        m_flagCheckCameraLookAt = false;
    }
}

void Entity_Fish::靠近移动(float dt) {
    // Half per second, so the approach from depth 10 to 15 takes 2 s. The shown depth ignores the
    // distance until then, though escape and skill time already run.
    m_FishMoveTime += dt * 0.5f;
    transform().SetPosition({m_FishPos.x, m_FishPos.y, 10 + 5 * Mathf::Clamp01(m_FishMoveTime)});
    鱼逃离更新鱼的距离(dt);
    if (!InGameInfo::m_bGameGuidePause()) m_FishPos.z = m_MaxVFos * Mathf::Clamp01(距离百分比() / 100.0f);
    更新技能状态时长(dt);
    if (transform().Position().z >= 15) {
        // Takes over the shown depth, so the switch to the fight makes no jump in this frame.
        m_FishPos.z = 15;
        transform().SetPosition(m_FishPos);
        m_Status = 2;
    }
}

// --- the model ---------------------------------------------------------------------------

bool Entity_Fish::当前状态是(std::string_view state) const {
    const Animator* animator = animator_.Get();
    return animator && animator->GetCurrentStateInfo().IsName(state);
}

void Entity_Fish::SetTrigger(std::string_view trigger) {
    if (Animator* animator = animator_.Get()) animator->SetTrigger(trigger);
}

void Entity_Fish::ScreenWater() {
    if (!game) return;
    // The event may hold no function, and calling it empty would throw.
    if (const auto& event = game->GetScreenWaterEvent()) event(true, false);
}

void Entity_Fish::FishEventJump(std::function<void()> stateOver) {
    // Held until the "inWater" key runs jumpStateOver, which calls the caller's stateOver first
    // and then 鱼跳完了 to release it.
    if (game) game->SetJumpTensionHold(true);
    Bjump = true;
    Ref<Entity_Fish> self(this);
    jumpStateOver = [self, stateOver = std::move(stateOver)] {
        if (stateOver) stateOver();
        if (Entity_Fish* fish = self.Get()) fish->鱼跳完了();
    };
    transform().SetLocalRotation(Quaternion::identity());
    SetTrigger("f_fightingjump");
    if (TripScope* trip = game ? game->Trip() : nullptr) {
        // The routine belongs to the trip and captures the controller, not this fish, so it can go
        // on if the fish is destroyed first.
        TripGame* controller = game;
        trip->StartRoutine([controller]() -> Task<> { co_await controller->RelaxLine(); });
    }
}

void Entity_Fish::鱼跳完了() {
    if (game) game->SetJumpTensionHold(false);
}

void Entity_Fish::FishFailedJump() {
    SoundManager::OnFXSoundPlay(kSoundRodCut);
    PlayJumpEffect();
    // Stops the movement in Update, so the clip alone carries the fish through the escape jump.
    m_Status = 4;
    SetTrigger("f_double_fightingjump");
}

void Entity_Fish::PlayJumpEffect() {
    const Vector3 p = transform().Position();
    // Placed at height 0, not at the fish's own height.
    if (effects_) effects_->PlayWaterEffect(FishWaterEffect::WaterJump, {p.x, 0, p.z});
}

void Entity_Fish::PlayJumpEndEffect() {
    const Vector3 p = transform().Position();
    if (effects_) effects_->PlayWaterEffect(FishWaterEffect::WaterFishPlop, {p.x, 0, p.z});
}

void Entity_Fish::HandleAnimationEvent(std::string_view key) {
    if (!game) return;
    if (key == "landing_fly_1" || key == "landing_fly_2") {
        // The landing clip sets the global time scale key by key: fast at first, down to 0.15 near
        // the top, then 1 at "landing_fly_10". A scale stays in force until another key changes
        // it.
        Time::SetTimeScale(3);
    } else if (key == "landing_fly_3") {
        Time::SetTimeScale(2);
    } else if (key == "landing_fly_4" || key == "landing_fly_5") {
        Time::SetTimeScale(0.5f);
    } else if (key == "landing_fly_6" || key == "landing_fly_7") {
        Time::SetTimeScale(0.25f);
    } else if (key == "landing_fly_8" || key == "landing_fly_9") {
        Time::SetTimeScale(0.15f);
    } else if (key == "landing_fly_10") {
        Log::Info("鱼被提到最高点，EntityFish");
        game->鱼被提起到最高点时();
        Time::SetTimeScale(1);
    } else if (key == "outWater") {
        PlayJumpEffect();
        if (IsWhale(gameObject().Name())) SoundManager::OnFXSoundPlay(kSoundFishWhale);
        SoundManager::OnFXSoundPlay(kSoundWaterJump);
        transform().SetLocalRotation(Quaternion::identity());
    } else if (key == "inWater") {
        PlayJumpEndEffect();
        // Taken before it runs: the escape jump's splash must not end the last fight jump again.
        std::function<void()> over = std::move(jumpStateOver);
        jumpStateOver = nullptr;
        if (over) over();
        Bjump = false;
        SoundManager::OnFXSoundPlay(kSoundWaterSplash);
        game->StraightLine();
        // A splash after a lost fight is the escape jump's, and it shakes the view.
        if (game->GetFightState() == FightState::Failed) game->GameFailShakeByFish();
    } else if (key == "slowTime") {
        // This key changes no time scale here; it only opens the drag prompt, which "resumeTime"
        // hides again.
        if (game->GetFightState() == FightState::Fight) game->ShowCanDrag();
    } else if (key == "resumeTime") {
        Time::SetTimeScale(1);
        game->HideCanDrag();
    }
}

void Entity_Fish::LandingJump() {
    transform().SetPosition({-0.19f, -0.483f, 3.26f});
    transform().SetLocalEulerAngles({0, 150, 0});
    Log::Info("LandJump");
    SetTrigger("reset");
    SetTrigger("f_landingjump");
}

void Entity_Fish::CatchFish() { SetTrigger("catch"); }

void Entity_Fish::SetFishViewMode() {
    // Layers are set object by object, so the whole hierarchy has to be walked for the model to be
    // drawn with the UI.
    SetLayerDeep(transform(), Layers::NameToLayer("UI"));
    transform().SetLocalPosition(Vector3::zero());
    if (Animator* animator = animator_.Get()) animator->Play("f_idel");
    transform().SetLocalPosition({-0.24f, 0.52f, -0.26f});
    transform().SetLocalEulerAngles({0, 135, 0});
}

RoutineHandle Entity_Fish::PlayCatchStruggle() {
    // A second call replaces the running loop; two loops would double the chance of a struggle.
    StopRoutine(struggle_);
    // From here on OnTouched answers a touch with a struggle.
    被抓住了 = true;
    Ref<Entity_Fish> self(this);
    struggle_ = StartRoutine([self]() -> Task<> {
        while (true) {
            co_await DelaySeconds(2.0);
            // Looked up again after each wait, since the fish may have been destroyed in between.
            Entity_Fish* fish = self.Get();
            if (!fish) co_return;
            // Cosmetic: the landed fish's wriggles never move the trip's stream.
            if (Random::UI().Range(0, 100) < 10 && !fish->当前状态是("f_struggle")) {
                fish->ScreenWater();
                fish->SetTrigger("f_struggle");
                SoundManager::OnFXSoundPlay(kSoundFishStruggle);
            }
        }
    });
    return struggle_;
}

void Entity_Fish::PlayStruggle() {
    // Repeated touches don't restart the clip or stack its sound and water effects.
    if (当前状态是("f_struggle")) return;
    if (effects_) {
        effects_->Struggle();
        effects_->OnDisplayLandingCamRTT();
    }
    SetTrigger("f_struggle");
    ScreenWater();
    SoundManager::OnFXSoundPlay(kSoundFishStruggle);
}

void Entity_Fish::OnTouched() {
    if (被抓住了) PlayStruggle();
}

// --- template fields ---------------------------------------------------------------------

void Entity_Fish::Declare(FieldsOf<Entity_Fish>& f) {
    f.Field("长度", &Entity_Fish::长度);
    f.Field("拉力强度10累计百分比", &Entity_Fish::拉力强度10累计百分比);
    f.Field("拉力强度20累计百分比", &Entity_Fish::拉力强度20累计百分比);
    f.Field("拉力强度30累计百分比", &Entity_Fish::拉力强度30累计百分比);
    f.Field("拉力强度40累计百分比", &Entity_Fish::拉力强度40累计百分比);
    f.Field("拉力强度50累计百分比", &Entity_Fish::拉力强度50累计百分比);
    f.Field("拉力强度60累计百分比", &Entity_Fish::拉力强度60累计百分比);
    f.Field("拉力强度70累计百分比", &Entity_Fish::拉力强度70累计百分比);
    f.Field("拉力强度80累计百分比", &Entity_Fish::拉力强度80累计百分比);
    f.Field("拉力强度90累计百分比", &Entity_Fish::拉力强度90累计百分比);
    f.Field("拉力强度100累计百分比", &Entity_Fish::拉力强度100累计百分比);
    f.Field("不受收线拉力时的逃逸速度百分比50概率", &Entity_Fish::不受收线拉力时的逃逸速度百分比50概率);
    f.Field("不受收线拉力时的逃逸速度百分比35概率", &Entity_Fish::不受收线拉力时的逃逸速度百分比35概率);
    f.Field("不受收线拉力时的逃逸速度百分比15概率", &Entity_Fish::不受收线拉力时的逃逸速度百分比15概率);
    // The row pointer is not a declared field, so a copied fish gets it here and shares the row
    // with its source.
    f.BeforeCopy([](const Entity_Fish& from, Entity_Fish& to) { to.table_Fish = from.table_Fish; });
}
