#pragma once
// One behaviour icon of the fish status panel: the images among its children shown one after
// another, `intervalTime` seconds each, wrapping to the first after the last.
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

class FishState : public engine::WithFields<FishState, engine::Behaviour> {
public:
    FishState() { SetTypeName("FishState"); }

    // Every image of the icon takes the same sprite (the panel's rarity picture).
    void 设置Sprite(const std::string& sprite);
    int Index() const { return index; }
    void SetIndex(int value);  // past the last picture (or negative) becomes 0

    float intervalTime = 0.1f;  // seconds per picture, from the template
    std::vector<engine::Ref<engine::Image>> clips;  // collected on enable
    float time = 0;  // countdown to the next picture; negative stops the cycle
    int index = 0;

    static void Declare(engine::FieldsOf<FishState>& f);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(int picture);
};
