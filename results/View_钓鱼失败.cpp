/*
 * Shows a lost catch and offers two rewarded videos: one locks the same fish for the next cast,
 * the other lends a set of diamond tackle. 设置数据 fills the texts, decides both offers and stores
 * what the clicks will need; Opening then animates the body and, if the set is offered, its panel.
 * Filling must therefore come before Opening, which reads the flag it leaves. The video callbacks
 * write to UserData whether or not the screen still exists, and use the screen only to disable the
 * button.
 */
#include "results/View_钓鱼失败.h"

#include <algorithm>
#include <memory>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "framework/assets/AA.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_FailedData.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kNotice = 43102, kConfirm = 43032, kNoVideo = 44410;
constexpr int32_t kNotWatched = 44681, kLocked = 44682, kTriedOut = 44683;
constexpr float kPopSeconds = 0.3f, kSlideSeconds = 0.3f, kSlideFrom = 300;
constexpr int kPanelWaitMs = 300;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

void Interactable(const Ref<Button>& b, bool on) {
    if (Button* button = b.Get()) button->SetInteractable(on);
}

// A list of references to T by path; a value of another shape keeps the list as it was.
template <class T>
bool ReadRefs(const Json& v, const FieldScope& scope, std::vector<Ref<T>>& out) {
    if (!v.is_array()) return false;
    out.clear();
    for (const Json& ref : v) out.emplace_back(scope.Context().Find<T>(ref));
    return true;
}

}  // namespace

void View_钓鱼失败::Declare(FieldsOf<View_钓鱼失败>& f) {
    f.Field("返回Btn", &View_钓鱼失败::返回Btn);
    f.Field("商店Btn", &View_钓鱼失败::商店Btn);
    f.Field("重新钓鱼Btn", &View_钓鱼失败::重新钓鱼Btn);
    f.Field("锁定渔获Btn", &View_钓鱼失败::锁定渔获Btn);
    // The panel is a nested struct, so its parts are read one by one; a part missing from the
    // template leaves its reference as it was. The second function carries the whole struct over
    // when one screen is copied to another.
    f.Custom(
        "体验高级套装ui",
        [](View_钓鱼失败& v, const Json& value, const FieldScope& scope) {
            if (!value.is_object()) {
                scope.Mistyped("体验高级套装ui", "an object of the panel's parts", "no try-out panel");
                return;
            }
            高级渔具体验套装ui& ui = v.体验高级套装ui;
            const TemplateContext& ctx = scope.Context();
            if (const Json* r = FindField(value, "trs")) ui.trs = ctx.Object(*r);
            if (const Json* r = FindField(value, "套装名txt")) ui.套装名txt = ctx.Find<Text>(*r);
            if (const Json* r = FindField(value, "看广告Btn")) ui.看广告Btn = ctx.Find<Button>(*r);
            if (const Json* r = FindField(value, "渔具Items"); r && !ReadRefs(*r, scope, ui.渔具Items))
                scope.Mistyped("体验高级套装ui.渔具Items", "a list of references");
        },
        [](const View_钓鱼失败& from, View_钓鱼失败& to) { to.体验高级套装ui = from.体验高级套装ui; });
    f.Field("提示Txt", &View_钓鱼失败::提示Txt);
    f.Field("鱼Img", &View_钓鱼失败::鱼Img);
    f.Field("鱼名Txt", &View_钓鱼失败::鱼名Txt);
    f.Field("鱼线断obj", &View_钓鱼失败::鱼线断obj);
    f.Field("鱼逃跑obj", &View_钓鱼失败::鱼逃跑obj);
    f.Field("bgTrs", &View_钓鱼失败::bgTrs);
}

