#include "ui/form/UIFormDefault.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace engine;
using MiniAnimation::MiniAnimate;
using MiniAnimation::MiniCurve;
using Shortcut = MiniAnimation::TransformMiniExtension;

UIFormDefault::~UIFormDefault() = default;

void UIFormDefault::OnInit() {
    RectTransform* panel = frame.Get(*this);
    if (!panel) {
        Log::Warning(Str("UIFormDefault on '", Name(), "' has no frame to slide"));
        return;
    }
    Vector2 p = panel->AnchoredPosition();
    defaultposition = {p.x, p.y, 0};
}

void UIFormDefault::KillAnimations() {
    if (sequence) sequence->Kill();
    sequence.reset();
    anim.Kill();
}

void UIFormDefault::OnOpen() {
    KillAnimations();
    RectTransform* panel = frame.Get(*this);
    if (!panel) return;
    const float hidden = defaultposition.x - panel->Width();
    // The two instant steps land on the first tween update, before the timed ones read their
    // start: the panel shows at half height one width to the left, then grows and slides in.
    sequence = MiniAnimate::Sequence(*this);
    sequence->Join(Shortcut::MiniScaleY(panel->transform(), 0.5f, 0, MiniCurve::None))
        .Join(Shortcut::MiniAncMoveX(*panel, hidden, 0, MiniCurve::None))
        .Join(Shortcut::MiniScaleY(panel->transform(), 1, 0.25f, MiniCurve::None))
        .Join(Shortcut::MiniAncMoveX(*panel, defaultposition.x, 0.25f, MiniCurve::None));
    sequence->Excute();
}

Task<> UIFormDefault::OnPreClose() {
    KillAnimations();
    RectTransform* panel = frame.Get(*this);
    if (!panel) co_return;
    anim = Shortcut::MiniAncMoveX(*panel, defaultposition.x - panel->Width(), 0.15f, MiniCurve::None);
    Task<bool> slid = anim.Task();
    co_await slid;  // an open during the slide kills it, and the close then finds the form reopening
}

void UIFormDefault::OnDestroy() { KillAnimations(); }

void UIFormDefault::Declare(FieldsOf<UIFormDefault>& f) {
    f.Field("frame", &UIFormDefault::frame);
}
