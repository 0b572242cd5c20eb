/*
 * Opens one ground's achievement page, animates it in and out and passes a pressed card on to the
 * single-achievement panel. 打开渔场成就 keeps the row and the progress, which 打开单成就详情 reads later, so a
 * card needs a page opened before it. opening_ numbers the openings: picture loads and the delayed
 * hide compare it to tell whether they still belong to the page on show.
 */
#include "results/渔场成就详情Panel.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/单成就详情Panel.h"
#include "results/成就图片.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void 渔场成就详情Panel::Declare(FieldsOf<渔场成就详情Panel>& f) {
    f.Field("单成就详情Panel", &渔场成就详情Panel::单成就详情Panel_);
    f.Field("panelBgTrs", &渔场成就详情Panel::panelBgTrs);
    f.Field("场景图img", &渔场成就详情Panel::场景图img);
    f.Field("渔场名称txt", &渔场成就详情Panel::渔场名称txt);
    f.Field("战绩txt", &渔场成就详情Panel::战绩txt);
    widgets::RefListField(f, "成就背景imgs", &渔场成就详情Panel::成就背景imgs);
    widgets::RefListField(f, "未解锁objs", &渔场成就详情Panel::未解锁objs);
    widgets::RefListField(f, "成就相片imgs", &渔场成就详情Panel::成就相片imgs);
    f.Field("组1Trs", &渔场成就详情Panel::组1Trs);
    f.Field("组2Trs", &渔场成就详情Panel::组2Trs);
    f.Field("组3Trs", &渔场成就详情Panel::组3Trs);
    widgets::RefListField(f, "成就Btns", &渔场成就详情Panel::成就Btns);
}

void 渔场成就详情Panel::Start() {
    cardClicks_.clear();
    // A missing button is skipped but i still counts it, so each card keeps its own achievement
    // index.
    for (size_t i = 0; i < 成就Btns.size(); ++i)
        if (Button* b = 成就Btns[i].Get(*this))
            cardClicks_.push_back(
                b->OnClick().AddListener(*this, [this, i] { 打开单成就详情(static_cast<int32_t>(i)); }));
}

std::array<RectTransform*, 3> 渔场成就详情Panel::Groups() const { return {组1Trs.Get(), 组2Trs.Get(), 组3Trs.Get()}; }

void 渔场成就详情Panel::打开渔场成就(const Table_Map& row, const std::array<成就进度, 成就::kCount>& progress) {
    const uint64_t opening = ++opening_;
    当前渔场table_ = row;
    成就进度List_ = progress;
    gameObject().SetActive(true);
    const auto groups = Groups();
    // Read once, before any rise has moved a group; later openings may find the groups shifted
    // partway.
    if (!groupRestKnown_) {
        for (size_t g = 0; g < groups.size(); ++g)
            if (groups[g]) groupRest_[g] = groups[g]->transform().LocalPosition().y;
        groupRestKnown_ = true;
    }
    for (RectTransform* g : groups)
        if (g) {
            Tweening::DOKill(*g);
            g->gameObject().SetActive(false);
        }

    if (RectTransform* body = panelBgTrs.Get()) {
        if (!panelBgTween_.IsActive()) {
            Transform& t = body->transform();
            // From() makes the given y the start, so the body slides up from kSlide below to where
            // it stands now. The tween is built once and kept by SetAutoKill(false), because
            // 关闭渔场成就 plays the same one backwards.
            panelBgTween_ = Tweening::DOLocalMoveY(t, t.LocalPosition().y - kSlide, kBodySeconds)
                                .From()
                                .SetAutoKill(false)
                                .Pause();
        }
        panelBgTween_.PlayForward();
    }

    // The groups wait for the body, then rise from below where they rest.
    cards_.Kill();
    cards_ = Tweening::NewSequence(*this);
    cards_.AppendInterval(kBodySeconds);
    cards_.AppendCallback([this, groups] {
        for (size_t g = 0; g < groups.size(); ++g) {
            RectTransform* group = groups[g];
            if (!group) continue;
            Transform& t = group->transform();
            Vector3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, groupRest_[g] - kSlide, p.z});  // out of sight while it waits
            group->gameObject().SetActive(true);
            Tweening::Sequence rise = Tweening::NewSequence(group->gameObject());
            // The groups follow one another: group 0 rises at once, group 1 after one kGroupStep,
            // group 2 after two.
            rise.AppendInterval(kGroupStep * static_cast<float>(g));
            rise.Append(Tweening::DOLocalMoveY(t, groupRest_[g], kGroupSeconds));
        }
    });

    const std::string name = LocalizationManager::Instance().GetStrByIdNew(row.name);
    if (Text* t = 渔场名称txt.Get()) t->SetText(name);
    Ref<渔场成就详情Panel> self(this);
    // True only while the panel exists and no later opening has begun, so a slow picture of
    // another ground is not put on this page.
    auto current = [self, opening] {
        渔场成就详情Panel* panel = self.Get();
        return panel && panel->opening_ == opening;
    };
    成就图片::LoadInto(*this, 场景图img, 成就图片::场景图(row), current);
    const std::string background = 成就图片::背景(row);
    for (const UiRef<Image>& image : 成就背景imgs)
        成就图片::LoadInto(*this, Ref<Image>(image.Get(*this)), background, current);
    // Photos 0 and 1 are the same for every ground: the template's.
    for (size_t k = 2; k < 成就相片imgs.size(); ++k)
        成就图片::LoadInto(*this, Ref<Image>(成就相片imgs[k].Get(*this)), 成就图片::相片(static_cast<int32_t>(k), row),
                           current);

    // The shorter of the two lists sets the end; a reached achievement loses its cover.
    for (size_t i = 0; i < 未解锁objs.size() && i < progress.size(); ++i)
        if (RectTransform* cover = 未解锁objs[i].Get(*this)) cover->gameObject().SetActive(!progress[i].达成());
    if (Text* t = 战绩txt.Get()) t->SetText(成就::战绩Str(成就::达成数(progress), 成就::kCount));
}

void 渔场成就详情Panel::打开单成就详情(int32_t i) {
    单成就详情Panel* single = 单成就详情Panel_.Get();
    if (!single || i < 0 || i >= 成就::kCount) return;
    // The name comes from the sprite now on the card, so the detail gets the same photo; without
    // an image it is empty.
    Image* photo = static_cast<size_t>(i) < 成就相片imgs.size() ? 成就相片imgs[static_cast<size_t>(i)].Get(*this) : nullptr;
    single->显示成就详情(当前渔场table_, i, photo ? photo->SpriteName() : std::string(), 成就进度List_[static_cast<size_t>(i)]);
}

Task<> 渔场成就详情Panel::关闭渔场成就() {
    // Taken before the wait, to be compared with the counter that 打开渔场成就 raises: if opening 3 is
    // closing when opening 4 begins, 3 != 4 and nothing is hidden.
    const uint64_t opening = opening_;
    if (panelBgTween_.IsActive()) panelBgTween_.PlayBackwards();
    Ref<渔场成就详情Panel> self(this);
    co_await Delay(static_cast<int>(kBodySeconds * 1000));
    // Opened again meanwhile: it stays.
    if (渔场成就详情Panel* panel = self.Get(); panel && opening == panel->opening_) panel->gameObject().SetActive(false);
}
