/*
 * Turns tackle enumerations and set levels into the words that sprite names are made of. The three
 * name functions return views of string literals, which stay valid for the whole run, while the
 * colour and sprite functions build new strings. The frame sprite goes through the colour word,
 * and the picture sprite through the category and currency names.
 */
#include "data/TackleNames.h"

#include "engine/base/Str.h"

namespace TackleNames {

std::string_view 类别名(渔具类别 kind) {
    switch (kind) {
        case 渔具类别::鱼竿: return "鱼竿";
        case 渔具类别::鱼线: return "鱼线";
        case 渔具类别::渔轮: return "渔轮";
        case 渔具类别::浮漂: return "浮漂";
        case 渔具类别::鱼钩: return "鱼钩";
        case 渔具类别::鱼饵: return "鱼饵";
    }
    // Reached only by a number outside the enumeration. Without a default case in the switch,
    // compilers can warn when a new category has no word yet.
    return {};
}

std::string_view 货币名(货币类型 currency) {
    switch (currency) {
        case 货币类型::金币: return "金币";
        case 货币类型::钻石: return "钻石";
    }
    return {};
}

std::string_view 区域名(渔场地图区域 area) {
    switch (area) {
        case 渔场地图区域::东亚: return "东亚";
        case 渔场地图区域::东南亚: return "东南亚";
        case 渔场地图区域::太平洋: return "太平洋";
        case 渔场地图区域::非洲: return "非洲";
        case 渔场地图区域::地中海: return "地中海";
        case 渔场地图区域::北海: return "北海";
        case 渔场地图区域::北美: return "北美";
        case 渔场地图区域::加勒比: return "加勒比";
        case 渔场地图区域::南美: return "南美";
    }
    return {};
}

std::string 根据等级获取颜色(int32_t lv, 货币类型 t) {
    // Odd levels and the shared ones are the same for every currency; the levels between
    // show the diamond tier one step up, and nothing for another currency.
    switch (lv) {
        case 2: return "绿";
        case 3: return "蓝";
        case 5: return "紫";
        case 7: return "橙";
        case 9:
        case 10: return "红";
        case 12: return "金";
        default: break;
    }
    const char* coins = nullptr;
    const char* diamonds = nullptr;
    // Each case sets both words and the default returns, so neither pointer is null below. Level 6
    // gives "紫" for coins and "橙" for diamonds.
    switch (lv) {
        case 4: coins = "蓝", diamonds = "紫"; break;
        case 6: coins = "紫", diamonds = "橙"; break;
        case 8: coins = "橙", diamonds = "红"; break;
        case 11: coins = "红", diamonds = "金"; break;
        default: return "灰";
    }
    if (t == 货币类型::金币) return coins;
    if (t == 货币类型::钻石) return diamonds;
    return "灰";
}

std::string 底板Sprite(int32_t lv, 货币类型 t) { return "渔具底板-" + 根据等级获取颜色(lv, t); }

std::string 图片Sprite(int32_t lv, 货币类型 t, 渔具类别 kind) {
    std::string_view name = 类别名(kind);
    // A category cast from 9 with level 3 and diamonds gives "3级钻石_9".
    std::string kindText = name.empty() ? std::to_string(static_cast<int32_t>(kind)) : std::string(name);
    return engine::Str(lv, "级", 货币名(t), "_", kindText);
}

}  // namespace TackleNames
