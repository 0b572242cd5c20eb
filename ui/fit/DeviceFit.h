#pragma once
// What the device-class adapters share: a configuration for a normal phone, a notched phone
// ("xserial") and a tablet ("pad"), the class of the device, applying the matching
// configuration, and copying the current layout into one. Derived supplies Apply and Take.
#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "framework/DeviceInfo.h"

// The class the adapters lay out for: the Apple model table's class for the system's model
// text, else the class the global service derived from the screen.
DeviceInfo::DeviceType FitDeviceClass();

template <class Derived, class ConfigT>
class DeviceFit : public engine::Behaviour {
public:
    using Config = ConfigT;

    static DeviceInfo::DeviceType getIphoneType() { return FitDeviceClass(); }

    void SetNormal() { Self().Apply(normal); }
    void SetXserial() { Self().Apply(xserial); }
    void SetPad() { Self().Apply(pad); }
    // SetXserial for a notched phone, SetPad for any other class but the ordinary phone,
    // SetNormal for that.
    void ApplyForDeviceClass() {
        DeviceInfo::DeviceType type = getIphoneType();
        if (type == DeviceInfo::DeviceType::IPHONEX)
            SetXserial();
        else if (type != DeviceInfo::DeviceType::IPHONE)
            SetPad();
        else
            SetNormal();
    }
    // Copy the current layout into a configuration (while setting up scenes).
    void GetNormal() { Self().Take(normal); }
    void GetXserial() { Self().Take(xserial); }
    void GetPad() { Self().Take(pad); }

    Config normal;
    Config xserial;
    Config pad;

protected:
    // The three template fields, read by `reader`.
    static void DeclareConfigs(engine::FieldsOf<Derived>& f, engine::Reader<Config> reader) {
        using Member = Config Derived::*;
        f.Field("normal", static_cast<Member>(&DeviceFit::normal), reader);
        f.Field("xserial", static_cast<Member>(&DeviceFit::xserial), reader);
        f.Field("pad", static_cast<Member>(&DeviceFit::pad), reader);
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};
