/*
 * Looks the profile up on each call, so an unset volume makes SetBlur do nothing.
 */
#include "ui/render/VolumeController.h"

#include "engine/assets/Fields.h"
#include "ui/render/DualKawaseBlurVolume.h"

using namespace engine;

VolumeProfile* VolumeController::profile() const {
    Volume* v = volume.Get();
    return v ? v->Profile().get() : nullptr;
}

void VolumeController::SetBlur(bool b) {
    VolumeProfile* p = profile();
    DualKawaseBlurVolume* blur = nullptr;
    // Only the component's own switch changes; bRenderDualKawaseBlur keeps its value.
    if (p && p->TryGet(blur)) blur->active = b;
}

void VolumeController::Declare(FieldsOf<VolumeController>& f) {
    f.Field("volume", &VolumeController::volume);
}
