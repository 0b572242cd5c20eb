// The cast, the fish choice, the bite and strike, the landing, the failure and the fight's
// feedback.
#include "fishing/Game.h"

#include <algorithm>
#include <cmath>

#include "data/EquipInfo.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "fishing/FightTuning.h"
#include "framework/RunFlags.h"
#include "framework/UISplash.h"
#include "framework/assets/AA.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "trip/CameraController.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/FishLine.h"
#include "trip/FishSceneEffects.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "trip/UICamera.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t k七次钓鱼的鱼 = 3001;  // the fish of the player's seventh cast
// Indexes into gameTips_, counted from 0, so 2 is the third tip handed to SetGameTips. 显示Tip
// checks them against the list's length, so a shorter list loses tips but does not break.
constexpr int kStrikeTip = 0, kPerfectTip = 2, kGoodTip = 3;
constexpr const char* kGuidePopup = "View_Popup_Guide";
constexpr const char* kEscapeColumn = "技能光柱_绝对逃逸";

// A template address without its ".prefab" ending, as the asset system keys it.
std::string ModelKey(std::string key) {
    constexpr std::string_view suffix = ".prefab";
    // The comparison is strict, so a key that is nothing but ".prefab" stays as it is instead of
    // becoming empty. "a/b.prefab" becomes "a/b", and a key without the ending passes through.
    if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
        key.resize(key.size() - suffix.size());
    return key;
}

// Picks with equal chance; the integer Range leaves out its upper end, so size() cannot be drawn.
// An empty list gives nullptr, which 选鱼 turns into a failed choice with a reason.
const Table_鱼* Pick(RandomSource& random, const std::vector<const Table_鱼*>& rows) {
    if (rows.empty()) return nullptr;
    return rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

bool Caught(const Table_鱼* row) { return UserData::Instance().钓过的鱼dic.count(row->ID) > 0; }

// The two states in which a skill's light column stays up; 技能提示 hands this test to 光柱跟随.
bool InSkill(FishAnalysisStateType s) { return s == FishAnalysisStateType::Fight || s == FishAnalysisStateType::FightYellow; }

}  // namespace

// --- the reel button ------------------------------------------------------------------------

