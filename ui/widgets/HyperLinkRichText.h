#pragma once
// Makes the <link="id">..</link> spans of a rich-text label clickable. A click on a link logs
// its visible text and then, as the link's id says: an https address opens in the system
// browser; an id listed in popupKeys goes to the handler set with SetAction (the login screen opens
// the popup of that key). Any other id is ignored with a log line: link ids come from texts,
// and an id must never reach the browser or the view manager unchecked.
//
// The engine draws no text, so a label is taken as one line of equally wide characters
// across its rectangle (tags take no room) to find the link under the click.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"

class HyperLinkRichText : public engine::WithFields<HyperLinkRichText, engine::Behaviour>, public engine::IPointerClickHandler {
public:
    HyperLinkRichText() { SetTypeName("HyperLinkRichText"); }

    // The handler of popup links, until the connection is dropped or its owner dies. A new
    // handler replaces the last.
    [[nodiscard]] engine::Connection SetAction(const engine::Owner& owner, std::function<void(const std::string&)> action) {
        return action_.Connect(owner, std::move(action));
    }
    std::vector<std::string> popupKeys;  // the popups a link may open through the action

    engine::Text* text() const { return text_.Get(*this); }
    // The link under a point of the label's own space (pivot at the origin).
    std::optional<engine::TextLink> LinkAt(engine::Vector2 localPoint) const;

    void OnPointerClick(engine::PointerEventData& data) override;

    static void Declare(engine::FieldsOf<HyperLinkRichText>& f);

private:
    void Follow(const engine::TextLink& link);

    engine::UiRef<engine::Text> text_;
    engine::OwnedCallback<void(const std::string&)> action_;
};
