#pragma once
// The widgets of the coin shop's set offer, on the offer's own object: the details and buy
// buttons, the paying currency's mark, the set's picture, name and price, and per tackle kind a
// frame and a picture (indexed by the kind's number, 鱼竿 0 … 鱼饵 5).
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class 装备套装Item_Ui : public engine::WithFields<装备套装Item_Ui, engine::Behaviour> {
public:
    装备套装Item_Ui() { SetTypeName("装备套装Item_Ui"); }

    engine::Ref<engine::Button> 查看btn;
    engine::Ref<engine::Button> 购买btn;
    engine::Ref<engine::GameObject> 金币icon;
    engine::Ref<engine::GameObject> 钻石icon;
    engine::Ref<engine::Image> icon;  // the whole set
    engine::Ref<engine::Text> 套装名txt;
    engine::Ref<engine::Text> 价格txt;
    std::vector<engine::UiRef<engine::Image>> 渔具底imgs;
    std::vector<engine::UiRef<engine::Image>> 渔具imgs;

    static void Declare(engine::FieldsOf<装备套装Item_Ui>& f);
};
