#pragma once
// The touch area of the reel control: hands every pointer down, up and drag, unchanged, to
// the reel control it names.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

class ReelController;

class ReelConrllerEvent : public engine::WithFields<ReelConrllerEvent, engine::Behaviour>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
public:
    ReelConrllerEvent() { SetTypeName("ReelConrllerEvent"); }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    engine::Ref<ReelController> reelController;

    static void Declare(engine::FieldsOf<ReelConrllerEvent>& f);
};
