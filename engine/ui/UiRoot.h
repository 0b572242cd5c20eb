#pragma once
// The root canvas object under which the game's views live, and a readable dump of a UI tree
// for tests and the headless driver.
//
// Dump format, one line per object, two spaces of indent per level:
//   View_Sample [active]
//     text_Title Text="Hello"
//     button_Ok Image sprite=btn_ok Button interactable=true
//     slider Slider value=0.50
//     panel_Hidden [inactive]
// The first line says whether the dumped object is active; below it inactive objects show
// "[inactive]" and their children are left out (unless includeInactive). Components add the
// fields their field tables show, in component order (a disabled behaviour's type reads
// "Text(off)"); components that show nothing are left out.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;

struct DumpOptions {
    bool includeInactive = false;  // also list what is under inactive objects
};

std::string DumpTree(const GameObject& root, const DumpOptions& options = {});

class UiRoot : public Component {
public:
    UiRoot() { SetTypeName("UiRoot"); }

    // A new root canvas object (rectangle, overlay canvas, scaler for the reference resolution).
    static UiRoot& Create(std::string name = "UIRoot", Vector2 referenceResolution = {1080.f, 1920.f},
                          float matchWidthOrHeight = 0.f);
    // The first UI root in the loaded scenes, active ones first; nullptr when there is none.
    static UiRoot* Current();

    // An object by a path below the root: "View_Login/loginBtn". When the path does not start
    // at a direct child, its first name is looked up anywhere below the root (views sit under
    // layer roots the caller need not name), active objects first.
    GameObject* Find(std::string_view path) const;
    static GameObject* FindBelow(const GameObject& root, std::string_view path);

    std::string Dump(const DumpOptions& options = {}) const { return DumpTree(gameObject(), options); }

    // Template and copy
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UiRoot>(); }
};

}  // namespace engine
