#pragma once
// The animated button of the lobby, shop and result screens, beside the engine's button on
// the same node: a press dips it 2 units, the click springs it back in 0.08 s and only then
// tells the subscribers, so every click is seen to finish before the screen reacts. Clicks that
// come while the spring runs are dropped.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class RectTransform;
}  // namespace engine

class MyBtn : public engine::WithFields<MyBtn, engine::Behaviour>,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerExitHandler {
public:
    MyBtn() { SetTypeName("MyBtn"); }

    // Subscribers run in the order they subscribed, after the spring; the connection unsubscribes.
    engine::Sink<> onClick() { return onClick_; }
    void RemoveAll() { onClick_.RemoveAllListeners(); }

    // Enable: clicks come again and presses animate. Disable: neither.
    void Enable();
    void Disable();

    engine::RectTransform& rect() const;
    engine::Button* btn() const { return btn_.Get(); }
    engine::Vector2 OriPosi() const { return oriPosi_; }
    bool Anim() const { return anim_; }
    bool AnimPerformed() const { return animPerformed_; }
    bool IsDown() const { return isDown_; }

    // Pointer events
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static void Declare(engine::FieldsOf<MyBtn>& f);

protected:
    void Awake() override;
    // Hooks for subclasses
    virtual void OnInit() {}
    // The engine button's click: springs back, then notifies (started, not awaited).
    virtual void OnClick();
    virtual engine::Task<bool> DownAnim();
    virtual engine::Task<bool> UpAnim();

private:
    engine::Task<> HandleClick();

    engine::Ref<engine::Button> btn_;
    engine::Event<> onClick_;
    engine::Vector2 oriPosi_;       // the rest position, taken when the button wakes
    bool anim_ = true;
    bool animPerformed_ = false;    // a click is being handled (its spring runs)
    bool isDown_ = false;
    engine::Connection clicked_;    // to the engine button's click
};
