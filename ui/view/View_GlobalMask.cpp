/*
 * Drives one mask view whose look is chosen anew on each open. OnOpen first calls Reset, which
 * stops whatever the previous open left running and restores a dimmed default, then sets up one
 * mode from the open data. A toast runs as a tween sequence that ends by closing the view. A
 * progress mask listens to its holder's event, and each report replaces the running Slide routine
 * with one towards the new target. OnClose cuts the event first and then stops the tweens and the
 * slide.
 */
#include "ui/view/View_GlobalMask.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
constexpr float kToastFadeIn = 0.25f;
constexpr float kToastFadeOut = 0.4f;
constexpr float kToastLongestHold = 100;

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// For refs to components. A ref to a GameObject is passed as its raw pointer instead, which picks
// the overload above, since this one goes through gameObject().
template <class C>
void Show(const Ref<C>& c, bool on) {
    if (C* part = c.Get()) part->gameObject().SetActive(on);
}
}  // namespace

float View_GlobalMask::ToastHoldSeconds(float time) {
    if (!std::isfinite(time)) {
        Log::Warning("View_GlobalMask: a toast time that is not a number; no hold");
        return 0;
    }
    return std::clamp(time - kToastFadeOut - kToastFadeIn, 0.f, kToastLongestHold);
}

void View_GlobalMask::OnInit() {
    Show(slider_Progress, false);
    Show(loadingAnim.Get(), false);
}

void View_GlobalMask::Reset() {
    toastRun_.Kill();
    maskFade_.Kill();
    if (slidingCts) slidingCts->Cancel();
    if (Image* mask = maskImage.Get()) {
        mask->SetSprite("");
        mask->SetColor({0, 0, 0, 0.6f});
    }
    Show(slider_Progress, false);
    Show(loadingAnim.Get(), false);
    Show(toast, false);
}

void View_GlobalMask::OnOpen() {
    Reset();
    Image* mask = maskImage.Get();
    if (!HasOpenData()) {
        if (mask) mask->SetColor({0, 0, 0, 0});
    } else if (OpenDataIs<View_GlobalMaskLoading>()) {
        Show(loadingAnim.Get(), true);
        if (mask) {
            // Starts from transparent so that the fade up to 0.6 is visible; Reset has just set
            // the mask to that final alpha.
            mask->SetColor({0, 0, 0, 0});
            maskFade_ = Tweening::DOFade(*mask, 0.6f, 0.3f);
        }
    } else if (OpenDataIs<View_GlobalMaskDataProgress>()) {
        const auto* progress = OpenData<View_GlobalMaskDataProgress>();
        if (mask) {
            mask->SetColor(Color::white());
            mask->SetSprite(progress->BGSprite);
        }
        // Must go back to 0 before reports arrive: Slide never lowers the bar, so a value left
        // from an earlier open would swallow the smaller reports of this one.
        if (Slider* bar = slider_Progress.Get()) bar->SetValue(0);
        Show(slider_Progress, true);
        if (progress->progressEventHolder)
            progress_ = progress->progressEventHolder->progressEvent().AddListener(*this, [this](float p) { OnProgress(p); });
    } else if (OpenDataIs<View_GlobalMaskToast>()) {
        if (mask) mask->SetColor({0, 0, 0, 0});
        ShowToast(*OpenData<View_GlobalMaskToast>());
    } else {
        // The mask keeps its dimmed default so touches stay blocked.
        ReportOpenData("none, View_GlobalMaskLoading, View_GlobalMaskDataProgress or View_GlobalMaskToast");
    }
}

void View_GlobalMask::ShowToast(const View_GlobalMaskToast& data) {
    CanvasGroup* group = toast.Get();
    if (!group) return;
    group->gameObject().SetActive(true);
    if (Text* text = ToastText()) text->SetText(data.str);
    group->SetAlpha(0);
    // Owned by this view: the sequence and its callback go with it.
    toastRun_ = Tweening::NewSequence(*this)
                    .Append(Tweening::DOFade(*group, 1, kToastFadeIn))
                    .AppendInterval(ToastHoldSeconds(data.time))
                    .Append(Tweening::DOFade(*group, 0, kToastFadeOut))
                    .AppendCallback([this] { Close(); });
}

Text* View_GlobalMask::ToastText() const {
    CanvasGroup* group = toast.Get();
    return group ? group->gameObject().GetComponentInChildren<Text>(true) : nullptr;
}

void View_GlobalMask::OnProgress(float progress) {
    // An infinite or NaN target could never be reached, and Slide would then run on every frame
    // without ending.
    if (!std::isfinite(progress)) {
        Log::Warning("View_GlobalMask: a progress report that is not a number; ignored");
        return;
    }
    // The old routine holds its own copy of its token, so it must be cancelled before the source
    // is replaced. Otherwise two slides would move the bar in the same frame.
    if (slidingCts) slidingCts->Cancel();
    slidingCts = std::make_unique<CancellationTokenSource>();
    CancellationToken token = slidingCts->Token();
    StartRoutine([this, progress, token]() { return Slide(progress, token); });
}

Task<> View_GlobalMask::Slide(float target, CancellationToken token) {
    for (;;) {
        Slider* bar = slider_Progress.Get();
        // Checked again after each frame, as the bar may be gone or a newer report may have
        // cancelled this run. A target at or below the bar's value ends at once: with the bar at
        // 0.5, a report of 0.4 changes nothing.
        if (!bar || token.IsCancellationRequested() || bar->Value() >= target) co_return;
        // With a frame of 0.05 seconds the step is 0.03. The clamp makes the last step land
        // exactly on the target, which ends the loop.
        bar->SetValue(std::clamp(bar->Value() + Time::DeltaTime() * kBarSpeed, 0.f, target));
        co_await NextFrame();
    }
}

void View_GlobalMask::OnClose() {
    progress_.Disconnect();
    toastRun_.Kill();
    maskFade_.Kill();
    if (slidingCts) slidingCts->Cancel();
    Show(slider_Progress, false);
    Show(loadingAnim.Get(), false);
}

void View_GlobalMask::Declare(FieldsOf<View_GlobalMask>& f) {
    f.Field("slider_Progress", &View_GlobalMask::slider_Progress);
    f.Field("maskImage", &View_GlobalMask::maskImage);
    f.Field("loadingAnim", &View_GlobalMask::loadingAnim);
    f.Field("toast", &View_GlobalMask::toast);
}
