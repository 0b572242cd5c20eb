#pragma once
// Insets a UI rectangle from its parent's edges when it starts, on the one device class it is
// set for; on any other class it changes nothing.
//
// Template fields "top", "down", "left", "right" (UI units) and "m_DeviceType" (IPHONE, IPHONEX
// or IPAD).
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/DeviceInfo.h"

class FitView : public engine::WithFields<FitView, engine::Behaviour> {
public:
    FitView() { SetTypeName("FitView"); }

    static DeviceInfo::DeviceType DeviceType();

    void Start() override;

    static void Declare(engine::FieldsOf<FitView>& f);

    float top = 0;
    float down = 0;
    float left = 0;
    float right = 0;
    DeviceInfo::DeviceType m_DeviceType = DeviceInfo::DeviceType::IPHONE;
    engine::Ref<engine::RectTransform> Rect;  // its own rectangle, taken when it starts
};
