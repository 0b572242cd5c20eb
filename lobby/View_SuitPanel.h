#pragma once
// One tackle suit offered for diamonds, opened by kKey: its title, dialogue, a card per item
// and the buy button with the price. The suit is a data asset (SuitSingle_SO) named in the
// template and read before the first opening. Buying takes the diamonds and credits every item
// in the same step (coins, energy, the three props, tackle by its id), shows the suit sold out
// and closes the panel. A suit whose tackle is all owned already opens sold out.
//
// The template names the suit's asset, or holds the suit itself. A suit that cannot be read
// opens empty with its buy button off (one error line).
#include <cstdint>
#include <optional>
#include <string>

#include "data/SuitConfig_SO.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

class View_SuitPanel : public engine::WithFields<View_SuitPanel, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_SuitPanel";
    static constexpr const char* kBuyLabel = "BG/BtnBuy/Text";  // rich text below the panel's root

    View_SuitPanel() { SetTypeName("View_SuitPanel"); }

    // Title and one card per item, cloned from the template card.
    void InitAllItem();
    void OnBtnBuyClick();
    int32_t GetItemCountInSuit(SuitItemType type) const;
    // The suit read from the asset; nullptr until it was read, or when it could not be.
    const SuitSingle_SO* Suit() const { return suit_ ? &*suit_ : nullptr; }
    // Reads a suit asset's text; nullopt (with an error line naming `name`) when it is no suit.
    static std::optional<SuitSingle_SO> ParseSuit(const std::string& text, const std::string& name);

    int GetOrder() override { return 3; }

    // Template fields, in the design's order.
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> text_Dialog;
    engine::Ref<engine::GameObject> trans_Content;  // the cards' parent; its first child is the card template
    engine::Ref<engine::GameObject> go_Template;
    engine::Ref<engine::Button> btn_Buy;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::GameObject> go_SoldOut;
    std::string suitSingle_SO;  // address of the suit asset; empty when the template holds the suit

    static void Declare(engine::FieldsOf<View_SuitPanel>& f);

protected:
    engine::Task<> OnPreOpen() override;
    void OnOpen() override;
    void OnClose() override {}

private:
    void Credit(const SuitItem& item);
    void ShowSoldOut();
    bool TackleAllOwned() const;

    std::optional<SuitSingle_SO> suit_;
    std::optional<std::string> readFrom_;  // the address suit_ was read from; "" for a suit in the template
    engine::Connection closeClicked_, buyClicked_;
};