void Game::OnReelClick() {
    // The state decides what a click means. 开始游戏 moves it from 0 to 1 once the cast is paid, and
    // the throw moves it to 2. It stays at 2 through the strike, and a failed fish choice of a
    // trip that paid nothing puts it back to 0.
    switch (reel点击状态) {
        case 0: {
            UserData& user = UserData::Instance();
            const 渔场地图区域 area = user.当前区域();
            // With room for 10 fish, the tenth already stops the cast. The state stays 0 here, so
            // the next click counts the fish again.
            if (static_cast<int32_t>(user.GetAquariumFishInfos(area).size()) >= user.获取水族箱最大鱼数(area)) {
                if (IAquariumFullPopup* popup = aquariumFull_.Get()) {
                    // The popup may answer after the controller is gone, so the callback holds a
                    // weak reference and does nothing once self_ has died or been cleared. The
                    // cast then starts without a second look at the aquarium.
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

// --- the cast -------------------------------------------------------------------------------

void Game::引导弹窗完成(int32_t step) {
    NewcomerGuide& guide = NewcomerGuide::Instance();
    UserData& user = UserData::Instance();
    ViewManager* views = ViewManager::Instance();
    // Any one of these ends the call without effect, so callers may report a step without knowing
    // whether its popup is up. The time scale and the guide's pause are touched only when a popup
    // is really closed here.
    if (!guide.isInGuide() || !views || !views->IsOpenedView(kGuidePopup) || user.IsTouristInfoCompleteNew(step)) return;
    views->CloseView(kGuidePopup);
    Time::SetTimeScale(1);
    user.CompleteTouristInfoNew(step, true);
    InGameInfo::m_bGameGuidePause() = false;
}

void Game::开始游戏() {
    UserData& user = UserData::Instance();
    user.UpdateHook();
    // Both refusals come before the first payment and before reel点击状态 changes, so a refused cast
    // costs nothing and the next click tries again. With 5 hooks the cast goes ahead and leaves 0.
    if (user.Hook() <= FightTuning::kFewestHooksRefused) {
        lackedHook.Invoke();
        m_flagDragReel = false;
        return;
    }
    // Nothing is paid for a cast that cannot hook anything.
    const auto& byGround = Resources::Instance().渔场_鱼库dic();
    // 选鱼 makes the same test again after the throw; here it keeps the player from paying, there it
    // leads to a refund.
    auto ground = byGround.find(user.MapId());
    if (ground == byGround.end() || ground->second.empty()) {
        Log::Error(Str("Game.开始游戏: 渔场没有鱼 (ground ", user.MapId(), "); no cast"));
        return;
    }
    if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::Casting);
    引导弹窗完成(4);
    引导弹窗完成(13);
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.CanEntryGuide(5)) guide.TouristGameNew(5, nullptr);
    if (ICastingBar* bar = castingBar_.Get()) bar->随机初始中心区位置();

    // The record is emptied first, so a prop flag of an earlier cast cannot be refunded or paid
    // out again. Tagging it with the trip's generation lets PropsSpent and 退还花费 tell whether it
    // belongs to the running trip. Each payment below sets its own mark; the golden bait is marked
    // later, in 选鱼.
    spent_ = CastSpend{};
    spent_.trip = trip_ ? trip_->Generation() : 0;
    spent_.hooks = FightTuning::kHooksPerCast;
    user.SetHook(user.Hook() - FightTuning::kHooksPerCast);
    // The test looks at flag and count together, so the count is at least 1 here and cannot fall
    // below 0. The flag itself stays set for later casts.
    if (isUsingCoinProp()) {
        user.SetCoinPropCount(user.CoinPropCount() - 1);
        spent_.props.coin = true;
    }
    if (isUsingExpProp()) {
        user.SetEXPPropCount(user.EXPPropCount() - 1);
        spent_.props.exp = true;
    }
    if (isUsingBigFishProp()) {
        user.SetBigFishPropCount(user.BigFishPropCount() - 1);
        spent_.props.bigFish = true;
    }
    canShow.Invoke();
    // From here the next click on the reel throws the rod instead of starting, and paying for,
    // another cast.
    reel点击状态 = 1;
    if (user.高级渔具套装剩余体验次数() > 0) {
        user.Set高级渔具套装剩余体验次数(user.高级渔具套装剩余体验次数() - 1);
        spent_.premiumTrial = true;
    }
    引导弹窗完成(5);
}

bool Game::isUsingCoinProp() const { return coinPropInUsed && UserData::Instance().CoinPropCount() > 0; }
bool Game::isUsingBigFishProp() const { return bigFishePropInUsed && UserData::Instance().BigFishPropCount() > 0; }
bool Game::isUsingExpProp() const { return expPropInUsed && UserData::Instance().EXPPropCount() > 0; }

Game::SpentProps Game::PropsSpent() const {
    // A record from an earlier trip reads as no props without having to be cleared. If trip 3 paid
    // and trip 4 is running, the generations differ and the result is empty.
    if (!trip_ || spent_.trip != trip_->Generation()) return {};
    return spent_.props;
}

void Game::显示Tip(size_t index) {
    if (index < gameTips_.size())
        if (GameObject* tip = gameTips_[index].Get()) tip->SetActive(true);
}

void Game::甩杆() {
    // The grade is settled here and used later, when CreateFish draws the scores for length and
    // weight. Without a casting bar it stays 0, which scores 0 and gives the fish its table's
    // smallest measures.
    castingGrade_ = 0;
    if (ICastingBar* bar = castingBar_.Get()) castingGrade_ = bar->确定游标位置();
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.CanEntryGuide(6)) guide.TouristGameNew(6, nullptr);
    // Lower grades are better: 1 is perfect and 2 is good. They set the cast quality to 10 and 5,
    // which ThrowRodRsresult reports as 2 and 1.
    if (castingGrade_ == 2) {
        Sound(12);
        显示Tip(kGoodTip);
        bigFishRateInCasting = 5;
    } else if (castingGrade_ == 1) {
        Sound(13);
        显示Tip(kPerfectTip);
        bigFishRateInCasting = 10;
    } else {
        Sound(14);
    }
    if (RodObject* rod = rodObject_.Get()) {
        rod->ChangeAnimation(1);
        rod->CastingLure();
    }
    MoveCamera(ISceneCamera::CameraSmothType::Casting);
    // The timer belongs to the trip, so a restart within the second drops it. On a longer-lived
    // timer it would close the gauge of the next trip.
    if (trip_)
        trip_->Delay(1.0, [this] {
            if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::Close);
        });
    SetFightState(FightState::WaitCasting);
    Vibrate(&IVibration::IdleShake, "idle");
    if (IReel* reel = reel_.Get()) reel->甩竿后显示起竿();
}

int32_t Game::评分From(RandomSource& random, int grade) {
    // Grades count from 1 and the table from 0, hence the minus one below. A grade outside the
    // table, including the 0 of a missing bar, returns before anything is drawn from the random
    // source.
    if (grade < 1 || grade > static_cast<int>(FightTuning::kScoreRanges.size())) return 0;
    const auto& [low, high] = FightTuning::kScoreRanges[static_cast<size_t>(grade - 1)];
    // The upper end of Range is excluded, so one is added to make the best score reachable. Grade
    // 2 draws from Range(500, 801), which gives 500 to 800.
    return random.Range(low, high + 1);
}

// --- the fish choice ------------------------------------------------------------------------

const Table_鱼* Game::选鱼(TripScope& trip, std::string& why) {
    // All draws come from the trip's own random source, so their order is part of the result:
    // adding, dropping or moving a draw changes the choices that follow for the same sequence.
    RandomSource& random = trip.Random();
    UserData& user = UserData::Instance();
    const Resources& resources = Resources::Instance();
    const auto& byGround = resources.渔场_鱼库dic();
    auto ground = byGround.find(user.MapId());
    if (ground == byGround.end() || ground->second.empty()) {
        why = "渔场没有鱼";
        return nullptr;
    }
    std::vector<const Table_鱼*> L;
    for (const Table_鱼* row : ground->second)
        if (row) L.push_back(row);
    // Shuffles in place from the end: place i swaps with one of the places 0 to i, itself
    // included. The index is signed, so a list left empty by null rows starts at -1 and skips the
    // loop.
    for (int i = static_cast<int>(L.size()) - 1; i > 0; --i)
        std::swap(L[static_cast<size_t>(i)], L[static_cast<size_t>(random.Range(0, i + 1))]);

    // Rare fish that are not kings measure the player's progress on this ground. With 3 of 4
    // caught the share below is 75 and kings may bite; with 2 of 4 it is exactly 50, which is not
    // enough.
    std::vector<const Table_鱼*> R;
    for (const Table_鱼* row : L)
        if (row->是稀有鱼() && !row->是鱼王()) R.push_back(row);
    const auto a = static_cast<float>(std::count_if(R.begin(), R.end(), Caught));
    const auto n = static_cast<float>(R.size());
    const float x = random.Range(0.f, 100.f);

    // The chance in percent of a king once the share is high enough: x lies between 0 and 100, so
    // x < 10 holds about one time in ten, and golden bait raises that to one in two. The mark in
    // spent_ lets a refund return the bait.
    float b = 10;
    if (user.黄金鱼饵次数() > 0) {
        user.Set黄金鱼饵次数(user.黄金鱼饵次数() - 1);
        spent_.goldenBait = true;
        b = 50;
    }

    const Table_鱼* fish = nullptr;
    // Kept apart from fish, because a null fish can also be the outcome of a choice that was made
    // and failed.
    bool decided = false;
    // The count goes up in CreateFish once the fish exists, so 6 means the seventh cast. If that
    // fish's model fails to load the count stays at 6, and the next cast is offered the same fish.
    if (RunFlags::Instance().Lobby鱼王现世 || user.钓鱼次数() == 6) {
        auto it = resources.Id_鱼库dic().find(k七次钓鱼的鱼);
        if (it != resources.Id_鱼库dic().end() && it->second) {
            fish = it->second;
            decided = true;
        } else {
            // Failing here would hold every later cast at the seventh: choose as usual.
            Log::Error(Str("Game.OnCasting: fish ", k七次钓鱼的鱼, " is not in the tables; an ordinary choice instead"));
        }
    }
    // On a ground without rare non-king fish the share caught is 0.
    const float share = n > 0 ? a * 100 / n : 0.f;
    // A king needs both the share and the luck of x. If either is missing, the ordinary choice
    // below runs.
    if (!decided && share > 50 && x < b) {
        std::vector<const Table_鱼*> K, RK;
        for (const Table_鱼* row : L) {
            if (row->是鱼王() && !row->是稀有鱼()) K.push_back(row);
            if (row->是鱼王() && row->是稀有鱼()) RK.push_back(row);
        }
        // Ordinary kings come first. Once one of this ground's has been caught, the pick is among
        // its rare kings, and a ground without any makes the choice fail instead of falling back
        // to an ordinary fish.
        const bool kingCaught = std::any_of(K.begin(), K.end(), Caught);
        fish = Pick(random, kingCaught ? RK : K);
        if (!fish) why = kingCaught ? "the ground has no rare fish king" : "the ground has no fish king";
    } else if (!decided) {
        std::vector<const Table_鱼*> ordinary;
        for (const Table_鱼* row : L)
            if (row->是普通鱼()) ordinary.push_back(row);
        fish = Pick(random, ordinary);
        if (!fish) why = "the ground has no ordinary fish";
        // An ordinary fish the player has already caught gives way, about three times in ten, to
        // the one whose ID is 1000 higher: 12 becomes 1012. The draw stands before Caught, so it
        // is taken whether or not the fish was caught before. The pair must live on this ground,
        // or the choice fails.
        if (fish && random.Range(0.f, 100.f) < 30 && Caught(fish)) {
            const int32_t pair = fish->ID + 1000;
            auto it = std::find_if(L.begin(), L.end(), [pair](const Table_鱼* row) { return row->ID == pair; });
            fish = it != L.end() ? *it : nullptr;
            if (!fish) why = Str("the ground has no fish ", pair);
        }
    }

    // The lock outranks whatever was chosen above, a failed choice included, and it may name a
    // fish from another ground. It is cleared before the lookup, so it serves one choice and an
    // unknown ID cannot block later casts.
    const int32_t locked = user.下次钓鱼锁定的鱼ID();
    if (locked > 0) {
        user.Set下次钓鱼锁定的鱼ID(0);
        auto it = resources.Id_鱼库dic().find(locked);
        if (it != resources.Id_鱼库dic().end() && it->second)
            fish = it->second;
        else
            Log::Error(Str("Game.OnCasting: the locked fish ", locked, " is not in the tables; the lock is dropped"));
    }
    return fish;
}

void Game::退还花费(const std::string& why) {
    UserData& user = UserData::Instance();
    // Guards the refund: a record from another trip, or none at all, must not put hooks or props
    // back into the player's stock.
    const bool ours = trip_ && spent_.trip == trip_->Generation();
    if (ours) {
        user.SetHook(user.Hook() + spent_.hooks);
        if (spent_.props.coin) user.SetCoinPropCount(user.CoinPropCount() + 1);
        if (spent_.props.exp) user.SetEXPPropCount(user.EXPPropCount() + 1);
        if (spent_.props.bigFish) user.SetBigFishPropCount(user.BigFishPropCount() + 1);
        if (spent_.premiumTrial) user.Set高级渔具套装剩余体验次数(user.高级渔具套装剩余体验次数() + 1);
        if (spent_.goldenBait) user.Set黄金鱼饵次数(user.黄金鱼饵次数() + 1);
    }
    // Emptied before anything else happens, so a second call for the same trip finds nothing to
    // pay back and PropsSpent reports no props. The refund above has to come first, since it reads
    // this record.
    spent_ = CastSpend{};
    if (!ours) {
        // No cast of this trip paid, so none of its timers runs: back to the start of a cast.
        Log::Error(Str("Game.OnCasting: no fish (", why, "); back to the start of a cast"));
        SetFightState(FightState::Idel);
        reel点击状态 = 0;
        return;
    }
    Log::Error(Str("Game.OnCasting: no fish (", why, "); the cast is refunded and the trip starts over"));
    // A new trip: the cast's timers (the gauge, the bobbing) go with the old one.
    Restart();
}

// The result tells the caller whether its trip still stands. After a failed choice 退还花费 may have
// restarted, which ends the trip this pointer refers to, so nothing here touches it afterwards.
// True means the load has begun, not that the fish is there.
bool Game::OnCasting() {
    TripScope* trip = trip_.get();
    if (!trip) return false;
    std::string why;
    const Table_鱼* row = 选鱼(*trip, why);
    if (!row) {
        退还花费(why);
        return false;
    }
    // On the controller's own scope, not the trip's: a load that finishes after its trip ended
    // must still be there to throw its model away.
    TaskScope::Enter enter(scope_.NewChild());
    // Taken by value now, because trip_ may hold a later trip, or none, by the time the model has
    // loaded.
    const uint64_t generation = trip->Generation();
    CallKeepingAlive([this, row, generation] { return CreateFish(row, generation); }).Forget();
    return true;
}

Task<> Game::CreateFish(const Table_鱼* row, uint64_t generation) {
    const std::string key = ModelKey(row->模型);
    InstantiateHandle handle = AA::InstantiateAsync(key);
    while (!handle->IsDone()) co_await NextFrame();
    GameObject* model = handle->Result();
    // A restart or return during the load makes the generations differ. The model then belongs to
    // nobody and is destroyed, and nothing is refunded, since the failure is no longer this
    // trip's.
    const bool current = trip_ && trip_->Generation() == generation;
    if (!current) {
        if (model) Destroy(model);  // its trip ended while it loaded
        co_return;
    }
    if (!model) {
        // This can restart the trip while the coroutine is still running. It survives because it
        // lives on the controller's scope, and it ends right after.
        退还花费(Str("model '", key, "' did not load"));
        co_return;
    }
    Entity_Fish* fish = model->GetComponent<Entity_Fish>();
    if (!fish) fish = model->AddComponent<Entity_Fish>();
    // A table scale that is zero, negative or not a number would make the model vanish or turn
    // inside out, so 1 stands in for it.
    const float scale = std::isfinite(row->模型比例) && row->模型比例 > 0 ? row->模型比例 : 1.f;
    model->GetTransform().SetLocalScale(Vector3{scale, scale, scale});
    fish->SetTable(*row);
    fish->SetEffects(std::make_shared<FishSceneEffects>());

    // Scores and what the catch is worth: the weight's and length's scores from the throw.
    RandomSource& random = trip_->Random();
    // Length and weight are scored by separate draws from the same grade, so a long fish can still
    // be a light one.
    const int32_t weightScore = 评分From(random, castingGrade_);
    const int32_t lengthScore = 评分From(random, castingGrade_);
    // Scores of 0 to 1000 become shares of the table's range. A length score of 800 with lengths
    // from 20 to 50 gives 20 + 0.8 * 30 = 44. Coins and diamonds follow the weight, experience
    // follows the length, and these three are cut to whole numbers.
    const float l = static_cast<float>(lengthScore) / 1000.f;
    const float w = static_cast<float>(weightScore) / 1000.f;
    const float length = row->最小长度 + l * (row->最大长度 - row->最小长度);
    const float weight = row->最小重量 + w * (row->最大重量 - row->最小重量);
    const auto coins = static_cast<int32_t>(row->最低售价 + (row->最高售价 - row->最低售价) * w);
    // A lowest diamond price of 0 or less marks a fish that pays no diamonds, whatever its highest
    // price says.
    const auto diamonds = row->最低钻价 > 0 ? static_cast<int32_t>(row->最低钻价 + w * (row->最高钻价 - row->最低钻价)) : 0;
    const auto exp = static_cast<int32_t>(row->最小经验 + (row->最大经验 - row->最小经验) * l);
    fish->Set评分(lengthScore, weightScore);
    fish->Set收获(length, weight, coins, diamonds, exp);

    // The callback holds a copy of the checked reference, not a raw pointer, so a camera destroyed
    // with its scene is skipped when the fish asks for it.
    PartRef<ISceneCamera> camera = camera_;
    fish->SetCameraFlow([camera](Transform* follow, bool) {
        if (ISceneCamera* c = camera.Get()) c->SetTarget(follow);
    });
    // Must come before SetFish, which replaces the reference through which the earlier fish is
    // reached.
    ReleaseFish();  // a fish of an earlier cast of this trip, if any
    SetFish(fish);

    UserData& user = UserData::Instance();
    // Both counters move only now that a fish exists, so refunded casts leave them alone. 选鱼 reads
    // the second one to recognise the seventh cast.
    if (castingGrade_ == 1) user.Set完美甩杆次数(user.完美甩杆次数() + 1);
    user.Set钓鱼次数(user.钓鱼次数() + 1);
}

void Game::开始浮漂() {
    Vector3 entry;
    if (RodObject* rod = rodObject_.Get()) entry = rod->获取鱼线入水位置();
    bool shortTempered = false, cautious = false;
    // Without a fish or a trip the bar still starts, with neither temper set. The two skills are
    // rolled separately, so a fish can show both at once; 暴躁 also shows its skill tip here, 谨慎
    // does not.
    if (IHookedFish* fish = fish_.Get(); fish && trip_) {
        RandomSource& random = trip_->Random();
        const auto& skills = fish->Get技能概率次数配置Dic();
        if (auto it = skills.find(鱼标签::暴躁); it != skills.end() && it->second.value >= random.Range(0, 100)) {
            shortTempered = true;
            显示技能提示(鱼标签::暴躁);
            fish->Set鱼状态(FishAnalysisStateType::Fight);
        }
        if (auto it = skills.find(鱼标签::谨慎); it != skills.end() && it->second.value >= random.Range(0, 100)) {
            cautious = true;
            fish->Set鱼状态(FishAnalysisStateType::Fight);
        }
    }
    if (IFloatBar* bar = floatBar_.Get()) bar->预起竿阶段初始化(entry, shortTempered, cautious);
}

// --- bite and strike ------------------------------------------------------------------------

void Game::OnBite() {
    // Taken before the fish is checked. 到达最高点 and DistanceFail recycle it, one on each way a fight
    // can end.
    if (ITripEffects* effects = effects_.Get()) moveEffect_ = effects->GetEntityEffect(ITripEffects::EffectType::WaterMove);
    IHookedFish* fish = fish_.Get();
    if (!fish) return;
    // Fish and reel get the controller before the analysis below is made, so calls coming back
    // from them have somewhere to go.
    fish->SetGame(this);
    if (IReel* reel = reel_.Get()) reel->SetGame(this);
    RodObject* rod = rodObject_.Get();
    Transform& fishTransform = fish_.Component()->transform();
    // Puts the fish straight below the lure, half a unit under zero height, before the lure is
    // tied to its mouth. Without a lure it stays where it was.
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
    // The analysis changes the fish's state through SetFishState, which looks the fish up at each
    // call and so copes with one that has gone.
    if (fishAnalysisMaker_)
        fishAnalysis_ = fishAnalysisMaker_(*fish, [this](FishAnalysisStateType s) { SetFishState(s); });
}

void Game::起竿() {
    // Clicks that come before the bite or after the strike land here too, because the reel's state
    // stays at 2; outside Pull they do nothing.
    if (fightState_ != FightState::Pull) return;
    IFloatBar* bar = floatBar_.Get();
    if (bar) bar->起竿();
    if (IReel* reel = reel_.Get()) reel->起竿后显示渔轮();
    // Read after bar->起竿(), from the same bar that 起竿设置 and StartFighting consult for the strength
    // score and the damage. Without a bar the strike counts as neither good nor perfect.
    const int grade = bar ? bar->游标状态() : 0;
    if (grade == 2) {
        Sound(12);
        显示Tip(kGoodTip);
    } else if (grade == 1) {
        Sound(13);
        显示Tip(kPerfectTip);
    } else {
        Sound(14);
    }
}

// Prepares the fight in one go: line, health display, rod, fish and gauge. The damage of the
// strike waits for StartFighting, which the timer below calls.
void Game::起竿设置() {
    NewcomerGuide& guide = NewcomerGuide::Instance();
    if (guide.GetGuideCurrID() == 1 && guide.CanEntryGuide(14))
        guide.TouristGameNew(14, [] { UserData::Instance().CompleteTouristInfoNew(15, true); });

    张力设置();
    StopLoopSound(16);
    IHookedFish* fish = fish_.Get();
    if (IFishIcon* icon = fishIcon_.Get(); icon && fish)
        icon->SetHpPercentage(fish->GetHp() > 0 ? fish->GetFishCurrHp() / fish->GetHp() : 0.f);
    if (RodObject* rod = rodObject_.Get()) rod->ChangeAnimation(3);
    if (fish) fish->ChangeStatus(2);
    if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::Fighting);
    m_CatchTime = 0;

    const Table_鱼* row = fish ? fish->GetTable() : nullptr;
    // Lets the music, the camera move and the timer into the fight happen once, however often this
    // step runs while the flag is set. Without it a second timer would deal the strike's damage
    // again.
    if (!m_flagCheckCastDrug) {
        m_flagCheckCastDrug = true;
        CancelVibration();
        if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::Fighting);
        // Rare fish and kings get loop 47, others 45. The choice is not stored, so CaptureFish and
        // DistanceFail stop both.
        LoopSound(row && (row->是稀有鱼() || row->是鱼王()) ? 47 : 45);
        MoveCamera(ISceneCamera::CameraSmothType::CastingDrug);
        if (trip_) trip_->Delay(FightTuning::kStrikeToFight, [this] { StartFighting(); });
        Sound(15);
    }
    // The guide chains its steps through callbacks: the end of step 7 also records step 8 and
    // opens step 9, and the end of step 9 puts the phase into Fight.
    if (guide.CanEntryGuide(7))
        guide.TouristGameNew(7, [this] {
            UserData::Instance().CompleteTouristInfoNew(8, true);
            NewcomerGuide& g = NewcomerGuide::Instance();
            if (g.CanEntryGuide(9)) g.TouristGameNew(9, [this] { SetFightState(FightState::Fight); });
        });
    if (fish && trip_) {
        IFloatBar* bar = floatBar_.Get();
        // The strike's grade sets the strength score as the throw's grade set length and weight; a
        // missing bar gives grade 0 and so a score of 0.
        fish->Set力量评分(评分From(trip_->Random(), bar ? bar->游标状态() : 0));
    }
    if (row && row->是鱼王()) 显示绝对逃逸光柱();
}

