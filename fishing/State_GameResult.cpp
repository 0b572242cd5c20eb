// The fishing state's result half: the photo or score screen of a landed fish, the landing
// screen and its sale, keep and guide steps with their reward flights, the level-up, and the
// failure screen with its two ways back to fishing.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "fishing/State_Game.h"
#include "fishing/View_Game.h"
#include "framework/RunFlags.h"
#include "framework/singleton/RunServices.h"
#include "platform/AnalyzeManager.h"
#include "platform/KVConfig.h"
#include "trip/Entity_Fish.h"
#include "trip/InGameInfo.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/LevelUp.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_FailedData.h"
#include "ui/view/View_LandingData.h"
#include "ui/view/View_Popup.h"
#include "ui/view/View_SettlementData.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Carries a finished cast from the score or photo screen to its payout and back to fishing.
// OnResult opens the failure screen, or copies the catch into landed_ and opens the landing
// screen, whose callbacks record the catch through AnimaAction and end the landing through Sale,
// Aqua or GuideNext. Rewards are wrapped in Credit objects, so a flight pays once even if it is
// cut short. 飞经验 leads to 经验动画完成 and BackToFishing, while EndLandingOnExit settles what is still
// open when the state is left. landingEnded_, ending_ and the flags in landed_ keep these steps
// from running twice.
constexpr int32_t kNotice = 43102, kConfirm = 43032, kAquariumFull = 43150;
constexpr int32_t kEscaped = 4307501, kLineBroke = 4307502;
// How long the photo stays before the fishing view closes, and how long the ending waits before it
// reads the level.
constexpr int kPhotoMs = 666, kEndingMs = 1000;
constexpr int32_t kGuideExp = 5;
constexpr double kPropBonus = 0.2;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Null without a game, without a hooked fish, or when the hooked one is not an Entity_Fish;
// callers treat these alike, as no catch.
Entity_Fish* CaughtFish(Game* game) { return game ? dynamic_cast<Entity_Fish*>(game->Fish()) : nullptr; }

// The icons a flight shows for a sale multiplier.
int Shown(int32_t 倍数) { return 倍数 == 1 ? 1 : 倍数 == 2 ? 2 : 3; }

Vector2 XY(const Transform* t) { return t ? Vector2(t->Position()) : Vector2{0, 0}; }

}  // namespace

// One credit of a flight, run once: when its icon arrives, or at once without a flight, or as
// the last copy of the flight's callback goes unrun (an icon that could not be made, a burst
// cut short), or when the state is left before it arrived.
class State_Game::Credit {
public:
    explicit Credit(std::function<void()> action) : action_(std::move(action)) {}
    Credit(const Credit&) = delete;
    Credit& operator=(const Credit&) = delete;
    // Does the work Run never did. After Run the action is empty, so destroying a credit that was
    // paid has no effect.
    ~Credit() {
        // Past the end of the run there is no player to credit.
        if (action_ && Common::Singleton::FindInRun<UserData>()) {
            Log::Info("State_Game: a reward flight ended before it arrived; its part runs now");
            action_();
        }
    }
    void Run() {
        // The action is taken out before it is called, so a second or nested Run finds nothing and
        // cannot pay again.
        if (auto action = std::exchange(action_, nullptr)) action();
    }

private:
    std::function<void()> action_;
};

// The caller and the flight's callback own the credit; unpaid_ holds weak pointers. A strong one
// here would keep a dropped credit alive and hold back the payment its destructor makes.
std::shared_ptr<State_Game::Credit> State_Game::Owe(std::function<void()> action) {
    auto credit = std::make_shared<Credit>(std::move(action));
    // Drops entries whose credit is already gone, so the list does not grow from landing to
    // landing.
    std::erase_if(unpaid_, [](const std::weak_ptr<Credit>& c) { return c.expired(); });
    unpaid_.push_back(credit);
    return credit;
}

// --- the catch ------------------------------------------------------------------------------

