#pragma once
// Setters of the panels that their owning screens fill by child path below the panel's root
// ("text_Full", "beforeTrans/beforeIcon"). A path the template lacks, or a child without the
// part asked for, logs one warning naming the panel and the path and changes nothing: a
// panel's content is filled by the shop screens, and a wrong path there must not stop them.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Connection.h"
#include "engine/math/Color.h"

namespace engine {
class Behaviour;
class Button;
class Component;
}  // namespace engine

namespace PanelChildren {

void SetText(const engine::Component& panel, std::string_view path, const std::string& word);
void SetTextColor(const engine::Component& panel, std::string_view path, engine::Color color);
void SetImage(const engine::Component& panel, std::string_view path, const std::string& sprite);

// Drops every click handler of the button at `path` and adds one that runs `action` (when
// set) and logs "button.name:" and the button's name. The handler belongs to `panel` and
// lasts while the returned connection is kept; empty when the button is not found.
[[nodiscard]] engine::Connection SetButtonAction(const engine::Behaviour& panel, std::string_view path,
                                                 std::function<void()> action);
// The same on a button already found.
[[nodiscard]] engine::Connection ReplaceClick(const engine::Behaviour& panel, engine::Button& button,
                                              std::function<void()> action);

}  // namespace PanelChildren
