/*
 * Fades its image along the wave of TextDang::Blink while adding up frame time, then hides its own
 * object.
 */
#include "trip/TextBig.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "trip/TextDang.h"

using namespace engine;

void TextBig::Update() {
    timer += Time::DeltaTime();
    if (Image* image = GetComponent<Image>()) image->SetAlpha(TextDang::Blink(speed, Time::TimeSinceStart()));
    if (timer >= kShowSeconds) {
        // Zeroed before hiding, so that the next showing gets its full time.
        timer = 0;
        gameObject().SetActive(false);
    }
}

void TextBig::Declare(FieldsOf<TextBig>& f) {
    f.Field("speed", &TextBig::speed);
    f.Field("timer", &TextBig::timer);
}