State_Game::LandedCatch State_Game::Snapshot(const Entity_Fish& fish, const Game& game) {
    // Copies the values out of the fish, because the sale, the keep and the report read them
    // later, when the controller may have released it. Without a table row the id is 0, and
    // AnimaAction then keeps no record.
    LandedCatch c;
    c.table = fish.table_Fish;
    c.鱼Id = fish.table_Fish ? fish.table_Fish->ID : 0;
    c.评分等级 = fish.评分等级();
    c.长度 = fish.长度;
    c.重量 = fish.重量;
    c.评分 = fish.评分();
    c.长度评分 = fish.长度评分;
    c.重量评分 = fish.重量评分;
    c.力量评分 = fish.力量评分;
    c.金币 = fish.金币;
    c.钻石 = fish.钻石;
    c.Exp = fish.Exp;
    // What the cast paid, not what is switched on now: the cast may have spent the last one.
    const Game::SpentProps spent = game.PropsSpent();
    c.coinProp = spent.coin;
    c.expProp = spent.exp;
    c.throwRodResult = game.ThrowRodRsresult();
    c.totalDragCount = game.TotalDragCount;
    c.jerkScuCount = RunFlags::Instance().jerkScuCountOnce;
    return c;
}

// The fraction is cut off: 99 coins give 19.8, so the bonus is 19. ExpBonus rounds down in the
// same way.
int64_t State_Game::CoinBonus(int32_t coins) { return static_cast<int64_t>(coins * kPropBonus); }
int32_t State_Game::ExpBonus(int32_t exp) { return static_cast<int32_t>(exp * kPropBonus); }

// --- photo or score screen ------------------------------------------------------------------

Task<> State_Game::开启评分界面(std::shared_ptr<RenderTexture> texture) {
    Log::Info("on评分");
    Entity_Fish* fish = CaughtFish(GetGame());
    if (!fish) {
        Log::Error("State_Game: on评分 without a landed fish; nothing to show");
        co_return;
    }
    UserData& user = UserData::Instance();
    // Stays empty for a fish not caught before or one without a table row; the score screen is
    // then tried whatever the score.
    std::optional<已钓的鱼信息类> record;
    if (fish->table_Fish)
        if (auto it = user.钓过的鱼dic.find(fish->table_Fish->ID); it != user.钓过的鱼dic.end()) record = it->second;
    ViewManager* views = ViewManager::Instance();
    // A fish that only equals its best goes to the short photo: with a record of 80, a score of 80
    // shows the photo and 81 the score screen.
    if (views && (!record || record->最高分数 < fish->评分())) {
        View_SettlementData data;
        data.photo = texture;
        data.fish = fish;
        data.record = record;
        data.onContinue = [] {
            // Looks up the current flow at the press instead of capturing this state, which may
            // have been left by then.
            if (FishingFlow* flow = FishingFlow::Current()) flow->GetGame().展示钓鱼完成界面();
        };
        Ref<View> shown = co_await views->OpenViewAsync<View>("View_Settlement", ViewGroup::Overlay, std::move(data));
        if (View* v = shown.Get()) {
            AddSubView(v);
            if (View_Game* game = view_Game.Get()) game->Close();
            // From here the player's continue button moves things on. Falling through as well
            // would call 展示钓鱼完成界面 a second time.
            co_return;
        }
        Log::Error("State_Game: View_Settlement did not open; the photo shows instead");
    }
    if (View_Game* game = view_Game.Get())
        if (RawImage* photo = game->钓鱼成功照片rawImg.Get()) {
            photo->SetTexture(texture);
            photo->gameObject().SetActive(true);
        }
    co_await Delay(kPhotoMs);
    if (View_Game* game = view_Game.Get()) game->Close();
    if (Game* game = GetGame()) game->展示钓鱼完成界面();
}

// --- the trip's result ----------------------------------------------------------------------

