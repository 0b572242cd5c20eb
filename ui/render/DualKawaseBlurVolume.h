#pragma once
// The post-processing volume component that switches and tunes the dual Kawase blur, so scenes
// and cameras blend it like any other effect.
#include <vector>

#include "engine/render/Volume.h"

class DualKawaseBlurVolume : public engine::VolumeComponentOf<DualKawaseBlurVolume> {
public:
    bool IsActive() const override { return bRenderDualKawaseBlur.value; }
    bool IsTileCompatible() const override { return false; }
    std::vector<engine::NamedParameter> Parameters() override {
        return {{"bRenderDualKawaseBlur", &bRenderDualKawaseBlur}, {"blurPasses", &blurPasses}, {"blurRadius", &blurRadius}};
    }

    engine::BoolParameter bRenderDualKawaseBlur{false};
    engine::IntParameter blurPasses{1, 1, 6};
    engine::FloatParameter blurRadius{1.5f, 1.0f, 10.0f};
};
