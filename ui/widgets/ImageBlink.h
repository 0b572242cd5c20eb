#pragma once
// Blinks a UI image: blinkCount times hidden for blinkTime, then shown for blinkTime. A new
// blink replaces one still running, so StopBlink always ends the blinking.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRef.h"

class ImageBlink : public engine::WithFields<ImageBlink, engine::Behaviour> {
public:
    ImageBlink() { SetTypeName("ImageBlink"); }

    void StartBlink();
    void StopBlink();
    bool IsBlinking() const { return routine_.IsRunning(); }

    engine::Image* image() const { return image_.Get(*this); }
    float blinkTime = 0.4f;  // seconds of scaled time
    int blinkCount = 2;

    static void Declare(engine::FieldsOf<ImageBlink>& f);

private:
    engine::Task<> Blink();

    engine::UiRef<engine::Image> image_;
    engine::RoutineHandle routine_;  // the running blink
};
