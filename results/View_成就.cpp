/*
 * Builds one list item per map row at start-up and refreshes the items' figures on each opening. A
 * single reusable tween carries the list: played forward it brings the list into place, played
 * backwards it takes it out. Opening and leaving a ground's panel play it forward, choosing a
 * ground and closing the screen play it backwards. The steps that must follow a slide wait in
 * tasks for its length, so the panel and the final hide come after the movement.
 */
#include "results/View_成就.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "results/成就_渔场Item.h"
#include "results/渔场成就详情Panel.h"
#include "ui/view/IUserInfor.h"

using namespace engine;

namespace {
constexpr int32_t k成就 = 44751;  // the top bar's subtitle
}

void View_成就::Declare(FieldsOf<View_成就>& f) {
    f.Field("userInfor", &View_成就::userInfor);
    f.Field("渔场列表trs", &View_成就::渔场列表trs);
    f.Field("渔场列表content", &View_成就::渔场列表content);
    f.Field("渔场ItemPrefab", &View_成就::渔场ItemPrefab);
    f.Field("渔场成就详情Panel", &View_成就::渔场成就详情Panel_);
    f.Field("button_Back", &View_成就::button_Back);
    f.Field("详情关闭btn", &View_成就::详情关闭btn);
}

成就进度 View_成就::获取渔场成就进度(int32_t groundId, int32_t i) {
    // The check comes before the cast, since a negative index would turn into a huge size_t.
    if (i < 0 || i >= 成就::kCount) return {};
    return 成就::渔场进度(groundId)[static_cast<size_t>(i)];
}

void View_成就::OnInit() {
    if (Button* b = button_Back.Get()) backClicked_ = b->OnClick().AddListener(*this, [this] { Back(); });
    if (Button* b = 详情关闭btn.Get())
        detailCloseClicked_ = b->OnClick().AddListener(*this, [this] { StartRoutine([this] { return 关闭渔场成就详情(); }); });

    成就_渔场Item* prefab = 渔场ItemPrefab.Get();
    RectTransform* content = 渔场列表content.Get();
    // The two buttons are wired by now, so a screen without its list can still be left.
    if (!prefab || !content) {
        Log::Error("View_成就: the template has no ground item or no list; the list stays empty");
        return;
    }
    prefab->gameObject().SetActive(false);
    auto& items = ReuseableObjectManagers<成就_渔场Item>::Instance();
    for (const Table_Map& row : Resources::Instance().table_Maps()) {
        成就_渔场Item* item = items.Creat(prefab, &content->transform(), Vector3::one(), -1);
        if (!item) continue;
        item->设置初始数据(row, *this, [this](int32_t id) {
            StartRoutine([this, id] { return 当场景Item点击时(id); });
        });
        渔场itemDic_[row.tableId] = Ref<成就_渔场Item>(item);
    }
}

Tweening::Tween& View_成就::渔场列表BgTween() {
    RectTransform* list = 渔场列表trs.Get();
    // The list's y at this moment is taken as its resting place: with y = 0 the tween runs from
    // -800 to 0. Without SetAutoKill(false) the finished tween would be gone and could not be
    // played backwards.
    if (!渔场列表BgTween_.IsActive() && list) {
        渔场列表BgTween_ = Tweening::DOAnchorPosY(*list, list->AnchoredPosition().y - kSlide, kSlideSeconds)
                               .From()
                               .SetAutoKill(false)
                               .Pause();
    }
    return 渔场列表BgTween_;
}

void View_成就::OnOpen() {
    ++opening_;
    const View_成就Data* data = OpenData<View_成就Data>();
    data_ = data ? *data : View_成就Data{};
    if (IUserInfor* bar = userInfor.Get())
        bar->Init(*this, data_.openCoinShop, [this] { Back(); }, LocalizationManager::Instance().GetStrByIdNew(k成就));

    渔场列表BgTween().PlayForward();
    const int32_t level = UserData::Instance().Level();
    for (const auto& [id, ref] : 渔场itemDic_)
        if (成就_渔场Item* item = ref.Get()) item->设置数据(level, 成就::达成数(成就::渔场进度(id)), 成就::kCount);
    if (RectTransform* list = 渔场列表trs.Get()) list->gameObject().SetActive(true);
    if (渔场成就详情Panel* panel = 渔场成就详情Panel_.Get()) panel->gameObject().SetActive(false);
}

void View_成就::Back() {
    // A given back action decides alone what happens; the screen does not also close itself.
    if (data_.back) {
        data_.back();
        return;
    }
    Log::Warning("View_成就: opened without a back action; it closes itself");
    Close();
}

Task<> View_成就::当场景Item点击时(int32_t groundId) {
    auto it = 渔场itemDic_.find(groundId);
    成就_渔场Item* item = it != 渔场itemDic_.end() ? it->second.Get() : nullptr;
    if (!item) {
        Log::Warning(Str("View_成就: no item for ground ", groundId));
        co_return;
    }
    // A copy, so the panel can still be filled if the item goes during the wait.
    const Table_Map row = item->TableMap();
    渔场列表BgTween().PlayBackwards();
    // 0.2 s gives 200 ms, the length of the slide.
    co_await Delay(static_cast<int>(kSlideSeconds * 1000));
    if (渔场成就详情Panel* panel = 渔场成就详情Panel_.Get()) panel->打开渔场成就(row, 成就::渔场进度(groundId));
}

Task<> View_成就::关闭渔场成就详情() {
    // The list returns only when the panel has finished closing, so the two do not cross.
    if (渔场成就详情Panel* panel = 渔场成就详情Panel_.Get()) co_await panel->关闭渔场成就();
    渔场列表BgTween().PlayForward();
}

void View_成就::OnClose() {
    // Stays up while the list slides out.
    const uint64_t opening = opening_;
    gameObject().SetActive(true);
    渔场列表BgTween().PlayBackwards();
    Ref<View_成就> self(this);
    Tasks()
        .Run([self, opening]() -> Task<> {
            // If opening 1 closes and opening 2 starts within the 200 ms, the captured 1 no longer
            // equals opening_ and the screen stays visible.
            co_await Delay(static_cast<int>(kSlideSeconds * 1000));
            if (View_成就* view = self.Get(); view && view->opening_ == opening) view->gameObject().SetActive(false);
        })
        .Forget();
}
