/*
 * Extends the base adapter's configuration with a rectangle's position and scale, and overrides
 * the two hooks that offer the entries and receive the chosen one.
 */
#pragma once
// Places its own rectangle: local position and scale of the chosen configuration.
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "ui/fit/AspectRatioAdapter.h"

class RectLayoutAdapter : public engine::WithFields<RectLayoutAdapter, AspectRatioAdapter> {
public:
    struct Config : AspectRatioAdapter::Config {
        engine::Vector2 localPos{0, 0};
        engine::Vector2 localScale{1, 1};
    };

    RectLayoutAdapter() { SetTypeName("RectLayoutAdapter"); }

    static void Declare(engine::FieldsOf<RectLayoutAdapter>& f);

    // Configs hands out pointers to these entries, so do not resize the vector while they are in
    // use.
    std::vector<Config> configs;

protected:
    std::vector<const AspectRatioAdapter::Config*> Configs() const override;
    void OnConfigUsed(const AspectRatioAdapter::Config& config) override;
};
