#pragma once
// The screen the UI lays itself out for: the running engine's device screen profile, or the
// default "phone" preset when no engine runs. Pixels, origin at the bottom left.
#include "engine/device/DeviceTypes.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class UiScreen {
public:
    static const ScreenProfile& Current();
    static int Width() { return Current().width; }
    static int Height() { return Current().height; }
    static Vector2 Size();
    static float Dpi() { return Current().dpi; }
    // The part of the screen clear of the notch and the home indicator.
    static Rect SafeArea();
};

}  // namespace engine