void View_钓鱼失败::OnInit() {
    // Bound once: each filling replaces the actions these buttons run, not the listeners.
    auto retry = [this] {
        // Looked up at click time, so the action of the latest filling runs; an empty one is
        // skipped.
        if (重新钓鱼Action) 重新钓鱼Action();
    };
    if (Button* b = 返回Btn.Get()) backClicked_ = b->OnClick().AddListener(*this, retry);
    if (Button* b = 重新钓鱼Btn.Get()) retryClicked_ = b->OnClick().AddListener(*this, retry);
    if (Button* b = 商店Btn.Get())
        shopClicked_ = b->OnClick().AddListener(*this, [this] {
            if (商店Action_) 商店Action_();
        });
    if (Button* b = 锁定渔获Btn.Get()) lockClicked_ = b->OnClick().AddListener(*this, [this] { 锁定渔获点击时(); });
    if (Button* b = 体验高级套装ui.看广告Btn.Get())
        videoClicked_ = b->OnClick().AddListener(*this, [this] { 获取高级渔具套装点击时(); });
}

// --- filling --------------------------------------------------------------------------------

std::vector<const Table_渔具*> View_钓鱼失败::体验套装(const std::vector<Table_渔具>& rows, int32_t level) {
    // Holds pointers into rows, so the caller must keep that table alive and unchanged while it
    // uses the set.
    std::vector<const Table_渔具*> set;
    for (const Table_渔具& row : rows)
        if (row.花费类型 == 货币类型::钻石 && row.解锁等级 <= level) set.push_back(&row);
    // Highest 等级 first, with ties in table order. If a set had three pieces, unlocked rows of 等级
    // 2, 5, 4 and 4 would keep 5, 4 and 4.
    std::stable_sort(set.begin(), set.end(), [](const Table_渔具* a, const Table_渔具* b) { return a->等级 > b->等级; });
    // A set of fewer pieces would leave slots of the panel without tackle: no offer then.
    if (set.size() < k套装件数) return {};
    set.resize(k套装件数);
    // After the cut the pieces are put in order of 类别, which fixes the slot each one takes in the
    // panel.
    std::stable_sort(set.begin(), set.end(), [](const Table_渔具* a, const Table_渔具* b) { return a->类别 < b->类别; });
    return set;
}

