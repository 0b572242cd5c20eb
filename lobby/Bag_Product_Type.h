#pragma once
// One tab of the bag: all kinds (-1) or one tackle kind. Selecting it runs the bag's action
// once, however the toggle reports it; a selected tab's label is brown, the others white.
#include <cstdint>
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

class Bag_Product_Type : public engine::WithFields<Bag_Product_Type, AEntity<Bag_Product_Type>> {
public:
    static constexpr int32_t k全部 = -1;

    Bag_Product_Type() { SetTypeName("Bag_Product_Type"); }

    void Init() override {}
    Bag_Product_Type* GetObject() override { return this; }

    // The tab's kind and its label: "全部" for -1, else the kind's name.
    int32_t 背包类型() const { return type; }
    void Set背包类型(int32_t value);
    // `action_Select` runs with the tab's kind on selection while `owner` lives.
    void SetOnSelect(const engine::Owner& owner, std::function<void(int32_t)> action_Select);
    void Select();
    // The toggle's listener; a tap on the selected tab leaves it selected.
    void OnSelect(bool on);
    // Switched off by the bag when another tab is selected; runs nothing.
    void Deselect();

    engine::UiRef<engine::Toggle> toggle_Select;  // in the tab's own tree: a copy finds its own
    engine::UiRef<engine::Text> text_Name_Select;
    int32_t type = k全部;
    bool isSelect = false;

    static void Declare(engine::FieldsOf<Bag_Product_Type>& f);

private:
    void Colour(bool selected);
    void Run();

    engine::OwnedCallback<void(int32_t)> action_Select_;
    engine::Connection actionLink_;  // keeps action_Select_ connected for its owner
    engine::Connection toggled_;     // the toggle's listener
};
