#pragma once
// The words a tackle row's enumerations are spelled with in sprite addresses and messages
// ("3级钻石_渔轮", "渔具底板-紫", "东亚的水族馆…"): shared by the bag, the shops and the trip's
// screens, so they live below all of them. GlobalData forwards its colour word here.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/TableTypes.h"

namespace TackleNames {

// "鱼竿" … "鱼饵"; empty for a value outside the enumeration.
std::string_view 类别名(渔具类别 kind);
// "金币" or "钻石"; empty for any other value.
std::string_view 货币名(货币类型 currency);
// "东亚" … "南美"; empty for a value outside the enumeration.
std::string_view 区域名(渔场地图区域 area);

// The colour word of a tackle frame for set level `lv` and its currency: 2 "绿", 3 "蓝", 4 "蓝"
// or "紫", 5 "紫", 6 "紫" or "橙", 7 "橙", 8 "橙" or "红", 9 and 10 "红", 11 "红" or "金", 12
// "金" (coins or diamonds where two are given); "灰" for any other level, and for the split
// levels with another currency.
std::string 根据等级获取颜色(int32_t lv, 货币类型 t);

// The frame sprite "渔具底板-" + colour word, and the picture "{0}级{1}_{2}" (level, currency,
// kind; a kind outside the enumeration is written as its number, which no sprite has).
std::string 底板Sprite(int32_t lv, 货币类型 t);
std::string 图片Sprite(int32_t lv, 货币类型 t, 渔具类别 kind);

}  // namespace TackleNames
