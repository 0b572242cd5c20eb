#pragma once
// Device classes the screens are laid out for.
struct DeviceInfo {
    enum class DeviceType { IPHONE = 0, IPHONEX = 1, IPAD = 2 };
};

// The usable screen area as edge coordinates in pixels: left/right from the left edge,
// top/bottom from the top edge.
struct 屏幕安全区数据 {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};