void Game::StartFighting() {
    // A fish caught or lost within the half second stays so.
    if (fightState_ != FightState::StartFight && fightState_ != FightState::Fight) return;
    StopLoopSound(6);
    SetFightState(FightState::Fight);
    IFloatBar* bar = floatBar_.Get();
    // Hook strength times the bar's share times a fixed factor. Without a bar the product is 0,
    // and neither the damage nor its box appears.
    const float damage = EquipInfo::Instance().鱼钩强度 * (bar ? bar->鱼钩伤害比例() : 0.f) * FightTuning::kStrikeDamagePerHook;
    IHookedFish* fish = fish_.Get();
    if (damage > 0 && fish) {
        // Health stops at 0 while the box shows the whole hit: 30 damage against 20 health leaves
        // 0 and shows 30. Health goes down first, because ShowCritDamageBox asks the fish whether
        // it is exhausted.
        fish->SetFishCurrHp(std::max(0.f, fish->GetFishCurrHp() - damage));
        ShowCritDamageBox(static_cast<int>(damage));
    }
}

// --- landing --------------------------------------------------------------------------------

void Game::CaptureFish() {
    IHookedFish* fish = fish_.Get();
    if (fish) fish->Set鱼状态(FishAnalysisStateType::Normal);
    if (ITension* t = tension_.Get()) t->ChangeState(ITension::TensionState::None);
    if (RodObject* rod = rodObject_.Get()) rod->ChangeAnimation(4);
    if (trip_) trip_->StartRoutine([this] { return 展示鱼线(); });
    StopLoopSound(17);
    closeGameUI.Invoke();
    Sound(35);
    StopLoopSound(45);
    StopLoopSound(47);
    Vibrate(&IVibration::Success, "success");
    // Once this is set, DistanceFail returns at once, so a line that breaks in the same tick
    // cannot turn the catch into an escape, and the skill columns end at their next check.
    SetFightState(FightState::Success);
    // Caught in mid-jump: the jump never lands to lift its hold.
    SetJumpTensionHold(false);
    if (IFishingHUDAnimation* hud = hud_.Get()) {
        hud->设置拉线耐久条比例屏幕特效(0);
        hud->SetImpact(false);
    }
    if (fish) fish->LandingJump();
    if (trip_) {
        // The fade starts after a random 0.8 to 1.5, on the trip's timer and as a routine of the
        // trip, so a restart stops it whether it is still waiting or already fading.
        const double wait = trip_->Random().Range(0.8f, 1.5f);
        trip_->Delay(wait, [this] {
            if (trip_) trip_->StartRoutine([this] { return 淡出WaterFade(); });
        });
    }
    MoveCamera(ISceneCamera::CameraSmothType::Landing);
    energyNotEnoughEvent.Invoke(0.f);
    if (GameObject* hidden = 拍照隐藏obj_.Get()) hidden->SetActive(false);
}

