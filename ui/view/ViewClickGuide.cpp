#include "ui/view/ViewClickGuide.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/VectorTranslate.h"

using namespace engine;

const ViewClickGuideData* ViewClickGuide::dataGuideClick() const {
    // Silent: OnOpen has reported a wrong record once already.
    return OpenDataIs<ViewClickGuideData>() ? OpenData<ViewClickGuideData>() : nullptr;
}

float ViewClickGuide::ArrowAngle(Vector2Int dir) {
    if (dir.x == 0 && dir.y == 0) return 0;
    const Vector2 to{static_cast<float>(dir.x), static_cast<float>(dir.y)};
    // Counter-clockwise from up is positive; straight down counts as +180.
    const float cross = Vector2::up().x * to.y - Vector2::up().y * to.x;
    return Vector2::Angle(Vector2::up(), to) * (cross < 0 ? -1.f : 1.f);
}

void ViewClickGuide::OnOpen() {
    const ViewClickGuideData* data = OpenData<ViewClickGuideData>();
    if (Button* mask = closeBtn.Get()) {
        mask->SetEnabled(data && data->clickMaskClose);
        mask->RemoveAllClickListeners();
        // Looked up on each press: a later open's record replaces this one.
        Ref<ViewClickGuide> self(this);
        maskClicked_ = mask->OnClick().AddListener(*this, [self] {
            ViewClickGuide* view = self.Get();
            const ViewClickGuideData* now = view ? view->dataGuideClick() : nullptr;
            if (now && now->close) {
                std::function<void()> close = now->close;  // it may reopen the overlay
                close();
            }
        });
    }
    if (!data) {
        // Reported by OpenData; the overlay shows no arrow.
        if (RectTransform* a = arrow.Get()) a->gameObject().SetActive(false);
        return;
    }
    Place(*data);
}

void ViewClickGuide::Place(const ViewClickGuideData& data) {
    RectTransform* a = arrow.Get();
    if (!a) {
        Log::Warning("ViewClickGuide: the template has no arrow");
        return;
    }
    Transform* pivot = a->transform().Parent();
    RectTransform* area = pivot && pivot->Parent() ? pivot->Parent()->gameObject().GetComponent<RectTransform>() : nullptr;
    RectTransform* target = data.targetRect.Get();
    if (!pivot || !area || !target) {
        Log::Warning(target ? "ViewClickGuide: the arrow has no pivot inside a rectangle; no arrow"
                            : "ViewClickGuide: the target is gone; no arrow");
        a->gameObject().SetActive(false);
        return;
    }

    a->gameObject().SetActive(true);
    a->transform().SetLocalScale(Vector3::one() * data.arrowScale);

    // On the edge of the target from which the arrow comes.
    const Vector2 anchor = VectorTranslate::CalPositionAtRectTrans(target->transform().Position(), *area);
    const float extent = data.dir.y != 0 ? target->Height() : target->Width();
    pivot->SetLocalPosition({anchor.x - extent * static_cast<float>(data.dir.x) * 0.5f,
                             anchor.y - extent * static_cast<float>(data.dir.y) * 0.5f, 0});
    pivot->SetLocalEulerAngles({0, 0, ArrowAngle(data.dir)});

    // Unscaled: the arrow bobs while the game is paused. Killed first so reopening never stacks.
    Tweening::DOKill(*a);
    a->transform().SetLocalPosition({0, -kBobDistance, 0});
    Tweening::DOLocalMove(a->transform(), Vector3::zero(), kBobSeconds)
        .SetEase(Tweening::Ease::InSine)
        .SetLoops(-1, Tweening::LoopType::Yoyo)
        .SetUpdate(true);
}

void ViewClickGuide::OnClose() {
    // A closed overlay keeps no endless tween running.
    if (RectTransform* a = arrow.Get()) Tweening::DOKill(*a);
}

void ViewClickGuide::Declare(FieldsOf<ViewClickGuide>& f) {
    f.Field("closeBtn", &ViewClickGuide::closeBtn);
    f.Field("arrow", &ViewClickGuide::arrow);
}
