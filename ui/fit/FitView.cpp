/*
 * Applies the four insets at start if the device class equals the configured one.
 */
#include "ui/fit/FitView.h"

#include "engine/assets/Fields.h"
#include "ui/fit/DeviceFit.h"

using namespace engine;

DeviceInfo::DeviceType FitView::DeviceType() { return FitDeviceClass(); }

void FitView::Start() {
    RectTransform& rt = RectTransform::Of(gameObject());
    // Set before the class check, so Rect is filled on every device class.
    Rect = &rt;
    if (DeviceType() != m_DeviceType) return;
    // The maximum corner moves inward by negative amounts: right 20 and top 50 give (-20, -50).
    rt.SetOffsetMax({-right, -top});
    rt.SetOffsetMin({left, down});
}

void FitView::Declare(FieldsOf<FitView>& f) {
    f.Field("top", &FitView::top);
    f.Field("down", &FitView::down);
    f.Field("left", &FitView::left);
    f.Field("right", &FitView::right);
    f.Enum("m_DeviceType", &FitView::m_DeviceType, {"IPHONE", "IPHONEX", "IPAD"});
}
