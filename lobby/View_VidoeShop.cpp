#include "lobby/View_VidoeShop.h"

#include "engine/assets/Fields.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;

const FieldList& View_VidoeShop::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<View_VidoeShop> f(View::DeclaredFields());
        f.Field("btn_Close", &View_VidoeShop::btn_Close);
        return f;
    }();
    return table;
}

const FieldTable* View_VidoeShop::Fields() const { return &DeclaredFields(); }

void View_VidoeShop::OnInit() {
    if (MyBtn* b = btn_Close.Get()) closeClicked_ = b->onClick().AddListener(*this, [this] { Close(); });
}

void View_VidoeShop::OnOpen() {
    const auto* opened = std::any_cast<ViewDataVideoShop>(&viewData);
    data = opened ? *opened : ViewDataVideoShop{};
}