Task<> Game::展示鱼线() {
    // The rod can be destroyed during the wait, so the coroutine keeps a checked reference and
    // asks it again afterwards instead of holding the pointer.
    Ref<RodObject> rod = rodObject_;
    if (RodObject* r = rod.Get()) r->StraightLine();
    co_await Delay(800);
    if (RodObject* r = rod.Get()) co_await r->RelaxLine();
}

Task<> Game::淡出WaterFade() {
    Ref<GameObject> layer = waterFade_;
    if (!layer) co_return;
    // Returns false only when the layer is gone, which ends the fade. A CanvasGroup is preferred
    // over an Image; a layer with neither keeps its look and is still switched off at the end.
    auto setAlpha = [&layer](float a) {
        GameObject* g = layer.Get();
        if (!g) return false;
        if (auto* group = g->GetComponent<CanvasGroup>()) {
            group->SetAlpha(a);
        } else if (auto* image = g->GetComponent<Image>()) {
            Color c = image->GetColor();
            c.a = a;
            image->SetColor(c);
        }
        return true;
    };
    layer->SetActive(true);
    float alpha = 1;
    setAlpha(alpha);
    while (alpha > 0) {
        co_await NextFrame();
        alpha = std::max(0.f, alpha - Time::DeltaTime());  // 1 s from full to clear
        if (!setAlpha(alpha)) co_return;
    }
    if (GameObject* g = layer.Get()) g->SetActive(false);
}