Task<> State_Game::OnResult(bool success) {
    Log::Info(success ? "onResult(true)" : "onResult(false)");
    if (View_Game* view = view_Game.Get()) view->Close();
    ViewManager* views = ViewManager::Instance();
    UserData& user = UserData::Instance();
    Game* game = GetGame();
    CheckedRef<State_Game> self = Self();
    if (!success) {
        user.SetLastFishingResoult(false);
        View_FailedData data;
        data.鱼线断了 = game && game->鱼线断了;
        // The row is copied by value, so the failure screen does not depend on the lost fish; with
        // no fish or no row the default stays.
        if (IHookedFish* lost = game ? game->Fish() : nullptr)
            if (const Table_鱼* row = lost->GetTable()) data.table = *row;
        data.提示str = TextOf(data.鱼线断了 ? kLineBroke : kEscaped);
        data.打开商店 = [self] {
            State_Game* s = self.Get();
            if (!s) return;
            if (View* failed = s->view_Failed.Get()) failed->Close();
            s->ContinueGame();
            s->Open_View_Shop(ShopReturnType::Fail, 0, 0);
        };
        data.重新钓鱼 = [self] {
            State_Game* s = self.Get();
            if (!s) return;
            if (View* failed = s->view_Failed.Get()) failed->Close();
            // Snapshot copies this counter into the catch, so the new attempt must start from zero
            // or its report would include the previous one's successes.
            RunFlags::Instance().jerkScuCountOnce = 0;
            s->ContinueGame();
            if (Game* g = s->GetGame()) {
                g->Pause(false);
                g->PauseTur(false);
            }
        };
        if (views)
            views->OpenView<View>("View_Failed", [self](View* view) {
                if (State_Game* s = self.Get()) s->OnLoadView_Failed(view);
            }, ViewGroup::Overlay, std::move(data));
        else
            Log::Error("State_Game: no view manager for View_Failed");
    } else if (Entity_Fish* fish = CaughtFish(game); fish && views) {
        // The new number makes a late ending of an earlier landing recognisable: 飞经验's callback
        // compares it and drops out when it differs.
        ++landingNo_;
        ending_.reset();
        landed_ = Snapshot(*fish, *game);
        // Opens the landing for one closing step; Sale, Aqua and GuideNext refuse to pay once this
        // is true.
        landingEnded_ = false;
        const std::vector<UserData::AquariumFish> kept = user.GetAquariumFishInfos(user.当前区域());
        View_LandingData data;
        data.screenWsaterInvoker = game;
        data.fish = fish;
        // Owned means a fish with the same id in the current area's aquarium. Entries can be null
        // and are passed over.
        data.已拥有 = std::any_of(kept.begin(), kept.end(), [id = landed_->鱼Id](const UserData::AquariumFish& f) {
            return f && f->鱼Id == id;
        });
        data.AnimaAction = [self](View_Landing* view, bool isShowRate, Entity_Fish* f) {
            if (State_Game* s = self.Get()) s->AnimaAction(view, isShowRate, f);
        };
        data.Aqua = [self] {
            if (State_Game* s = self.Get()) s->Aqua();
        };
        data.Sale = [self](int32_t 倍数) {
            if (State_Game* s = self.Get()) s->Sale(倍数);
        };
        data.GuideNext = [self] {
            if (State_Game* s = self.Get()) s->GuideNext();
        };
        data.openCoinShop = [self](ShopConfig::Product_Type_All type) {
            if (State_Game* s = self.Get()) s->Open_View_CoinShop(type);
        };
        Ref<View> shown = co_await views->OpenViewAsync<View>("View_Landing", ViewGroup::Overlay, std::move(data));
        if (View* v = shown.Get()) {
            AddSubView(v);
            view_Landing = v;
        } else {
            // No screen to choose on: the catch is recorded and sold at its plain price rather
            // than lost, and the sale's ending brings the fishing screen back.
            Log::Error("State_Game: View_Landing did not open; the catch is sold at its plain price");
            // Null arguments are enough, since landed_ is already filled, and false leaves out the
            // rating prompt. Recording comes first because Sale does not do it.
            AnimaAction(nullptr, false, nullptr);
            Sale(1);
        }
    } else {
        Log::Error(views ? "State_Game: a landing without a landed fish; back to fishing"
                         : "State_Game: no view manager for View_Landing");
        OpenGameView();
    }
    if (views && views->IsOpenedView("View_Continue")) views->CloseView("View_Continue");
    user.保存玩家本地数据();
}

// --- the landing screen ---------------------------------------------------------------------

