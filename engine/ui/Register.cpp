/*
 * Lists the UI component types with the component registry, one Add call per type and no other
 * work. Shared bases such as Graphic and Selectable are listed as types of their own, next to the
 * widgets that build on them.
 */
#include "engine/ui/Register.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiComponents(ComponentRegistry& r) {
    // Only the types named in this list are added by this function, so a new UI component needs
    // its own Add call, together with its include above.
    r.Add<RectTransform>();
    r.Add<Canvas>();
    r.Add<CanvasScaler>();
    r.Add<CanvasGroup>();
    r.Add<UiRoot>();
    r.Add<Graphic>();
    r.Add<Image>();
    r.Add<RawImage>();
    r.Add<Text>();
    r.Add<Mask>();
    r.Add<Selectable>();
    r.Add<Button>();
    r.Add<Toggle>();
    r.Add<Slider>();
    r.Add<InputField>();
    r.Add<ScrollRect>();
    r.Add<HorizontalLayoutGroup>();
    r.Add<VerticalLayoutGroup>();
    r.Add<GridLayoutGroup>();
}

}  // namespace engine
