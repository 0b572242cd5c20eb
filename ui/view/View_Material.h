#pragma once
// The material details panel. The bag screen that owns it fills its content by child path and
// binds its buttons; the panel has no behaviour of its own.
#include <string>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/math/Color.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class View_Material : public engine::WithFields<View_Material, wrn::Assets::Scripts::View::View> {
public:
    engine::Ref<engine::Button> sureBtn, closeBtn;
    // The bag's cell of the shown material; the bag screen takes its `BagMaterial_Info` from it.
    engine::Ref<engine::GameObject> bag_Product_Item;
    engine::Ref<engine::Text> name_Text, dur_Text, Text_Des, oriLevelText;
    engine::Ref<engine::GameObject> durObj, propObj, Text_None, totalBg;

    // Content, by child path below the panel's root
    void SetText(std::string_view path, const std::string& word);
    void SetTextColor(std::string_view path, engine::Color color);
    void SetImage(std::string_view path, const std::string& sprite);

    int GetOrder() override { return 4; }

    // Template fields
    static void Declare(engine::FieldsOf<View_Material>& f);
};
