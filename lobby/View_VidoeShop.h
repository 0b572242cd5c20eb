#pragma once
// The video-reward shop, opened over everything with the key "View_VideoShop". Its offers
// grow here with the lobby; for now it keeps its open data and closes.
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "data/Config.h"
#include "ui/view/View.h"

class MyBtn;

struct ViewDataVideoShop {
    std::function<void(ShopConfig::Product_Type_All)> openShop;  // opens the coin shop on a tab
};

class View_VidoeShop : public engine::WithFields<View_VidoeShop, wrn::Assets::Scripts::View::View> {
public:
    engine::Ref<MyBtn> btn_Close;
    ViewDataVideoShop data;  // of the current open

    static void Declare(engine::FieldsOf<View_VidoeShop>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    engine::Connection closeClicked_;
};
