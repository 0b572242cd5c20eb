#pragma once
// Device classes the screens are laid out for, the table of Apple model numbers the fit
// adapters match against the system's model text, and the class a screen's shape gives.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DeviceInfo {
    enum class DeviceType { IPHONE = 0, IPHONEX = 1, IPAD = 2 };

    DeviceInfo(std::string name, DeviceType IOSType, std::vector<int> verson)
        : name(std::move(name)), IOSType(IOSType), verson(std::move(verson)) {}

    // The model families in match order: the first entry that matches wins.
    static const std::vector<DeviceInfo>& ios_device_info();

    // The class of the first entry whose name, a comma and one of its numbers occur in the
    // model text ("iPhone10,3"); a containment test, so an entry's 1 also matches 12.
    static std::optional<DeviceType> MatchModel(std::string_view model);

    // The class of a screen (or canvas) of this size: taller than 2.15 is a notched phone,
    // wider than 1.5 a tablet, both bounds themselves an ordinary phone.
    static DeviceType FromScreenShape(float width, float height);
    // The class of the running screen, read from the "Canvas" object's scaled rectangle (the
    // screen itself when there is none), with its log line.
    static DeviceType AppleDevice();

    std::string name;         // model family, "iPhone10"
    DeviceType IOSType;
    std::vector<int> verson;  // the model numbers after the comma that belong to this class
};

// The usable screen area as edge coordinates in pixels: left/right from the left edge,
// top/bottom from the top edge.
struct 屏幕安全区数据 {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// The running screen's safe area as start-up measured it, for the screens below the global
// service that measures it. All 0 before it is measured and outside a running engine.
屏幕安全区数据 CurrentSafeArea();
void SetCurrentSafeArea(const 屏幕安全区数据& area);
