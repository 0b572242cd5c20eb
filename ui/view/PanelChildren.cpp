/*
 * Each setter finds its child through PartAt, which does the warning, and acts on a non-null part,
 * so callers need no error handling of their own. SetButtonAction shares its click wiring with
 * ReplaceClick.
 */
#include "ui/view/PanelChildren.h"

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace PanelChildren {
namespace {

template <class T>
T* PartAt(const Component& panel, std::string_view path, const char* what) {
    GameObject* child = panel.gameObject().Find(path);
    T* part = child ? child->GetComponent<T>() : nullptr;
    // Two failures share this line: no child at `path`, or a child without a T. `child` still
    // tells them apart when the wording is chosen.
    if (!part)
        Log::Warning(Str(panel.gameObject().Name(), ": '", path, child ? "' has no " : "' is not in the panel; no ",
                         what, " set"));
    return part;
}

}  // namespace

void SetText(const Component& panel, std::string_view path, const std::string& word) {
    if (Text* t = PartAt<Text>(panel, path, "text")) t->SetText(word);
}

void SetTextColor(const Component& panel, std::string_view path, Color color) {
    if (Text* t = PartAt<Text>(panel, path, "text")) t->SetColor(color);
}

void SetImage(const Component& panel, std::string_view path, const std::string& sprite) {
    if (Image* i = PartAt<Image>(panel, path, "image")) i->SetSprite(sprite);
}

Connection SetButtonAction(const Behaviour& panel, std::string_view path, std::function<void()> action) {
    Button* button = PartAt<Button>(panel, path, "button");
    if (!button) return {};
    return ReplaceClick(panel, *button, std::move(action));
}

Connection ReplaceClick(const Behaviour& panel, Button& button, std::function<void()> action) {
    // Cleared first, so a panel filled twice runs the newest action once per press instead of
    // both.
    button.RemoveAllClickListeners();
    // Held as a Ref because the action may destroy the button, and its name is read only after the
    // action has run.
    Ref<GameObject> object(&button.gameObject());
    return button.OnClick().AddListener(panel, [action = std::move(action), object] {
        if (action) action();
        if (GameObject* g = object.Get()) Log::Info(Str("button.name:", g->Name()));
    });
}

}  // namespace PanelChildren
