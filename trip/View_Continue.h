#pragma once
// The continue popup of the newcomer guide: the trip holds time while the line is overloaded,
// and the popup shows how to go on. The fishing state opens it and picks which hint shows; the
// reel control closes it once the fight is resumed. Opening and closing do nothing of its own.
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"

namespace engine {
class GameObject;
}

class View_Continue : public engine::WithFields<View_Continue, wrn::Assets::Scripts::View::View> {
public:
    View_Continue() { SetTypeName("View_Continue"); }

    int GetOrder() override { return 4; }

    engine::Ref<engine::GameObject> guide;     // the hint of the plain guide
    engine::Ref<engine::GameObject> guideNew;  // the tension hint; its second child holds the text
    std::function<void()> BackAction;

    static void Declare(engine::FieldsOf<View_Continue>& f);
};