void Game::鱼被提起到最高点时() {
    if (trip_) trip_->StartRoutine([this] { return 到达最高点(); });
}

// The order matters: the fish stays visible until the camera's step has finished, then fish and
// rod are hidden, and the photo is handed out last. 展示钓鱼完成界面 switches the fish on again.
Task<> Game::到达最高点() {
    RecycleMoveEffect();
    if (ISceneCamera* camera = Camera()) co_await camera->鱼被提起跳到最高时图片处理();
    显示拍照特效();
    StopLoopSound(17);
    if (Component* fish = fish_.Component()) fish->gameObject().SetActive(false);
    if (RodObject* rod = rodObject_.Get()) rod->Hide();
    if (const IHookedFish* fish = fish_.Get())
        if (const Table_鱼* row = fish->GetTable(); row && row->是鱼王()) {
            UserData& user = UserData::Instance();
            // A rare king counts in both totals, an ordinary king in the first alone.
            user.Set抓获鱼王次数(user.抓获鱼王次数() + 1);
            if (row->是稀有鱼()) user.Set抓获稀有鱼王次数(user.抓获稀有鱼王次数() + 1);
        }
    CameraController* camera = GetCameraController();
    // Listeners must accept a null photo, which they get when there is no camera controller.
    on评分.Invoke(camera ? camera->鱼照片rt : nullptr);
}

