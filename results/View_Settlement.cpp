/*
 * Plays the scoring of a landed fish: the screen slides in, three part scores climb onto one total
 * along a strip of grades, then the grade is stamped. Opening hands the catch to 播放评分动画, which
 * copies it and starts the 评分动画 routine; that waits for the entry tweens, runs 冲分动画 once per part
 * and ends with 评分等级盖章动画. The steps share three members: 目标分数 holds the total, 可以涨分了 is the gate
 * between steps, and 关闭了 records the tap that ends the show early. That tap adds the uncounted
 * parts before closing, so the total is complete even when the show is not.
 */
#include "results/View_Settlement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/LandedFish.h"
#include "data/LocalizationManager.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "results/Settlement_鱼标签.h"
#include "trip/Entity_Fish.h"
#include "ui/view/View_SettlementData.h"
#include "ui/widgets/UGUISpriteAnimation.h"

using namespace engine;

namespace {

// Texts with "{0}" for the number: points, and the three units of the parts.
constexpr int32_t kPointsText = 44650, kKgText = 44651, kCmText = 44652, kPoundText = 44653;
// Indexed by part number, in the same order as PartLabel and parts_: weight, length, strength.
// Reordering one means reordering all three.
constexpr const char* kPartClips[] = {"重量", "长度", "力量"};

// Replaces the first "{0}" only; a text without one comes back unchanged, so the number is then
// not shown.
std::string Filled(int32_t textId, const std::string& number) {
    std::string text = LocalizationManager::Instance().GetStrByIdNew(textId);
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    return text;
}
// NaN and infinities print as 0.0. The buffer fits any float: the largest has 39 digits, which
// with sign, point, decimal and terminator makes 43 characters.
std::string OneDecimal(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.1f", std::isfinite(v) ? static_cast<double>(v) : 0.0);
    return buf;
}
// Rounds to whole points, since the count-up passes fractional values: 249.6 shows as 250.
std::string Points(float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", std::isfinite(v) ? static_cast<double>(v) : 0.0);
    return Filled(kPointsText, buf);
}
// The label of part `index` for the value it shows (grams for weight, cm, pounds); empty for
// an index that is no part.
std::string PartLabel(int index, float shownValue) {
    // Only weight is rescaled: 2500 grams gives "2.5" in the kilogram text, while length and
    // pounds are printed as passed.
    switch (index) {
        case 0: return Filled(kKgText, OneDecimal(shownValue / 1000));
        case 1: return Filled(kCmText, OneDecimal(shownValue));
        case 2: return Filled(kPoundText, OneDecimal(shownValue));
        default: return {};
    }
}

// The place of `v` among the thresholds: i whole thresholds passed plus the way to the next.
float Fraction(float v) {
    // Needs at least two thresholds in strictly ascending order; equal neighbours would divide by
    // zero below.
    const auto& t = LandedFish::等级分数区间;
    if (!std::isfinite(v)) v = 0;
    // With thresholds 0, 100 and 300, say, 150 stops at i = 2 and gives 50 / 200 + 1 = 1.25. The
    // index stops at the last threshold, so a higher value keeps extending the last interval: 500
    // gives 400 / 200 + 1 = 3.
    size_t i = 1;
    while (i < t.size() - 1 && v >= static_cast<float>(t[i])) ++i;
    const float from = static_cast<float>(t[i - 1]), to = static_cast<float>(t[i]);
    return (v - from) / (to - from) + static_cast<float>(i - 1);
}

// This and the helpers below skip an empty reference, so a template without one of these elements
// still plays the rest.
void Show(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
// For references to a component: it switches the whole game object that carries it, not the
// component alone.
template <class C>
void ShowOf(const Ref<C>& c, bool on) {
    if (C* o = c.Get()) o->gameObject().SetActive(on);
}
void SetText(const Ref<Text>& t, std::string text) {
    if (Text* o = t.Get()) o->SetText(std::move(text));
}
// A missing object yields the zero position, which goes unused because the animations check the
// same reference before moving it.
Vector2 AnchoredOf(const Ref<GameObject>& g) {
    return g ? RectTransform::Of(*g).AnchoredPosition() : Vector2{};
}

}  // namespace

// Each string is the key a field is read by, so renaming a member must leave its key alone unless
// the template changes too.
void View_Settlement::Declare(FieldsOf<View_Settlement>& f) {
    f.Field("评分等级背景skeleton", &View_Settlement::评分等级背景skeleton);
    f.Field("鱼照片rawImg", &View_Settlement::鱼照片rawImg);
    f.Field("鱼信息trs", &View_Settlement::鱼信息trs);
    f.Field("鱼名txt", &View_Settlement::鱼名txt);
    f.Field("最高分txt", &View_Settlement::最高分txt);
    f.Field("鱼标签set", &View_Settlement::鱼标签set);
    f.Field("冲分条动画", &View_Settlement::冲分条动画);
    f.Field("冲分条slider", &View_Settlement::冲分条slider);
    f.Field("重量历史trs", &View_Settlement::重量历史trs);
    f.Field("长度历史trs", &View_Settlement::长度历史trs);
    f.Field("力量历史trs", &View_Settlement::力量历史trs);
    f.Field("重量历史分txt", &View_Settlement::重量历史分txt);
    f.Field("长度历史分txt", &View_Settlement::长度历史分txt);
    f.Field("力量历史分txt", &View_Settlement::力量历史分txt);
    f.Field("历史重量txt", &View_Settlement::历史重量txt);
    f.Field("历史长度txt", &View_Settlement::历史长度txt);
    f.Field("历史力量txt", &View_Settlement::历史力量txt);
    f.Field("新记录trs", &View_Settlement::新记录trs);
    f.Field("评分等级img", &View_Settlement::评分等级img);
    f.Field("冲分条handleObj", &View_Settlement::冲分条handleObj);
    f.Field("冲分条分数txt", &View_Settlement::冲分条分数txt);
    f.Field("冲分条评分项txt", &View_Settlement::冲分条评分项txt);
    f.Field("所有等级图标trs", &View_Settlement::所有等级图标trs);
    f.Field("点击继续Obj", &View_Settlement::点击继续Obj);
    f.Field("点击可跳过obj", &View_Settlement::点击可跳过obj);
    f.Field("弹簧称trs", &View_Settlement::弹簧称trs);
    f.Field("bgFadeAndMoveCav", &View_Settlement::bgFadeAndMoveCav);
    // The curve is parsed from JSON rather than bound as a plain field. A null value leaves the
    // member's own curve in place, and the second function carries the curve over when one view is
    // copied to another.
    f.Custom(
        "冲分动画曲线",
        [](View_Settlement& v, const Json& value, const FieldScope&) {
            if (!value.is_null()) v.冲分动画曲线 = AnimationCurve::FromJson(value);
        },
        [](const View_Settlement& from, View_Settlement& to) { to.冲分动画曲线 = from.冲分动画曲线; });
    f.Field("评分特效obj", &View_Settlement::评分特效obj);
    f.Field("评分特效底", &View_Settlement::评分特效底);
    f.Field("评分特效txt", &View_Settlement::评分特效txt);
    f.Field("点击继续Btn", &View_Settlement::点击继续Btn);
}

// --- positions and grades ----------------------------------------------------------------

int32_t View_Settlement::评分等级Of(float total) {
    // Counts the thresholds reached and turns the count into an index: four reached gives 3. A
    // threshold counts as soon as the total equals it, and a total below the first one still gets
    // grade 0.
    int32_t count = 0;
    for (int32_t threshold : LandedFish::等级分数区间)
        if (static_cast<float>(threshold) <= total) ++count;
    return std::max(count - 1, 0);
}

// The strip moves right as the total grows, one kGradeSpacing per grade, starting from
// kStripRestX.
Vector2 View_Settlement::计算评分等级条位置(float total) { return {Fraction(total) * kGradeSpacing + kStripRestX, 0}; }

// Mirror of the strip's shift, without the rest offset: when the running total equals this score,
// the two positions add up to kStripRestX, whatever the score is.
Vector2 View_Settlement::计算历史分数位置(float score) { return {-Fraction(score) * kGradeSpacing, 0}; }

void View_Settlement::放置等级条(float total) {
    if (GameObject* strip = 所有等级图标trs.Get()) RectTransform::Of(*strip).SetAnchoredPosition(计算评分等级条位置(total));
}

// --- opening -------------------------------------------------------------------------------

void View_Settlement::OnInit() {
    if (Button* b = 点击继续Btn.Get()) continueClicked_ = b->OnClick().AddListener(*this, [this] { 当点击继续时(); });
}

void View_Settlement::OnOpen() {
    // Resting places are read on the first opening only, before any tween has moved the elements.
    // Reading them again later could pick up a place left by an interrupted slide, and the layout
    // would drift.
    if (!rest_) {
        GameObject* bg = bgFadeAndMoveCav ? &bgFadeAndMoveCav->gameObject() : nullptr;
        GameObject* stamp = 评分等级img ? &评分等级img->gameObject() : nullptr;
        rest_ = Rest{AnchoredOf(弹簧称trs), AnchoredOf(Ref<GameObject>(bg)), AnchoredOf(鱼信息trs),
                     AnchoredOf(Ref<GameObject>(stamp)), AnchoredOf(新记录trs)};
    }
    if (UGUISpriteAnimation* bar = 冲分条动画.Get()) bar->gameObject().SetActive(false);
    if (Slider* s = 冲分条slider.Get()) s->SetValueWithoutNotify(0);
    冲分条涨了 = false;
    // 冲分动画 adds to this total and does not clear it, so the zero has to be set before the count-up
    // starts.
    目标分数 = 0;
    当前ui分数 = 0;
    ShowOf(鱼标签set, false);
    Show(新记录trs, false);
    ShowOf(评分等级img, false);
    ShowOf(评分等级背景skeleton, false);
    // Opened by the fishing state with the catch; a screen opened bare waits for the calls.
    const View_SettlementData* d = OpenData<View_SettlementData>(OpenDataAbsent::Allowed);
    if (!d) return;
    设置鱼照片(d->photo);
    if (const Entity_Fish* fish = d->fish.Get()) {
        播放评分动画(*fish, d->record ? &*d->record : nullptr, d->onContinue);
    } else {
        Log::Error("View_Settlement: opened without its landed fish; the tap goes on at once");
        // Lowered here because no count-up will run to do it; left up from an earlier opening, it
        // would make 当点击继续时 ignore the tap.
        关闭了 = false;
        点击屏幕继续 = d->onContinue;
    }
}

void View_Settlement::OnClose() {
    // The routine stops before the tweens are killed, so it cannot start a new one afterwards.
    StopRoutine(countUp_);
    KillTweens();
}

void View_Settlement::KillTweens() {
    // Sequences and single tweens are listed through their common base pointer, because the list
    // needs one element type.
    for (Tweening::Tween* t : {static_cast<Tweening::Tween*>(&entry_), &stripMove_, &stampDrop_, &recordSlide_,
                              static_cast<Tweening::Tween*>(&labelClear_)})
        t->Kill();
    // The entry's fades and moves that run on their own, so a new count-up starts from rest.
    for (GameObject* g : {弹簧称trs.Get(), 所有等级图标trs.Get(), 鱼信息trs.Get()})
        if (g) Tweening::DOKill(*g);
    // The strip's fade runs on its CanvasGroup while its move runs on the object, so each needs
    // its own kill.
    if (GameObject* strip = 所有等级图标trs.Get())
        if (CanvasGroup* group = strip->GetComponent<CanvasGroup>()) Tweening::DOKill(*group);
    if (CanvasGroup* bg = bgFadeAndMoveCav.Get()) {
        Tweening::DOKill(*bg);
        Tweening::DOKill(bg->gameObject());
    }
}

void View_Settlement::设置鱼照片(std::shared_ptr<RenderTexture> texture) {
    if (RawImage* photo = 鱼照片rawImg.Get()) photo->SetTexture(std::move(texture));
}

void View_Settlement::播放评分动画(const Entity_Fish& fish, const 已钓的鱼信息类* record, std::function<void()> onContinue) {
    // The routine outlives this call, so it works on copies of the fish's values and of the
    // record; neither reference has to stay valid once this returns.
    Catch c;
    c.名称 = fish.table_Fish ? fish.table_Fish->名称 : std::string();
    c.重量 = fish.重量;
    c.长度 = fish.长度;
    c.重量评分 = fish.重量评分;
    c.长度评分 = fish.长度评分;
    c.力量评分 = fish.力量评分;
    c.标签 = fish.标签;
    if (!fish.table_Fish) Log::Warning("View_Settlement: the landed fish has no row; its name is left empty");
    点击屏幕继续 = std::move(onContinue);
    // A count-up still running is ended first, so two routines never add to the same total.
    StopRoutine(countUp_);
    KillTweens();
    std::optional<已钓的鱼信息类> kept;
    if (record) kept = *record;
    // The lambda's captures are passed on by value, which puts them in the coroutine's own frame
    // for as long as it is suspended.
    countUp_ = StartRoutine([this, c, kept] { return 评分动画(c, kept); });
    if (!countUp_.IsRunning() && !gameObject().ActiveInHierarchy())
        Log::Warning("View_Settlement: the count-up was asked for while the screen is closed");
}

void View_Settlement::当点击继续时() {
    if (关闭了) return;  // one tap continues; a second in the same frame would call back twice
    // Raised before the loop and the close: the routine tests this flag after its waits and adds
    // no further part once it is set.
    关闭了 = true;
    // Parts not counted yet still join the total, only without showing.
    for (; counted_ < static_cast<int>(parts_.size()); ++counted_) 目标分数 += static_cast<float>(parts_[counted_]);
    Close();
    // The callback is moved out and the member cleared before the call, so a callback that
    // installs a new one here does not have it wiped on return.
    if (点击屏幕继续) {
        std::function<void()> next = std::move(点击屏幕继续);
        点击屏幕继续 = nullptr;
        next();
    }
}

// --- the count-up --------------------------------------------------------------------------

Task<> View_Settlement::评分动画(Catch fish, std::optional<已钓的鱼信息类> record) {
    // Kept as members so that the tap can add whatever has not been counted. With parts 300, 200
    // and 100 and only the first counted, the tap adds 200 and 100 to reach 600.
    parts_ = {fish.重量评分, fish.长度评分, fish.力量评分};
    counted_ = 0;
    if (record) {
        // History scores are running sums, to match the total after each part: records of 100, 50
        // and 30 place the markers at 100, 150 and 180.
        const int32_t w = record->重量评分记录, wl = w + record->长度评分记录, all = wl + record->力量评分记录;
        SetText(重量历史分txt, Points(static_cast<float>(w)));
        SetText(长度历史分txt, Points(static_cast<float>(wl)));
        SetText(力量历史分txt, Points(static_cast<float>(all)));
        SetText(历史重量txt, PartLabel(0, record->重量记录));
        SetText(历史长度txt, PartLabel(1, record->长度记录));
        // Pounds are the strength score divided by 100, for the record and for the new catch
        // alike: 1250 shows as 12.5.
        SetText(历史力量txt, PartLabel(2, static_cast<float>(record->力量评分记录) / 100));
        const std::pair<const Ref<GameObject>*, int32_t> markers[] = {{&重量历史trs, w}, {&长度历史trs, wl}, {&力量历史trs, all}};
        for (const auto& [marker, score] : markers)
            if (GameObject* m = marker->Get()) RectTransform::Of(*m).SetAnchoredPosition(计算历史分数位置(static_cast<float>(score)));
    }
    Show(重量历史trs, false);
    Show(长度历史trs, false);
    Show(力量历史trs, false);
    SetText(鱼名txt, fish.名称);
    SetText(最高分txt, record ? Str(record->最高分数) : std::string("0"));

    Show(点击可跳过obj, UserData::Instance().钓鱼成功次数() <= 0);
    Show(点击继续Obj, false);
    关闭了 = false;
    可以涨分了 = false;
    // The first argument is true when no record of this species was passed in.
    if (Settlement_鱼标签* row = 鱼标签set.Get()) row->设置鱼标签信息(!record, fish.标签);

    // Only starts the tweens and returns; the loop below waits until the last callback of the
    // entry opens the gate or the player taps.
    Tween_PanelBG();
    while (!可以涨分了 && !关闭了) co_await NextFrame();

    if (record && !关闭了) {
        Show(重量历史trs, true);
        Show(长度历史trs, true);
        Show(力量历史trs, true);
    }
    // The parts run strictly one after another, each starting from the total the previous one
    // left. After a tap each call returns at once without adding anything.
    co_await 冲分动画(0, fish.重量评分, fish.重量);
    co_await 冲分动画(1, fish.长度评分, fish.长度);
    co_await 冲分动画(2, fish.力量评分, static_cast<float>(fish.力量评分) / 100);

    if (关闭了) co_return;
    co_await 评分等级盖章动画();
    if (关闭了) co_return;
    co_await Delay(1000);
    Show(点击继续Obj, true);
    Show(点击可跳过obj, false);
    if (!关闭了)
        if (Settlement_鱼标签* row = 鱼标签set.Get()) row->显示首次标签介绍();
}

void View_Settlement::Tween_PanelBG() {
    Show(评分特效obj, false);
    CanvasGroup* bg = bgFadeAndMoveCav.Get();
    if (bg) bg->gameObject().SetActive(false);
    放置等级条(0);
    if (GameObject* strip = 所有等级图标trs.Get()) RectTransform::Of(*strip).SetAnchoredPosition({kStripStartX, 0});
    SetText(冲分条分数txt, Points(0));
    Show(冲分条handleObj, false);
    Show(鱼信息trs, false);

    // The copy is captured by the callbacks, which run long after this function has returned.
    const Rest rest = rest_.value_or(Rest{});
    // The callbacks go through this reference and do nothing if the view is gone by then.
    Ref<View_Settlement> self(this);
    entry_ = Tweening::NewSequence(*this);
    if (GameObject* scale = 弹簧称trs.Get()) {
        RectTransform& r = RectTransform::Of(*scale);
        r.SetAnchoredPosition(rest.弹簧称 - Vector2{0, 200});
        entry_.Append(Tweening::DOAnchorPos(r, rest.弹簧称, 0.3f));
    }
    // The tweens started in here are not part of the sequence, so killing entry_ does not stop
    // them; KillTweens ends them by target.
    entry_.AppendCallback([self, rest] {
        View_Settlement* v = self.Get();
        if (!v) return;
        if (CanvasGroup* group = v->bgFadeAndMoveCav.Get()) {
            group->gameObject().SetActive(true);
            group->SetAlpha(0);
            RectTransform& r = RectTransform::Of(group->gameObject());
            r.SetAnchoredPosition(rest.背景 + Vector2{540, -600});
            Tweening::DOFade(*group, 1, 1);
            Tweening::DOAnchorPos(r, rest.背景, 1);
        }
        if (GameObject* strip = v->所有等级图标trs.Get()) {
            if (CanvasGroup* stripGroup = strip->GetComponent<CanvasGroup>()) {
                stripGroup->SetAlpha(0);
                Tweening::DOFade(*stripGroup, 1, 0.5f);
            }
            v->stripMove_ = Tweening::DOAnchorPosX(RectTransform::Of(*strip), kStripRestX, 2);
        }
    });
    // These three seconds outlast the strip's two-second move, so the count-up does not set the
    // strip's position while that tween still drives it. With the scale's slide, the gate opens
    // after 0.3 + 3 + 0.3 = 3.6 seconds.
    entry_.AppendInterval(1).AppendInterval(2);
    entry_.AppendCallback([self, rest] {
        View_Settlement* v = self.Get();
        if (!v) return;
        if (Settlement_鱼标签* row = v->鱼标签set.Get()) row->显示鱼标签动画();
        if (GameObject* info = v->鱼信息trs.Get()) {
            info->SetActive(true);
            RectTransform& r = RectTransform::Of(*info);
            r.SetAnchoredPosition(rest.鱼信息 - Vector2{300, 0});
            Tweening::DOAnchorPos(r, rest.鱼信息, 0.3f);
        }
    });
    entry_.AppendInterval(0.3f).AppendCallback([self] {
        if (View_Settlement* v = self.Get()) v->可以涨分了 = true;
    });
}

Task<> View_Settlement::冲分动画(int index, int32_t partScore, float shownValue) {
    while (!可以涨分了 && !关闭了) co_await NextFrame();
    if (关闭了) co_return;
    // Takes the gate for this part; it is handed back after the count, so the next part cannot
    // overlap.
    可以涨分了 = false;
    const std::string label = PartLabel(index, shownValue);
    if (index >= 0 && index < 3)
        if (SkeletonAnimation* effect = 评分特效底.Get()) effect->SetAnimation(0, kPartClips[index], false);
    SetText(冲分条评分项txt, label);
    Show(冲分条handleObj, true);

    const float previous = 目标分数;
    目标分数 += static_cast<float>(partScore);
    // Raised together with the total, with no wait in between, so a tap sees a part as either
    // fully added or not added at all.
    counted_ = std::max(counted_, index + 1);
    if (!关闭了) co_await 设置评分(label, partScore, previous);
    可以涨分了 = true;
    // From the second part on this keeps the slider still; only the first part fills it.
    冲分条涨了 = true;
}

Task<> View_Settlement::设置评分(std::string label, int32_t partScore, float previousTotal) {
    if (GameObject* effect = 评分特效obj.Get()) {
        // Shown again, the effect's clip starts over.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    SetText(评分特效txt, "");
    co_await DelaySeconds(0.6);
    SetText(评分特效txt, label);
    Ref<View_Settlement> self(this);
    // Runs beside the routine: the label appears at 0.6 s and clears at 1.5 s, while counting
    // starts at 1.2 s, so it stays for the first 0.3 s of the count.
    labelClear_ = Tweening::NewSequence(*this).AppendInterval(0.9f).AppendCallback([self] {
        if (View_Settlement* v = self.Get()) SetText(v->评分特效txt, "");
    });
    co_await DelaySeconds(0.6);
    if (UGUISpriteAnimation* bar = 冲分条动画.Get()) {
        bar->gameObject().SetActive(true);
        bar->Rewind(10);
    }

    // The duration grows with the score, so points pass at the same average speed for each part. A
    // part of zero or less gets no duration, and the loop then makes a single pass that lands on
    // the final value.
    const float seconds = partScore > 0 ? static_cast<float>(partScore) / kPointsPerSecond : 0;
    const bool moveSlider = !冲分条涨了;
    Slider* slider = 冲分条slider.Get();
    float elapsed = 0, value = 0, sinceTick = 0;
    // Each pass draws before testing for the end, so the finished value is on screen before the
    // loop leaves.
    while (true) {
        const float t = seconds > 0 ? std::min(elapsed / seconds, 1.f) : 1.f;
        // At the end the factor is exactly 1 whatever the curve returns there, so the shown total
        // matches the real one. Midway, a total of 300 plus a part of 200 at curve value 0.25
        // shows 350.
        const float next = static_cast<float>(partScore) * (t >= 1 ? 1.f : 冲分动画曲线.Evaluate(t));
        sinceTick += next - value;
        value = next;
        // Ticks follow points gained rather than time, at most one per frame, so they come faster
        // where the curve is steep.
        if (sinceTick > kTickPoints && !关闭了) {
            SoundManager::OnFXSoundPlay(kTickSound);
            sinceTick = 0;
        }
        当前ui分数 = previousTotal + value;
        放置等级条(当前ui分数);
        SetText(冲分条分数txt, Points(当前ui分数));
        // Follows time rather than the curve, and stops at half of the slider's range.
        if (moveSlider && slider) slider->SetValueWithoutNotify(0.5f * t);
        if (t >= 1 || 关闭了) break;
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }

    if (UGUISpriteAnimation* bar = 冲分条动画.Get()) {
        bar->Stop();
        bar->gameObject().SetActive(false);
    }
    Show(评分特效obj, false);
}

Task<> View_Settlement::评分等级盖章动画() {
    if (关闭了) co_return;
    GameObject* strip = 所有等级图标trs.Get();
    Image* stamp = 评分等级img.Get();
    // Capped by the children really present, so a strip with fewer icons is not read past its end.
    const int icons = strip ? std::min(static_cast<int>(kGradeIcons), strip->GetTransform().ChildCount()) : 0;
    if (stamp && icons > 0) {
        // 3000 and above reach index 9, one past SSS: the lookup never leaves the icons there are.
        const int index = std::clamp(评分等级(), 0, icons - 1);
        const Image* icon = strip->GetTransform().GetChild(index).gameObject().GetComponent<Image>();
        stamp->SetSprite(icon ? icon->SpriteName() : std::string());
        stamp->gameObject().SetActive(true);
        RectTransform& r = stamp->Rect();
        // The stored place is the target rather than the current one, so a slide cut short earlier
        // does not shift the stamp.
        const Vector2 at = rest_ ? rest_->盖章 : r.AnchoredPosition();
        r.SetAnchoredPosition(at - Vector2{50, 0});
        stampDrop_ = Tweening::DOAnchorPos(r, at, 0.3f).SetEase(Tweening::Ease::OutBounce);
        // Waiting for the landing makes the backdrop and the stamp sound start when the stamp has
        // settled.
        co_await stampDrop_.Task();
        if (关闭了) co_return;
    } else {
        Log::Warning("View_Settlement: no grade icon to stamp");
    }
    if (SkeletonAnimation* back = 评分等级背景skeleton.Get()) {
        back->gameObject().SetActive(false);
        back->gameObject().SetActive(true);  // shown again, it plays from its start
    }
    SoundManager::OnFXSoundPlay(kStampSound);
    if (GameObject* record = 新记录trs.Get()) {
        record->SetActive(true);
        RectTransform& r = RectTransform::Of(*record);
        const Vector2 at = rest_ ? rest_->新记录 : r.AnchoredPosition();
        r.SetAnchoredPosition(at + Vector2{50, 0});
        recordSlide_ = Tweening::DOAnchorPos(r, at, 0.3f).SetEase(Tweening::Ease::OutBounce);
    }
    // Longer than the 0.3 s slide above, so the mark is in place before 评分动画 goes on.
    co_await DelaySeconds(0.5);
}
