#include "lobby/Bag_Product_Type.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// Text ids; the kinds follow 鱼竿 in their order.
constexpr int32_t k全部Text = 45159, k鱼竿Text = 45160;
const Color k选中色{0.4745098f, 0.2901961f, 0, 1};

}  // namespace

void Bag_Product_Type::Declare(FieldsOf<Bag_Product_Type>& f) {
    f.Field("toggle_Select", &Bag_Product_Type::toggle_Select);
    f.Field("text_Name_Select", &Bag_Product_Type::text_Name_Select);
}

void Bag_Product_Type::Set背包类型(int32_t value) {
    type = value;
    const int32_t id = value < 0 ? k全部Text : k鱼竿Text + value;
    if (Text* t = text_Name_Select.Get(*this)) t->SetText(LocalizationManager::Instance().GetStrByIdNew(id));
}

void Bag_Product_Type::SetOnSelect(const Owner& owner, std::function<void(int32_t)> action_Select) {
    actionLink_ = Connection();
    action_Select_.Reset();
    if (action_Select) actionLink_ = action_Select_.Connect(owner, std::move(action_Select));
    if (!toggled_.Connected())
        if (Toggle* t = toggle_Select.Get(*this)) toggled_ = t->OnValueChanged().AddListener(*this, [this](bool on) { OnSelect(on); });
    Colour(false);
}

void Bag_Product_Type::Select() {
    isSelect = false;
    if (Toggle* t = toggle_Select.Get(*this)) t->SetIsOn(true);  // its listener may select already
    Colour(true);
    if (!isSelect) Run();
}

void Bag_Product_Type::OnSelect(bool on) {
    if (isSelect && !on) {
        // Only a tap on the selected tab switches it off (the bag switches the others off
        // without a notice): like a tab group, it stays on.
        if (Toggle* t = toggle_Select.Get(*this)) t->SetIsOnWithoutNotify(true);
        on = true;
    } else if (on && !isSelect) {
        Run();
    }
    Colour(on);
}

void Bag_Product_Type::Deselect() {
    isSelect = false;
    if (Toggle* t = toggle_Select.Get(*this)) t->SetIsOnWithoutNotify(false);
    Colour(false);
}

void Bag_Product_Type::Run() {
    isSelect = true;
    action_Select_.Call(type);
}

void Bag_Product_Type::Colour(bool selected) {
    if (Text* t = text_Name_Select.Get(*this)) t->SetColor(selected ? k选中色 : Color::white());
}