void Game::显示拍照特效() {
    Sound(56);
    UISplash* splash = UISplash::Instance();
    if (!splash) return;
    splash->ShowSplash(0.001f, 1);
    if (trip_)
        trip_->Delay(0.001, [] {
            if (UISplash* s = UISplash::Instance()) s->ShowSplash(0.2f, 0);
        });
}

void Game::展示钓鱼完成界面() {
    Component* fishPart = fish_.Component();
    IHookedFish* fish = fish_.Get();
    if (!fish || !fishPart) {
        Log::Error("Game.展示钓鱼完成界面: no landed fish to show");
        return;
    }
    fishPart->gameObject().SetActive(true);
    if (RodObject* rod = rodObject_.Get()) rod->DestroyLine();
    // Detached before ShowSplashGame shifts the rod by 1000 units, so that the move cannot carry
    // the fish along.
    fishPart->transform().SetParent(nullptr, true);
    fish->CatchFish();
    fish->SetFishViewMode();
    ShowSplashGame();
}

void Game::ShowSplashGame() {
    closeGame.Invoke();
    // A fresh line for the landed fish on the UI camera, once it is made; only for this trip's fish.
    if (trip_) {
        PartRef<IHookedFish> fish = fish_;
        const uint64_t generation = trip_->Generation();
        // The line loads beside the rest of the method: onResult and the catch animation below do
        // not wait for it, and a failed load leaves the fish on show without a line.
        trip_->StartRoutine([this, fish, generation]() -> Task<> {
            InstantiateHandle handle = AA::InstantiateAsync("Fish_Line");
            while (!handle->IsDone()) co_await NextFrame();
            GameObject* made = handle->Result();
            FishLine* line = made ? made->GetComponent<FishLine>() : nullptr;
            if (!line) {
                Log::Error("Game.ShowSplashGame: \"Fish_Line\" did not load as a line; the fish shows without one");
                if (made) Destroy(made);
                co_return;
            }
            // Checked after the wait, since the trip may have moved on or the fish may have been
            // destroyed. The line is then owned by nobody and has to be destroyed here.
            if (!trip_ || trip_->Generation() != generation || !fish) {
                Destroy(made);
                co_return;
            }
            line->SetLineStatus(FishLine::LineStatus::easingToStraight);
            if (UICamera* ui = UICamera::Instance())
                ui->SetFish(dynamic_cast<Entity_Fish*>(fish.Component()), line);
        });
    }
    if (RodObject* rod = rodObject_.Get()) rod->transform().SetPosition(rod->transform().Position() + Vector3::right() * 1000.f);
    if (ISceneCamera* camera = Camera()) camera->SetTarget(nullptr);
    显示拍照特效();
    onResult.Invoke(true);
    if (screenWaterEvent_) screenWaterEvent_(true, false);
    if (IHookedFish* fish = fish_.Get()) fish->PlayCatchStruggle();
    Time::SetTimeScale(1);
}

