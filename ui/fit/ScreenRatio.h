#pragma once
// A screen ratio data asset, width to height ("ScreenRatio_9x16": {"aspectWidth": 9,
// "aspectHeight": 16}), that tags the configurations of the aspect-ratio adapters.
#include <memory>
#include <string>

struct ScreenRatio {
    std::string name;  // the asset's address
    int aspectWidth = 1;
    int aspectHeight = 1;

    float AspectRatio() const { return static_cast<float>(aspectWidth) / static_cast<float>(aspectHeight); }

    // The asset by address; nullptr with a warning when it is missing, unreadable or not two
    // positive whole numbers.
    static std::shared_ptr<const ScreenRatio> Load(const std::string& address);
};
