#pragma once
// The device class the fit adapters lay out for: the Apple model table's class for the system's
// model text, else the class the global service derived from the screen.
#include "framework/DeviceInfo.h"

DeviceInfo::DeviceType FitDeviceClass();

// Calls the adapter's SetXserial for a notched phone, SetPad for any other class but the
// ordinary phone, and SetNormal for that.
template <class Fit>
void ApplyForDeviceClass(Fit& fit) {
    DeviceInfo::DeviceType type = Fit::getIphoneType();
    if (type == DeviceInfo::DeviceType::IPHONEX)
        fit.SetXserial();
    else if (type != DeviceInfo::DeviceType::IPHONE)
        fit.SetPad();
    else
        fit.SetNormal();
}