namespace {
// Null when the screen is gone or is not a LandingScreen. The callers then skip the buttons and
// pay at once, without a flight.
LandingScreen* Landing(const Ref<View>& view) { return dynamic_cast<LandingScreen*>(view.Get()); }
}  // namespace

void State_Game::AnimaAction(View_Landing* view, bool isShowRate, Entity_Fish* fish) {
    (void)view;
    UserData& user = UserData::Instance();
    if (landed_ && landed_->recorded) {
        Log::Warning("State_Game: the landing's entry ended twice; the catch is recorded once");
        return;
    }
    // landed_ is the normal source. The live fish is the fallback, and in that case no recorded
    // flag is kept to stop a repeat.
    std::optional<LandedCatch> landed = landed_;
    if (!landed && fish && GetGame()) landed = Snapshot(*fish, *GetGame());
    if (!landed || !landed->table) {
        Log::Error("State_Game: the landing's entry ended without a catch; no record is kept");
        return;
    }
    // Set before the record is written, so another end of the entry animation does not count the
    // same fish twice.
    if (landed_) landed_->recorded = true;
    const LandedCatch& c = *landed;
    // Replaces the whole set together, so the stored measurements belong to the highest-scoring
    // catch and are not separate maxima. If 90 points at weight 3 beats 80 points at weight 5, the
    // stored weight becomes 3.
    auto best = [&c](已钓的鱼信息类& r) {
        r.最高分数 = c.评分;
        r.力量评分记录 = c.力量评分;
        r.重量记录 = c.重量;
        r.长度记录 = c.长度;
        r.重量评分记录 = c.重量评分;
        r.长度评分记录 = c.长度评分;
    };
    if (auto it = user.钓过的鱼dic.find(c.鱼Id); it != user.钓过的鱼dic.end()) {
        已钓的鱼信息类 record = it->second;
        ++record.钓鱼次数;
        // The count rises with each recorded catch, but a tie leaves the earlier best in place.
        if (c.评分 > record.最高分数) best(record);
        user.更新钓过的鱼信息(record);
    } else {
        已钓的鱼信息类 record;
        record.Id = c.鱼Id;
        record.钓鱼次数 = 1;
        best(record);
        user.添加钓过的鱼信息(record);
    }
    if (FishingFlow* flow = FishingFlow::Current()) flow->ClearCatchIds();
    user.PropedRateThisFish = false;

    NewcomerGuide& guide = NewcomerGuide::Instance();
    Log::Info(Str("评价方法isShowRate:", isShowRate ? "True" : "False"));
    Log::Info(Str("评价方法isInGuide:", guide.isInGuide() ? "True" : "False"));
    if (!isShowRate || guide.isInGuide()) return;
    Log::Info(Str("评价方法钓鱼次数:", user.钓鱼次数()));
    // The prompt is considered at even catch counts: 4 may ask, 5 does not. A player who has
    // already rated is not asked.
    if (user.钓鱼次数() % 2 != 0 || user.Rated()) return;
    const int32_t today = user.TodayRateCount();
    const int32_t perDay = KVConfig::Instance().EvaluationNumEveryDay;
    Log::Info(Str("评价方法TodayRateCount:", today));
    Log::Info(Str("评价方法EvaluationNumEveryDay:", perDay));
    if (today > perDay) return;
    user.PropedRateThisFish = true;
    if (FishingFlow* flow = FishingFlow::Current()) flow->GoRate();
}