// --- failure --------------------------------------------------------------------------------

void Game::DistanceFail() {
    // Once per trip: a break and the line's length in one tick must not report two escapes.
    if (fightState_ == FightState::Failed || fightState_ == FightState::Success) return;
    RecycleMoveEffect();
    SetFightState(FightState::Failed);
    if (IFishingHUDAnimation* hud = hud_.Get()) {
        hud->设置拉线耐久条比例屏幕特效(0);
        hud->SetImpact(false);
    }
    MoveCamera(ISceneCamera::CameraSmothType::Drug_failed);
    Vibrate(&IVibration::Fail, "fail");
    if (IHookedFish* fish = fish_.Get()) {
        fish->Set鱼状态(FishAnalysisStateType::Normal);
        fish->FishFailedJump();
    }
    StopLoopSound(45);
    StopLoopSound(47);
    RodObject* rod = rodObject_.Get();
    if (rod) rod->DestroyLine();
    if (IFishIcon* icon = fishIcon_.Get()) icon->隐藏鱼Icon();
    if (Component* tension = tension_.Component()) tension->gameObject().SetActive(false);
    if (Component* reel = reel_.Component()) reel->gameObject().SetActive(false);
    // The danger flag lives in RunFlags, outside the trip, so it has to be lowered by hand or it
    // would outlast the fight.
    DistanceDanger(false);
    if (rod) {
        rod->ChangeAnimation(0);
        rod->gameObject().SetActive(false);
    }
    RunFlags::Instance().jerkScuCountOnce = 0;
    // Last on purpose: listeners find the phase at Failed and the fight's widgets already put
    // away.
    onResult.Invoke(false);
}

void Game::DistanceDanger(bool danger) {
    RunFlags::Instance().isDangerous = danger;
    if (ITextDang* text = textDang_.Get()) text->设置危险(danger);
}

// --- hits -----------------------------------------------------------------------------------

void Game::SetFishState(FishAnalysisStateType state) {
    if (IHookedFish* fish = fish_.Get()) fish->Set鱼状态(state);
}

void Game::ShowDamageBox(int damage) {
    if (IFishIcon* icon = fishIcon_.Get()) icon->显示鱼伤害(damage);
    if (RodObject* rod = rodObject_.Get()) rod->ShowEnergyEffect();
    IHookedFish* fish = fish_.Get();
    if (!fish || !fish->力竭了()) return;
    // The HUD is told once that the fish is tired, though later hits come through here as well;
    // 力竭过了 reports the same flag to other parts.
    if (!力竭过了_) {
        力竭过了_ = true;
        if (IFishingHUDAnimation* hud = hud_.Get()) hud->SetTired();
    }
    // An exhausted fish that is preparing or still using a skill keeps its state. A later hit,
    // here or in ShowCritDamageBox, makes the change once the skill is over.
    if (!fish->Get技能预备中() && fish->Get技能状态剩余时长() <= 0) fish->Set鱼状态(FishAnalysisStateType::Dead);
}

void Game::ShowCritDamageBox(int damage, bool isShow) {
    (void)isShow;  // every caller passes false: the skill frame shows without its background
    if (IFishIcon* icon = fishIcon_.Get()) icon->显示技能伤害Box(damage);
    if (RodObject* rod = rodObject_.Get()) rod->ShowEnergyEffect();
    IHookedFish* fish = fish_.Get();
    if (fish && fish->力竭了() && !fish->Get技能预备中() && fish->Get技能状态剩余时长() <= 0)
        fish->Set鱼状态(FishAnalysisStateType::Dead);
}

// --- skill tips and light columns -----------------------------------------------------------

void Game::显示技能提示(鱼标签 tag) {
    // Started as a routine of the trip, so the tip and its column end with it; without a running
    // trip nothing is shown.
    if (trip_) trip_->StartRoutine([this, tag] { return 技能提示(tag); });
}

Task<> Game::显示鱼技能动画(鱼标签 tag) {
    Ref<SkeletonAnimation> animation = 鱼技能动画_;
    if (SkeletonAnimation* a = animation.Get()) {
        a->gameObject().SetActive(true);
        a->ClearTracks();
        a->SetAnimation(0, 鱼标签Name(tag), false);
    }
    // The wait runs even without an animation, so the light column that 技能提示 shows next keeps its
    // timing.
    co_await Delay(1200);
    if (SkeletonAnimation* a = animation.Get()) a->gameObject().SetActive(false);
}

