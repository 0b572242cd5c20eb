/*
 * Fades the opacity of this object's image to a target, with one routine at a time that ShowSplash
 * replaces.
 */
#include "framework/UISplash.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

using namespace engine;

void UISplash::ShowSplash(float during, float alpha) {
    // Comes before the check of the arguments, so an ignored call also ends the running fade.
    StopRoutine(enumerator_Splash);
    if (!std::isfinite(during) || !std::isfinite(alpha)) {
        Log::Error(Str("UISplash.ShowSplash: ignored a fade of ", during, " s to ", alpha));
        return;
    }
    enumerator_Splash = StartRoutine([this, during, alpha] { return Fade(during, alpha); });
}

Task<> UISplash::Fade(float during, float alpha) {
    // A routine of this behaviour: it ends, without resuming, when the behaviour goes.
    while (true) {
        Image* image = GetComponent<Image>();
        if (!image) {
            Log::Error(Str("UISplash on '", Name(), "' has no image to flash"));
            co_return;
        }
        Color c = image->GetColor();
        if (c.a == alpha) co_return;
        float step = during > 0 ? Time::DeltaTime() / during : INFINITY;
        // Snaps to the target within one step, so the equality test below ends the fade. With a
        // step of 0.2, 0.9 becomes exactly 1, not 1.1.
        c.a = std::fabs(alpha - c.a) <= step ? alpha : c.a + (alpha > c.a ? step : -step);
        image->SetColor(c);
        if (c.a == alpha) co_return;
        co_await NextFrame();
    }
}