void State_Game::Sale(int32_t 倍数) {
    LandingScreen* landing = Landing(view_Landing);
    // Buttons are locked before the checks, so a press that gets refused locks them too.
    if (landing) landing->ChangeAllButtonState(false);
    if (!landed_ || landingEnded_) {
        Log::Warning("State_Game: a sale without an open landing; nothing is credited");
        return;
    }
    if (倍数 < 1) {
        Log::Warning(Str("State_Game: sale multiplier ", 倍数, " is below 1; sold at 1"));
        倍数 = 1;
    }
    // Set before anything is credited, so a second press during the flights cannot sell the fish
    // again.
    landingEnded_ = true;
    UserData& user = UserData::Instance();
    // Read before experience is added; the ending compares against it to find a level-up.
    const uint16_t oldLevel = user.Level();
    // With 99 coins, the coin prop and a multiplier of 2, the bonus is 19 and the sale pays (99 +
    // 19) * 2 = 236. Because the bonus is rounded before multiplying, it is not the 237 that 99 *
    // 1.2 * 2 would give.
    const LandedCatch& c = *landed_;
    // The bonus joins the price before the multiplier; diamonds are never multiplied.
    const int64_t coin = (c.金币 + (c.coinProp ? CoinBonus(c.金币) : 0)) * 倍数;
    const int32_t expBonus = c.expProp ? ExpBonus(c.Exp) : 0;
    const int32_t 钻 = c.钻石;
    // Experience is multiplied along with its bonus: 52 with the experience prop and a multiplier
    // of 3 gives (52 + 10) * 3 = 186.
    const int32_t 增加经验 = 倍数 * (expBonus + c.Exp);

    HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
    Transform* from = landing ? landing->ButtonTransform(LandingButton::Sale) : nullptr;
    // The amount is fixed now, but the balance is read on arrival, so coins gained or spent during
    // the flight are not overwritten.
    auto coins = Owe([coin] {
        UserData& u = UserData::Instance();
        u.SetCoinCount(u.CoinCount() + coin);
    });
    if (Transform* to = landing ? landing->transCoin() : nullptr; hud && to)
        hud->CoinAnimation(XY(from), XY(to), [coins] { coins->Run(); }, Shown(倍数));
    else
        coins->Run();
    if (钻 > 0) {
        auto diamonds = Owe([钻] {
            UserData& u = UserData::Instance();
            u.SetDiamondCount(u.DiamondCount() + 钻);
        });
        if (Transform* to = landing ? landing->transDiamond() : nullptr; hud && to)
            hud->DiamondAnimation(XY(from), XY(to), [diamonds] { diamonds->Run(); }, 钻);
        else
            diamonds->Run();
    }
    飞经验(LandingButton::Sale, 增加经验, Shown(倍数), true, oldLevel);
    // Reported at once, without waiting for the flights or the ending.
    ReportSettlement(AnalyzeManager::Property::button_sell);
}

void State_Game::Aqua() {
    // Cleared ahead of the checks, so the guide's pause is lifted even when the keep is refused or
    // the aquarium is full.
    InGameInfo::m_bGameGuidePause() = false;
    if (!landed_ || landingEnded_) {
        Log::Warning("State_Game: a keep without an open landing; nothing is stored");
        return;
    }
    UserData& user = UserData::Instance();
    const uint16_t oldLevel = user.Level();
    const LandedCatch& c = *landed_;
    const int32_t expBonus = c.expProp ? ExpBonus(c.Exp) : 0;
    const 渔场地图区域 area = user.当前区域();
    const size_t entries = user.GetAquariumFishInfos(area).size();
    const int32_t capacity = user.获取水族箱最大鱼数(area);
    // The signed comparison matters: against an unsigned size, a negative capacity would turn into
    // a huge one. With a capacity of 10, 9 entries leave room and 10 do not.
    if (static_cast<int64_t>(entries) < capacity) {
        landingEnded_ = true;
        // A keep pays experience once and no coins. The fish itself is stored later, by
        // BackToFishing or on exit.
        飞经验(LandingButton::Keep, expBonus + c.Exp, 1, false, oldLevel);
        return;
    }
    // Full: the player is told, and selling is what remains.
    View_Popup::OpenMessage(TextOf(kNotice), TextOf(kAquariumFull), TextOf(kConfirm));
    if (LandingScreen* landing = Landing(view_Landing)) {
        // landingEnded_ is still false on this path, so the sale the player is left with goes
        // through.
        landing->SetButtonInteractable(LandingButton::Keep, false);
        landing->SetButtonInteractable(LandingButton::Sale, true);
    }
}