Task<> Game::技能提示(鱼标签 tag) {
    co_await 显示鱼技能动画(tag);
    // Named first: the compiler mishandles such temporaries inside a co_await.
    std::string name = Str("技能光柱_", 鱼标签Name(tag));
    std::function<bool(const IHookedFish&)> inSkill = [](const IHookedFish& fish) { return InSkill(fish.Get鱼状态()); };
    // The fish's state is not looked at until the template is there. If the skill has ended by
    // then, the column is given back at its first check.
    Ref<Entity_Effect> effect = co_await 特效模板(name);
    co_await 光柱跟随(effect, inSkill);
}

void Game::显示绝对逃逸光柱() {
    if (trip_) trip_->StartRoutine([this] { return 绝对逃逸光柱(); });
}

Task<> Game::绝对逃逸光柱() {
    std::string name = kEscapeColumn;
    std::function<bool(const IHookedFish&)> escaping = [](const IHookedFish& fish) { return fish.Get绝对逃逸(); };
    Ref<Entity_Effect> effect = co_await 特效模板(name);
    co_await 光柱跟随(effect, escaping);
}

Task<Ref<Entity_Effect>> Game::特效模板(std::string name) {
    // The reference is tested as well as the entry: a template that has been destroyed counts as
    // missing and is loaded again.
    if (auto kept = 特效模板缓存_.find(name); kept != 特效模板缓存_.end() && kept->second) co_return kept->second;
    // One load per name, however many tips ask while it runs.
    auto loading = 特效加载中_.find(name);
    // The handle is copied, so one waiter erasing the entry does not take it from the others. If a
    // trip ends during the load its routine never reaches the erase, and the next caller simply
    // joins the entry left behind.
    AssetHandle<ObjectTemplate> handle =
        loading != 特效加载中_.end() ? loading->second : (特效加载中_[name] = AA::LoadAssetAsync<ObjectTemplate>(name));
    while (!handle->IsDone()) co_await NextFrame();
    特效加载中_.erase(name);
    // A second look, because several waiters wake for one load and the first may already have made
    // the template. Without it each would build its own. A failed load is not remembered, so a
    // later tip tries again.
    if (auto kept = 特效模板缓存_.find(name); kept != 特效模板缓存_.end() && kept->second) co_return kept->second;
    if (!handle->Succeeded() || !handle->Result()) {
        Log::Error(Str("Game: effect '", name, "' did not load; no light column"));
        co_return Ref<Entity_Effect>();
    }
    if (!特效模板holder_) {
        GameObject* holder = GameObject::Create("Skill effect templates");
        holder->SetActive(false);  // the templates never run
        DontDestroyOnLoad(holder);
        // Shared by the templates of all names and kept across scene loads, as the cache is kept
        // for the run. Parenting under an inactive object keeps the templates inactive in the
        // scene.
        特效模板holder_ = holder;
    }
    GameObject* made = AA::Loader().Instantiate(*handle->Result(), &特效模板holder_->GetTransform());
    Entity_Effect* effect = made ? made->GetComponent<Entity_Effect>() : nullptr;
    if (!effect) {
        Log::Error(Str("Game: effect '", name, "' has no Entity_Effect; no light column"));
        if (made) Destroy(made);
        co_return Ref<Entity_Effect>();
    }
    特效模板缓存_[name] = effect;
    co_return Ref<Entity_Effect>(effect);
}

Task<> Game::光柱跟随(Ref<Entity_Effect> effect, std::function<bool(const IHookedFish&)> keep) {
    Entity_Effect* original = effect.Get();
    if (!original) co_return;
    // The fish of this trip only: a later fish, or none, ends the column.
    const PartRef<IHookedFish> fish = fish_;
    Entity_Effect* made = ReuseableObjectManagers<Entity_Effect>::Instance().Creat(original);
    if (!made) co_return;
    // Given back however the routine ends, the trip's end included.
    struct GiveBack {
        Ref<Entity_Effect> made;
        ~GiveBack() {
            // A copy that has been destroyed or is already switched off is left alone, so it does
            // not go back to the pool twice.
            if (Entity_Effect* e = made.Get(); e && e->gameObject().ActiveSelf()) e->DestroyObject();
        }
    } giveBack{made};
    if (auto* particles = made->GetComponent<ParticleSystem>()) particles->Play();
    // Compares the fish remembered at the start with the current one, so a column cannot pass to a
    // new fish. The end phases are tested too, because a caught or lost fish may still satisfy
    // keep.
    auto holds = [&] {
        const IHookedFish* f = fish.Get();
        const bool over = fightState_ == FightState::Success || fightState_ == FightState::Failed ||
                          fightState_ == FightState::Idel || fightState_ == FightState::None;
        return f && f == fish_.Get() && !over && keep(*f);
    };
    while (holds()) {
        // Asked anew each frame, since the copy can be destroyed while the routine waits. Without
        // a rod the column stays at its last place.
        Entity_Effect* e = giveBack.made.Get();
        if (!e) co_return;
        if (RodObject* rod = rodObject_.Get()) e->transform().SetPosition(rod->获取鱼线入水位置());
        co_await NextFrame();
    }
}

// --- line and camera calls from the fish ----------------------------------------------------

void Game::StraightLine() {
    if (RodObject* rod = rodObject_.Get()) rod->StraightLine();
}

Task<> Game::RelaxLine() {
    Ref<RodObject> rod = rodObject_;
    if (RodObject* r = rod.Get()) co_await r->RelaxLine();
}

void Game::GameFailShakeByFish() { MoveCamera(ISceneCamera::CameraSmothType::TinyShake); }

void Game::Vibrate(void (IVibration::*pattern)(), const char* name) {
    // Noted even when no vibration device is set, so Describe reports what was asked for rather
    // than what was felt.
    journal_.vibration.emplace_back(name);
    if (vibration_) ((*vibration_).*pattern)();
}

