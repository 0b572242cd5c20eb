/*
 * Sorts devices into layout classes in two independent ways, by looking for a known model number
 * in a text and by the height-to-width ratio of the canvas or screen. It also keeps the run's safe
 * area in the run's services, where it can be read without the component that measured it.
 */
#include "framework/DeviceInfo.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"
#include "framework/singleton/RunServices.h"

using namespace engine;

const std::vector<DeviceInfo>& DeviceInfo::ios_device_info() {
    using T = DeviceType;
    // A family may appear twice when its numbers belong to different classes: "iPhone10,3" fails
    // the first iPhone10 entry and matches the second, IPHONEX.
    static const std::vector<DeviceInfo> table = {
        {"iPhone3", T::IPHONE, {1, 2, 3}},
        {"iPhone4", T::IPHONE, {1, 2, 3}},
        {"iPhone5", T::IPHONE, {1, 2, 3, 4}},
        {"iPhone6", T::IPHONE, {1, 2}},
        {"iPhone7", T::IPHONE, {1, 2}},
        {"iPhone8", T::IPHONE, {1, 2, 4}},
        {"iPhone9", T::IPHONE, {1, 2, 3, 4}},
        {"iPhone10", T::IPHONE, {1, 2, 4, 5}},
        {"iPhone10", T::IPHONEX, {3, 6}},
        {"iPhone11", T::IPHONEX, {2, 4, 6, 8}},
        {"iPhone12", T::IPHONEX, {1, 3, 5}},
        {"iPhone12", T::IPHONE, {8}},
        {"iPhone13", T::IPHONEX, {1, 2, 3, 4}},
        {"iPad1", T::IPAD, {1, 2}},
        {"iPad2", T::IPAD, {1, 2, 3, 4, 5, 6, 7}},
        {"iPad3", T::IPAD, {1, 2, 3, 4, 5, 6}},
        {"iPad4", T::IPAD, {1, 2, 4, 5, 6, 7, 8, 9}},
        {"iPad5", T::IPAD, {1, 2, 3, 4}},
        {"iPad6", T::IPAD, {3, 4, 7, 8, 11, 12}},
        {"iPad7", T::IPAD, {1, 2, 3, 4, 5, 11, 12}},
        {"iPad8", T::IPAD, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"iPad11", T::IPAD, {1, 2, 3, 4, 6, 7}},
        {"iPad13", T::IPAD, {1, 2}},
    };
    return table;
}

std::optional<DeviceInfo::DeviceType> DeviceInfo::MatchModel(std::string_view model) {
    // The comma in the search text keeps families apart: "iPad11,3" does not contain "iPad1,", so
    // the iPad1 entry cannot claim it.
    for (const DeviceInfo& entry : ios_device_info())
        for (int v : entry.verson)
            if (model.find(entry.name + "," + std::to_string(v)) != std::string_view::npos) return entry.IOSType;
    return std::nullopt;
}

DeviceInfo::DeviceType DeviceInfo::FromScreenShape(float width, float height) {
    // A canvas rectangle is the screen divided by the scaler's factor, so the ratio of an
    // exactly 1.5 or 2.15 screen may come back an ulp off: the bounds allow for that.
    constexpr double kSlack = 1e-5;
    // Written as negated comparisons so that NaN is caught too; zero must not reach the division
    // below.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return DeviceType::IPHONE;
    // For example 1536 x 2048 gives 1.33, a tablet; 750 x 1334 gives 1.78, an ordinary phone; 1125
    // x 2436 gives 2.17, a notched phone.
    double r = static_cast<double>(height) / static_cast<double>(width);
    if (r < 1.5 - kSlack) return DeviceType::IPAD;
    if (r > 2.15 + kSlack) return DeviceType::IPHONEX;
    return DeviceType::IPHONE;
}

DeviceInfo::DeviceType DeviceInfo::AppleDevice() {
    Vector2 size = UiScreen::Size();
    GameObject* canvas = GameObject::FindByName("Canvas");
    CanvasScaler* scaler = canvas ? canvas->GetComponent<CanvasScaler>() : nullptr;
    // Each lookup depends on the one before, so a failure at any step leaves `rect` null and
    // `size` at the screen's own size.
    RectTransform* rect = scaler ? scaler->GetComponent<RectTransform>() : nullptr;
    if (rect)
        size = rect->Size();
    else
        Log::Warning("AppleDevice: no \"Canvas\" with a canvas scaler; the screen's own shape decides");
    DeviceType type = FromScreenShape(size.x, size.y);
    switch (type) {
        case DeviceType::IPAD: Log::Info("当前设备：Ipad"); break;
        case DeviceType::IPHONEX: Log::Info("当前设备：Iphonex"); break;
        case DeviceType::IPHONE: Log::Info("当前设备：Iphone8"); break;
    }
    return type;
}

namespace {
struct SafeAreaOfRun {
    屏幕安全区数据 area;
};
}  // namespace

屏幕安全区数据 CurrentSafeArea() {
    const SafeAreaOfRun* run = Common::Singleton::FindInRun<SafeAreaOfRun>();
    return run ? run->area : 屏幕安全区数据{};
}

void SetCurrentSafeArea(const 屏幕安全区数据& area) {
    // Outside a running engine there are no services to hold the value, and it is dropped.
    if (Common::Singleton::RunServices()) Common::Singleton::InRun<SafeAreaOfRun>().area = area;
}
