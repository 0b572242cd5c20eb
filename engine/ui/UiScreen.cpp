/*
 * Reads the screen from the running loop's device on each call, so no size is kept here.
 */
#include "engine/ui/UiScreen.h"

#include "engine/core/Loop.h"
#include "engine/device/Device.h"

namespace engine {

const ScreenProfile& UiScreen::Current() {
    Loop* loop = Loop::Current();
    if (const Device* d = loop ? loop->Services().Find<Device>() : nullptr) {
        const ScreenProfile& s = d->Screen();
        // A profile without a positive width and height falls through to the preset, so layout
        // never gets an empty screen.
        if (s.width > 0 && s.height > 0) return s;
    }
    return ScreenPresets().front();
}

Vector2 UiScreen::Size() {
    const ScreenProfile& s = Current();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

Rect UiScreen::SafeArea() {
    const ScreenProfile& s = Current();
    const ScreenInsets& in = s.safeInsets;
    return Rect(static_cast<float>(in.left), static_cast<float>(in.bottom),
                static_cast<float>(s.width - in.left - in.right), static_cast<float>(s.height - in.top - in.bottom));
}

}  // namespace engine
