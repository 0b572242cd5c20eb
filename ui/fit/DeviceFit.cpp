/*
 * Resolves the device class in order: ordinary phone without a current engine, then a model match,
 * then the value RunFlags holds.
 */
#include "ui/fit/DeviceFit.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/RunFlags.h"

DeviceInfo::DeviceType FitDeviceClass() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return DeviceInfo::DeviceType::IPHONE;
    if (auto matched = DeviceInfo::MatchModel(e->GetDevice().DeviceModel())) return *matched;
    return RunFlags::Instance().iOS;
}
