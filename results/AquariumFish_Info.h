#pragma once
// A cell of the aquarium screen's slot list that shows one kept fish: its name, weight, icon,
// grade stamp and rare or king mark. Pooled: valid only until the list is rebuilt. The school
// hands it the fish's swimming model (I水族馆鱼Cell).
#include <cstdint>
#include <functional>
#include <string>

#include "data/UserData.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "results/SchoolController.h"
#include "ui/view/AquariumFish.h"

class AquariumFish_Info : public engine::WithFields<AquariumFish_Info, AquariumFish<AquariumFish_Info>>,
                          public I水族馆鱼Cell {
public:
    AquariumFish_Info() { SetTypeName("AquariumFish_Info"); }

    void Init() override;
    void OnDestroyed() override;

    // Fills the cell with the kept fish of slot `id`; a press calls `callback(id)` while `host` lives.
    void 设置信息(const engine::Owner& host, int32_t id, UserData::AquariumFish info,
                  std::function<void(int32_t)> callback);
    void 选择();

    // "{grams / 1000:F1} kg"; a weight that is not finite shows as 0.
    static std::string 重量Str(float grams);

    // Parts of the cell: a pooled copy finds them in its own tree.
    engine::UiRef<engine::Button> 选择btn;
    engine::UiRef<engine::Image> 评级img;  // grade stamp
    engine::UiRef<engine::Text> 鱼名txt;
    engine::UiRef<engine::Text> 鱼重txt;
    engine::UiRef<engine::Image> 鱼图标img;
    engine::UiRef<engine::RectTransform> 稀有iconObj;
    engine::UiRef<engine::RectTransform> 鱼王iconObj;
    int32_t ItemId = -1;           // the slot index (`Id` is the engine object's id)
    UserData::AquariumFish 鱼信息;  // the kept fish itself, not a copy

    static void Declare(engine::FieldsOf<AquariumFish_Info>& f);

private:
    engine::Task<> LoadSprites(std::string stamp, std::string icon, uint64_t filling);
    engine::Task<> LandSprite(engine::UiRef<engine::Image> image, std::string address, uint64_t filling);

    engine::OwnedCallback<void(int32_t)> 当item点击时执行;
    engine::Connection callbackLink_, clicked_;
    uint64_t filling_ = 0;  // a picture of an earlier filling never lands
};
