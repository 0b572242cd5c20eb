/*
 * Each handler looks the reel control up again through its reference, so an event that arrives
 * while the reference yields null is dropped, and a reel control set or replaced later is picked
 * up by itself.
 */
#include "trip/ReelConrllerEvent.h"

#include "engine/assets/Fields.h"
#include "trip/ReelController.h"

using namespace engine;

void ReelConrllerEvent::OnPointerDown(PointerEventData& eventData) {
    if (ReelController* reel = reelController.Get()) reel->OnPointerDown(eventData);
}

void ReelConrllerEvent::OnPointerUp(PointerEventData& eventData) {
    if (ReelController* reel = reelController.Get()) reel->OnPointerUp(eventData);
}

void ReelConrllerEvent::OnDrag(PointerEventData& eventData) {
    if (ReelController* reel = reelController.Get()) reel->OnDrag(eventData);
}

void ReelConrllerEvent::Declare(FieldsOf<ReelConrllerEvent>& f) {
    f.Field("reelController", &ReelConrllerEvent::reelController);
}
