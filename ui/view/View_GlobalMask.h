#pragma once
// A full-screen view in the Top group that blocks touches around slow or sensitive moments.
// Its mode is chosen on every open by the exact type of the open data:
//   none                          a fully transparent mask (still blocks touches)
//   View_GlobalMaskLoading        a dimmed mask with the loading animation
//   View_GlobalMaskDataProgress   a mask with a progress bar fed by the holder's event
//   View_GlobalMaskToast          a short message that fades in, waits and closes the view
// The other modes stay until a caller closes "View_GlobalMask".
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

// Raises progress reports (0 to 1) that a progress mask shows.
class IProgressEvent {
public:
    virtual ~IProgressEvent() = default;
    virtual engine::Event<float>& progressEvent() = 0;
};

struct View_GlobalMaskLoading {};

struct View_GlobalMaskDataProgress {
    std::shared_ptr<IProgressEvent> progressEventHolder;
    std::string BGSprite;  // the mask's sprite; empty for none
};

struct View_GlobalMaskToast {
    std::string str;  // the message
    float time = 0;   // seconds on screen, fades included
};

class View_GlobalMask : public engine::WithFields<View_GlobalMask, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float kBarSpeed = 0.6f;  // of the bar's length per second

    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::GameObject> loadingAnim;
    engine::Ref<engine::CanvasGroup> toast;

    // The bar chases the latest report and never moves back (tests read it).
    void OnProgress(float progress);
    // Seconds a toast of `time` seconds waits between its fade-in and its fade-out.
    static float ToastHoldSeconds(float time);

    // Template fields
    static void Declare(engine::FieldsOf<View_GlobalMask>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Reset();
    void ShowToast(const View_GlobalMaskToast& data);
    engine::Task<> Slide(float target, engine::CancellationToken token);
    engine::Text* ToastText() const;

    std::unique_ptr<engine::CancellationTokenSource> slidingCts;  // of the running bar animation
    engine::Connection progress_;                                  // to the holder's event, while open
    Tweening::Sequence toastRun_;
    Tweening::Tween maskFade_;
};
