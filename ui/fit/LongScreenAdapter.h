/*
 * Adds four edge insets to each ratio-bound configuration. The base class makes the choice through
 * the two overrides, and the result lands on screenRect.
 */
#pragma once
// Insets a screen rectangle from its parent's edges by the chosen configuration.
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"
#include "ui/fit/AspectRatioAdapter.h"

class LongScreenAdapter : public engine::WithFields<LongScreenAdapter, AspectRatioAdapter> {
public:
    struct Config : AspectRatioAdapter::Config {
        // Distances inward from the parent's edges; a negative one pushes that edge outward.
        float left = 0;
        float right = 0;
        float up = 0;
        float down = 0;
    };

    LongScreenAdapter() { SetTypeName("LongScreenAdapter"); }

    static void Declare(engine::FieldsOf<LongScreenAdapter>& f);

    // Order matters: the first usable entry is the default on narrow screens and the earlier one
    // wins ties.
    std::vector<Config> configs;
    engine::UiRef<engine::RectTransform> screenRect;

protected:
    std::vector<const AspectRatioAdapter::Config*> Configs() const override;
    void OnConfigUsed(const AspectRatioAdapter::Config& config) override;
};
