#pragma once
// Insets a screen rectangle from its parent's edges by the chosen configuration.
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"
#include "ui/fit/AspectRatioAdapter.h"

class LongScreenAdapter : public AspectRatioAdapter {
public:
    struct Config : AspectRatioAdapter::Config {
        float left = 0;
        float right = 0;
        float up = 0;
        float down = 0;
    };

    LongScreenAdapter() { SetTypeName("LongScreenAdapter"); }

    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

    std::vector<Config> configs;
    engine::UiRef<engine::RectTransform> screenRect;

protected:
    std::vector<const AspectRatioAdapter::Config*> Configs() const override;
    void OnConfigUsed(const AspectRatioAdapter::Config& config) override;
};