void View_钓鱼失败::设置数据(bool lineBroke, const Table_鱼& fishRow, const std::string& tip,
                           std::function<void()> onShop, std::function<void()> onRetry) {
    // Numbers this filling, so that an icon requested for an earlier fish can be told apart.
    ++shown_;
    重新钓鱼Action = std::move(onRetry);
    商店Action_ = std::move(onShop);
    逃走的鱼_ = fishRow;
    if (Text* t = 鱼名Txt.Get()) t->SetText(fishRow.名称);
    if (Text* t = 提示Txt.Get()) t->SetText(tip);
    if (鱼Img) {
        auto handle = AA::LoadAssetAsync<SpriteAsset>(fishRow.图标);
        Ref<View_钓鱼失败> self(this);
        std::weak_ptr<AssetOperation<SpriteAsset>> weak = handle;  // the load keeps it until it ends
        // Loads may finish out of order. If filling 1's icon arrives after filling 2 began, the
        // captured 1 no longer equals shown_ and the late picture is dropped. A destroyed screen
        // or an expired load ends here too.
        handle->GetTask().ContinueWith([self, weak, shown = shown_](const Task<bool>&) {
            View_钓鱼失败* v = self.Get();
            Image* icon = v ? v->鱼Img.Get() : nullptr;
            auto handle = weak.lock();
            if (!icon || !handle || v->shown_ != shown) return;
            if (handle->Succeeded() && handle->Result()) {
                icon->SetSprite(handle->Result()->name);
            } else {
                Log::Warning(Str("View_钓鱼失败: fish icon '", handle->Address(), "' did not load"));
                icon->SetSprite("");  // no picture of the fish lost before
            }
        });
    }
    // Exactly one of the two pictures is active: the escaped fish or the broken line.
    if (GameObject* g = 鱼逃跑obj.Get()) g->SetActive(!lineBroke);
    if (GameObject* g = 鱼线断obj.Get()) g->SetActive(lineBroke);

    // An offer, so it draws from the play stream (the trip's while one runs).
    const float draw = Random::Play().Range(0.f, 100.f);
    const bool lockOffered = 锁定渔获可显示(draw);
    if (Button* b = 锁定渔获Btn.Get()) {
        b->gameObject().SetActive(lockOffered);
        // An earlier lock on this same screen left the button disabled.
        b->SetInteractable(true);
    }
    if (lockOffered)
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k锁定渔获广告), AnalyzeManager::PlacementShown, 1);

    UserData& user = UserData::Instance();
    // Cleared before the early returns, so no pieces of an earlier offer remain.
    要体验的渔具ids_.clear();
    // Offered only when the tries of the last loan are used up and videos remain: 0 tries and 2
    // videos give an offer, 1 try left gives none.
    显示体验高级套装ui_ = user.高级渔具套装剩余体验次数() <= 0 && user.高级渔具套装的可看广告次数() > 0;
    if (!显示体验高级套装ui_) return;

    const std::vector<Table_渔具>& rows = Resources::Instance().渔具s();
    // No tries are left at this point, so the loan marks are removed from all diamond tackle
    // before a new set is chosen.
    for (const Table_渔具& row : rows)
        if (row.花费类型 == 货币类型::钻石) user.设置体验渔具状态(row.ID, false);
    const std::vector<const Table_渔具*> set = 体验套装(rows, user.Level());
    if (set.empty()) {
        Log::Warning(Str("View_钓鱼失败: fewer than ", k套装件数, " diamond tackle rows unlocked at level ", user.Level(),
                         "; no try-out offer"));
        // Keeps Opening from showing the panel and makes its video click do nothing.
        显示体验高级套装ui_ = false;
        return;
    }
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(k高级渔具套装广告), AnalyzeManager::PlacementShown, 1);
    // The whole set goes by the name of its first piece in 类别 order.
    if (Text* t = 体验高级套装ui.套装名txt.Get()) t->SetText(set.front()->套装名);
    const std::vector<Ref<Bag已装备Item>>& slots = 体验高级套装ui.渔具Items;
    if (slots.size() != set.size())
        Log::Warning(Str("View_钓鱼失败: the try-out panel has ", slots.size(), " slots for ", set.size(), " pieces"));
    // Stops at the shorter list. Only pieces that have a slot are recorded, so a panel with too
    // few slots lends fewer pieces.
    for (size_t i = 0; i < slots.size() && i < set.size(); ++i) {
        if (Bag已装备Item* slot = slots[i].Get()) slot->设置数据(*set[i]);
        要体验的渔具ids_.push_back(set[i]->ID);
    }
    // Enabled again because a watched video disables it.
    Interactable(体验高级套装ui.看广告Btn, true);
}

// --- the two videos ------------------------------------------------------------------------

void View_钓鱼失败::锁定渔获点击时() {
    // No fish has been set until 设置数据 has run, so there is nothing to lock.
    if (!逃走的鱼_) return;
    const std::string id = SDKManager::PlacementId(k锁定渔获广告);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    Ref<View_钓鱼失败> self(this);
    // Copied before the video starts, since the screen may be refilled with another fish or
    // destroyed before it ends.
    const int32_t fishId = 逃走的鱼_->ID;
    SDKManager::ShowRewardedVideo(
        id,
        [self, fishId](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kNotice), TextOf(kNotWatched));
                return;
            }
            // Watched is watched: the lock is the player's even if the screen went away.
            UserData::Instance().Set下次钓鱼锁定的鱼ID(fishId);
            Log::Info(Str("View_钓鱼失败: fish ", fishId, " locked for the next cast"));
            if (View_钓鱼失败* v = self.Get()) Interactable(v->锁定渔获Btn, false);
            弹窗提示(TextOf(kNotice), TextOf(kLocked));
        },
        [] { 弹窗提示(TextOf(kNotice), TextOf(kNoVideo)); });
}

