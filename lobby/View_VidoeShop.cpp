#include "lobby/View_VidoeShop.h"

#include "engine/assets/Fields.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;

void View_VidoeShop::Declare(FieldsOf<View_VidoeShop>& f) {
    f.Field("btn_Close", &View_VidoeShop::btn_Close);
}

void View_VidoeShop::OnInit() {
    if (MyBtn* b = btn_Close.Get()) closeClicked_ = b->onClick().AddListener(*this, [this] { Close(); });
}

void View_VidoeShop::OnOpen() {
    // Needs its record; without one (reported) the shop opens and can only close.
    const ViewDataVideoShop* opened = OpenData<ViewDataVideoShop>();
    data = opened ? *opened : ViewDataVideoShop{};
}