void State_Game::GuideNext() {
    LandingScreen* landing = Landing(view_Landing);
    if (landing) landing->ChangeAllButtonState(false);
    if (!landed_ || landingEnded_) {
        Log::Warning("State_Game: a guide step without an open landing; nothing is credited");
        return;
    }
    landingEnded_ = true;
    UserData& user = UserData::Instance();
    const uint16_t oldLevel = user.Level();
    const LandedCatch& c = *landed_;
    // Outside the coin prop the guide's stages pay their shipped fish coins; none are shipped.
    const int64_t coin = c.coinProp ? c.金币 + CoinBonus(c.金币) : 0;
    // Added directly, after oldLevel was read, so these 5 points can cause a level-up; the flight
    // below carries 0 and is there for show and for the ending.
    user.SetExp(user.Exp() + kGuideExp);
    HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
    Transform* from = landing ? landing->ButtonTransform(LandingButton::Next) : nullptr;
    auto coins = Owe([coin] {
        UserData& u = UserData::Instance();
        // Without the coin prop the flight still runs and adds nothing.
        if (coin > 0) u.SetCoinCount(u.CoinCount() + coin);
    });
    if (Transform* to = landing ? landing->transCoin() : nullptr; hud && to)
        hud->CoinAnimation(XY(from), XY(to), [coins] { coins->Run(); }, 1);
    else
        coins->Run();
    // Passing true for sale keeps the ending from storing the guide's fish in the aquarium.
    飞经验(LandingButton::Next, 0, 1, true, oldLevel);
}

// The experience flight from a landing button: `amount` credited on arrival, then the ending.
void State_Game::飞经验(LandingButton button, int32_t amount, int 倍数, bool sale, uint16_t oldLevel) {
    CheckedRef<State_Game> self = Self();
    auto credit = Owe([amount] {
        if (amount == 0) return;
        UserData& u = UserData::Instance();
        u.SetExp(u.Exp() + amount);
    });
    // Marks a step as under way. EndLandingOnExit needs it to know whether a level-up or a kept
    // fish is still outstanding.
    ending_ = Ending{landingNo_, sale, oldLevel};
    // Not owed: a state left before it runs has paid the landing's end itself.
    auto ending = std::make_shared<Credit>([self, credit, sale, oldLevel, landing = landingNo_] {
        credit->Run();  // the experience is in before the ending reads the level
        State_Game* s = self.Get();
        // Stops when the state is gone, when the ending was already settled, or when a newer
        // landing has taken its place.
        if (!s || !s->ending_ || s->ending_->landing != landing) return;
        s->Tasks().Run([s, sale, oldLevel] { return s->经验动画完成(sale, oldLevel); }).Forget();
    });
    LandingScreen* landing = Landing(view_Landing);
    HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
    Transform* to = landing ? landing->transExpBar() : nullptr;
    if (!hud || !to) {
        // With nothing to fly to, the ending runs directly and pays the experience itself, so the
        // amount is not lost.
        ending->Run();
        return;
    }
    const bool levelled = UserData::Instance().Level() > oldLevel;
    // Arrival pays the experience and completion starts the ending. The ending runs the credit
    // too, so the order of the two callbacks does not matter and the amount still counts once.
    hud->EXP_Animation(
        XY(landing->ButtonTransform(button)), XY(to), [credit](bool) { credit->Run(); },
        [ending] { ending->Run(); }, levelled, 倍数);
}

// --- the ending -----------------------------------------------------------------------------

Task<> State_Game::经验动画完成(bool sale, uint16_t oldLevel) {
    co_await Delay(kEndingMs);
    const uint16_t level = UserData::Instance().Level();
    // Compared after the credit, so experience from this landing is included.
    if (level <= oldLevel) {
        BackToFishing(sale);
        co_return;
    }
    if (ending_) ending_->levelPaid = true;  // the celebration credits the bonus
    CheckedRef<State_Game> self = Self();
    // BackToFishing now waits for the celebration's callback. ending_ stays set until then, so
    // leaving in between still stores a kept fish.
    LevelUp::Celebrate(
        Tasks(), level,
        [self](View_Popup* popup) {
            if (State_Game* s = self.Get()) s->AddSubView(popup);
        },
        [self, sale] {
            if (State_Game* s = self.Get()) s->BackToFishing(sale);
        });
}

