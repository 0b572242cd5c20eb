#pragma once
// Open data of the tackle upgrade panel `View_Inten`: how the panel leaves and how it opens
// the coin shop. Passed by value as the open's view data.
#include <functional>

#include "data/Config.h"

struct ViewIntenData {
    std::function<void()> back;                                     // leave the panel
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;  // the coin shop on that tab
};
