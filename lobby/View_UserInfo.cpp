/*
 * Fills a player summary: equipped tackle, level and experience, fishing statistics and aquarium
 * income. Each opening reads everything again from UserData and the tables, so the panel keeps no
 * figures of its own. One tween serves both directions, forward in OnOpen and backward in OnClose.
 * Because hiding is delayed until the shrink ends, opening_ numbers the openings so that an old
 * close cannot hide a newer one.
 */
#include "lobby/View_UserInfo.h"

#include <algorithm>
#include <limits>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableTypes.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/view/ProgressText.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/NumberTools.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void View_UserInfo::Declare(FieldsOf<View_UserInfo>& f) {
    f.Field("bgTrs", &View_UserInfo::bgTrs);
    widgets::RefListField(f, "已装备items", &View_UserInfo::已装备items);
    f.Field("等级txt", &View_UserInfo::等级txt);
    f.Field("经验txt", &View_UserInfo::经验txt);
    f.Field("垂钓成功率txt", &View_UserInfo::垂钓成功率txt);
    f.Field("完美甩杆率txt", &View_UserInfo::完美甩杆率txt);
    f.Field("抓获鱼王txt", &View_UserInfo::抓获鱼王txt);
    f.Field("抓获稀有鱼王txt", &View_UserInfo::抓获稀有鱼王txt);
    f.Field("展览收入txt", &View_UserInfo::展览收入txt);
}

int32_t View_UserInfo::计算展览收益() {
    // Summed wide: a full aquarium of dear fish passes an int long before its 1 % does.
    int64_t total = 0;
    // Goes through the fish of all halls, skipping empty places and prices that are not positive.
    for (const auto& [hall, fishes] : UserData::Instance().水族馆鱼Dic)
        for (const UserData::AquariumFish& fish : fishes)
            if (fish && fish->售卖金币 > 0) total += fish->售卖金币;
    // Integer division drops the remainder, so a total of 12345 yields 123. The cap keeps the
    // narrowing cast in range.
    return static_cast<int32_t>(std::min<int64_t>(total / 100, std::numeric_limits<int32_t>::max()));
}

std::string View_UserInfo::比率Str(int32_t part, int32_t casts) {
    if (casts <= 0) return ProgressText::Percent(0);
    // Converting to double first avoids integer division, which would turn 3 of 4 into 0 instead
    // of 0.75. The clamp limits inconsistent counters: 5 of 4 shows as full.
    const double rate = std::clamp(static_cast<double>(part) / casts, 0.0, 1.0);
    return ProgressText::Percent(static_cast<float>(rate));
}

void View_UserInfo::OnOpen() {
    ++opening_;
    填装备();
    BgTween().PlayForward();
    设置数据();
}

void View_UserInfo::填装备() {
    for (const auto& [kind, row] : UserData::Instance().装备的渔具()) {
        // The kind's numeric value is the slot index, so the template's list must follow the
        // enum's order. A value past the end yields no slot and only a warning.
        const auto at = static_cast<size_t>(kind);
        Bag已装备Item* slot = at < 已装备items.size() ? 已装备items[at].Get(*this) : nullptr;
        if (!slot) {
            Log::Warning(Str("View_UserInfo: no slot for tackle kind ", static_cast<int32_t>(kind), "; it is not shown"));
            continue;
        }
        // A kind without a row leaves its slot as it was.
        if (row) slot->设置数据(*row);
    }
}

Tweening::Tween& View_UserInfo::BgTween() {
    RectTransform* bg = bgTrs.Get();
    // Built on first use and again only if it is no longer active. Auto-kill is off so that the
    // finished tween survives for OnClose to play backwards; without a background the inactive
    // tween is returned.
    if (!bgTween_.IsActive() && bg)
        bgTween_ = Tweening::DOScaleX(bg->transform(), 0, kGrowSeconds).From().SetAutoKill(false).Pause();
    return bgTween_;
}

void View_UserInfo::设置数据() {
    UserData& user = UserData::Instance();
    const Resources& tables = Resources::Instance();
    const uint16_t level = user.Level();
    const int32_t exp = user.Exp();

    int32_t need = 0;
    const auto& levels = tables.table_LevelsOfLevel();
    // A missing level row leaves need at 0, and the rest of the panel is still filled.
    if (auto it = levels.find(level); it != levels.end() && it->second)
        need = it->second->aNeedExpToNextLevel;
    else
        Log::Warning(Str("View_UserInfo: no level row for level ", level, "; its need shows 0"));

    // Denominator of both rates below; with no casts yet both show zero percent.
    const int32_t casts = user.钓鱼次数();
    if (Text* t = 等级txt.Get()) t->SetText(Str(level));
    if (Text* t = 经验txt.Get()) t->SetText(Str(tables.GetNowLevelRealExp(exp), "/", need));
    if (Text* t = 垂钓成功率txt.Get()) t->SetText(比率Str(user.钓鱼成功次数(), casts));
    if (Text* t = 完美甩杆率txt.Get()) t->SetText(比率Str(user.完美甩杆次数(), casts));
    if (Text* t = 抓获鱼王txt.Get()) t->SetText(Str(user.抓获鱼王次数()));
    if (Text* t = 抓获稀有鱼王txt.Get()) t->SetText(Str(user.抓获稀有鱼王次数()));
    if (Text* t = 展览收入txt.Get())
        t->SetText(NumberTools::FormatInt(计算展览收益()) + LocalizationManager::Instance().GetStrByIdNew(k金币每小时));
}

void View_UserInfo::OnClose() {
    // Stays up while the background shrinks back.
    const uint64_t opening = opening_;
    gameObject().SetActive(true);
    BgTween().PlayBackwards();
    Ref<View_UserInfo> self(this);
    Tasks()
        .Run([self, opening]() -> Task<> {
            co_await Delay(static_cast<int>(kGrowSeconds * 1000));
            // If opening 1 is closed and the panel reopened during the delay, opening_ is 2 and
            // this older task leaves it visible. The Ref covers a panel destroyed in the meantime.
            if (View_UserInfo* view = self.Get(); view && view->opening_ == opening) view->gameObject().SetActive(false);
        })
        .Forget();
}
