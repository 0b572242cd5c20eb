#include "ui/fit/DeviceFit.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "flow/GlobalData.h"

DeviceInfo::DeviceType FitDeviceClass() {
    engine::Engine* e = engine::Engine::Current();
    if (e)
        if (auto matched = DeviceInfo::MatchModel(e->GetDevice().DeviceModel())) return *matched;
    GlobalData* global = GlobalData::Instance();
    return global ? global->iOS : DeviceInfo::DeviceType::IPHONE;
}
