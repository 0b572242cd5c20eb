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
    r.Register<RectTransform>("RectTransform");
    r.Register<Canvas>("Canvas");
    r.Register<CanvasScaler>("CanvasScaler");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<UiRoot>("UiRoot");
    r.Register<Graphic>("Graphic");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Mask>("Mask");
    r.Register<Selectable>("Selectable");
    r.Register<Button>("Button");
    r.Register<Toggle>("Toggle");
    r.Register<Slider>("Slider");
    r.Register<InputField>("InputField");
    r.Register<ScrollRect>("ScrollRect");
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<GridLayoutGroup>("GridLayoutGroup");
}

}  // namespace engine