void State_Game::BackToFishing(bool sale) {
    // Cleared first, so a later exit does not settle this landing again.
    ending_.reset();
    // The kept fish is stored from the catch's record before the fishing screen restarts the
    // controller, which releases the fish.
    if (!sale) AquaHandle();
    OpenGameView();
    if (View* landing = view_Landing.Get()) landing->Close();
}

void State_Game::AquaHandle() {
    if (!landed_ || landed_->stored) {
        Log::Warning("State_Game: no landed fish to keep");
        return;
    }
    // Set before the attempt, so a refused fish is logged once and not offered again by the exit
    // path.
    landed_->stored = true;
    const LandedCatch& c = *landed_;
    UserData& user = UserData::Instance();
    auto entry = std::make_shared<水族馆鱼信息类>();
    entry->所在馆 = user.当前区域();
    entry->鱼Id = c.鱼Id;
    entry->评分等级 = c.评分等级;
    entry->长度 = c.长度;
    entry->重量 = c.重量;
    // The plain price goes in, without the coin prop's bonus or a multiplier.
    entry->售卖金币 = c.金币;
    entry->售卖钻石 = c.钻石;
    if (!user.KeepAquariumFish(entry->所在馆, entry).kept)
        Log::Error(Str("State_Game: the aquarium refused fish ", c.鱼Id, "; it is not kept"));
    if (View* landing = view_Landing.Get()) landing->Close();
    ReportSettlement(AnalyzeManager::Property::button_aquarium);
}

void State_Game::ReportSettlement(const char* button) const {
    if (!landed_) return;
    const LandedCatch& c = *landed_;
    // The counters come from the catch's copy, because the live game may already be on another
    // cast by the time a kept fish is reported. The button's name serves as the key, with 1 as its
    // value.
    AnalyzeManager::ReportEvent(AnalyzeManager::EventName::fishing_settlement,
                                {{AnalyzeManager::Property::throw_rod_result, c.throwRodResult},
                                 {AnalyzeManager::Property::drag_fishing_appear, c.totalDragCount},
                                 {AnalyzeManager::Property::drag_fishing_success, c.jerkScuCount},
                                 {button, int32_t{1}}});
}

// Leaving the state mid-landing: the credits still flying are paid now, a level-up whose popup
// never showed gets its bonus, and a kept fish is stored; each once.
void State_Game::EndLandingOnExit() {
    // Taken out before anything is paid, so an ending that fires during the payments finds ending_
    // empty and does not start the normal way back.
    const std::optional<Ending> ending = std::exchange(ending_, std::nullopt);
    // Paid before the level is read below, since experience still in flight may be what raises it.
    // The lock keeps a credit alive while it runs.
    for (const std::weak_ptr<Credit>& owed : std::exchange(unpaid_, {}))
        if (std::shared_ptr<Credit> credit = owed.lock()) credit->Run();
    // Empty when no closing step was chosen or its ending has already gone through; an undecided
    // catch is neither sold nor stored here.
    if (ending) {
        const uint16_t level = UserData::Instance().Level();
        // Going from level 4 to 5 pays the bonus for 5 here, unless the celebration has already
        // taken charge of it.
        if (level > ending->oldLevel && !ending->levelPaid) {
            Log::Info("State_Game: left before the level-up showed; its bonus is credited now");
            LevelUp::升级奖励(level);
        }
        if (!ending->sale && landed_ && !landed_->stored) AquaHandle();
    }
    // Must come after AquaHandle, which reads the catch. Setting landingEnded_ as well makes a
    // late button press end in a warning.
    landed_.reset();
    landingEnded_ = true;
}

// --- the failure screen ---------------------------------------------------------------------

void State_Game::OnLoadView_Failed(View* view) {
    if (!view) return;
    AddSubView(view);
    // Kept so the shop and retry callbacks, and ContinueGame, can close the screen later.
    view_Failed = view;
}

void State_Game::ContinueGame() {
    // The fishing screen opens before the failure screen closes. Both ways out of a failure pass
    // through here.
    OpenGameView();
    if (View* failed = view_Failed.Get()) failed->Close();
}
