#include "ui/widgets/ImageBlink.h"

#include <cmath>

#include "engine/assets/Fields.h"

using namespace engine;

void ImageBlink::StartBlink() {
    // Two routines side by side would fight over the image, and the first could no longer
    // be stopped.
    StopRoutine(routine_);
    routine_ = StartRoutine([this] { return Blink(); });
}

void ImageBlink::StopBlink() {
    StopRoutine(routine_);
    routine_ = {};
    if (Image* i = image()) i->SetEnabled(true);
}

Task<> ImageBlink::Blink() {
    const int wait = std::isfinite(blinkTime) && blinkTime > 0 ? static_cast<int>(blinkTime * 1000) : 0;
    for (int n = 0; n < blinkCount; ++n) {
        if (Image* i = image()) i->SetEnabled(false);
        co_await Delay(wait);
        if (Image* i = image()) i->SetEnabled(true);
        co_await Delay(wait);
    }
}

void ImageBlink::Declare(FieldsOf<ImageBlink>& f) {
    f.Field("image", &ImageBlink::image_);
    f.Field("blinkTime", &ImageBlink::blinkTime);
    f.Field("blinkCount", &ImageBlink::blinkCount);
}
