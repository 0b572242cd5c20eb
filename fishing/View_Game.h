#pragma once
// The in-trip screen. Its widgets (reel, tension, bars, HUD) grow here with the fight; for now
// it shows the ground's name and keeps its open data.
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "data/Config.h"
#include "ui/view/View.h"

namespace engine {
class Text;
}

struct ViewGameData {
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
    std::function<void()> openVideoShop;
};

class View_Game : public engine::WithFields<View_Game, wrn::Assets::Scripts::View::View> {
public:
    engine::Ref<engine::Text> text_Ground;
    ViewGameData data;  // of the current open

    static void Declare(engine::FieldsOf<View_Game>& f);

protected:
    void OnOpen() override;
};