void View_钓鱼失败::获取高级渔具套装点击时() {
    if (!显示体验高级套装ui_) return;
    const std::string id = SDKManager::PlacementId(k高级渔具套装广告);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    Ref<View_钓鱼失败> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self, ids = 要体验的渔具ids_](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kNotice), TextOf(kNotWatched));
                return;
            }
            UserData& user = UserData::Instance();
            // Spent only after a full watch; an aborted or unavailable video leaves the count
            // alone.
            user.Set高级渔具套装的可看广告次数(user.高级渔具套装的可看广告次数() - 1);
            // Sets the tries to k体验次数 instead of adding to what is there.
            user.Set高级渔具套装剩余体验次数(k体验次数);
            for (int32_t tackle : ids) user.设置体验渔具状态(tackle, true);
            Log::Info(Str("View_钓鱼失败: advanced set tried out, ", ids.size(), " pieces"));
            弹窗提示(TextOf(kNotice), TextOf(kTriedOut));
            if (View_钓鱼失败* v = self.Get()) Interactable(v->体验高级套装ui.看广告Btn, false);
        },
        [] { 弹窗提示(TextOf(kNotice), TextOf(kNoVideo)); });
}

void View_钓鱼失败::弹窗提示(const std::string& title, const std::string& text) {
    View_Popup::OpenMessage(title, text, TextOf(kConfirm));
}

// --- opening -------------------------------------------------------------------------------

void View_钓鱼失败::OnOpen() {
    // Opened by the fishing state with the lost fish; a screen opened bare waits for 设置数据.
    if (const View_FailedData* d = OpenData<View_FailedData>(OpenDataAbsent::Allowed)) {
        if (!d->table) Log::Warning("View_钓鱼失败: opened without the lost fish's row");
        设置数据(d->鱼线断了, d->table.value_or(Table_鱼{}), d->提示str, d->打开商店, d->重新钓鱼);
    }
    // An opening still waiting to slide in the panel is dropped before a new one starts.
    StopRoutine(opening_);
    opening_ = StartRoutine([this] { return Opening(); });
}

// The routine is stopped so that it cannot show the panel after closing. The tweens are only
// paused, as they are kept for the next opening.
void View_钓鱼失败::OnClose() {
    StopRoutine(opening_);
    _doMove.Pause();
    _doScale.Pause();
}

void View_钓鱼失败::隐藏体验高级套装() {
    if (GameObject* panel = 体验高级套装ui.trs.Get()) panel->SetActive(false);
}

Task<> View_钓鱼失败::Opening() {
    if (GameObject* body = bgTrs.Get()) {
        // Created once, from scale 0 to the body's own scale, and without auto-kill so that
        // Restart can replay it at each opening.
        if (!_doScale.IsActive())
            _doScale = Tweening::DOScale(body->GetTransform(), 0.f, kPopSeconds).From().SetAutoKill(false).Pause();
        _doScale.Restart();
    }
    // Hidden first, since the panel may still be showing from the previous opening.
    隐藏体验高级套装();
    if (显示体验高级套装ui_) {
        // Lets the body's 0.3 second pop finish before the panel slides in.
        co_await Delay(kPanelWaitMs);
        if (GameObject* panel = 体验高级套装ui.trs.Get()) {
            RectTransform& r = RectTransform::Of(*panel);
            // The resting place is recorded once, before any slide has moved the panel, and the
            // start is measured from it: a resting y of 100 starts the slide at -200.
            if (!panelRest_) panelRest_ = r.AnchoredPosition();
            panel->SetActive(true);
            if (!_doMove.IsActive())
                _doMove = Tweening::DOAnchorPosY(r, panelRest_->y - kSlideFrom, kSlideSeconds).From().SetAutoKill(false).Pause();
            _doMove.Restart();
        }
    }
    UserData& user = UserData::Instance();
    // Casts minus catches equal to 1 means this is the first loss: 4 casts with 3 catches reports
    // the value 3, the catches made before it.
    if (RunFlags::Instance().isNewPlay && user.钓鱼次数() - user.钓鱼成功次数() == 1)
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k首次失败上报), AnalyzeManager::PlacementShown, user.钓鱼成功次数());
}
