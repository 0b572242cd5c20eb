#pragma once
// The tackle sets sold for diamonds, a data asset: each set's cover, texts, contents, price
// and product id. Shipped as JSON ({"Gifts": [{"Cover_BG": ..., "Items": [...]}, ...]}).
#include <cstdint>
#include <string>
#include <vector>

enum class SuitItemType : int32_t {
    None = 0,
    Coin = 1,
    Hook = 2,  // energy
    CoinProp = 3,
    ExpProp = 4,
    TimeProp = 5,
    Rod = 6,
    Reel = 7,
    Lure = 8,
    Line = 9,
    浮漂 = 10,
};
bool IsMember(SuitItemType value);

struct SuitItem {
    SuitItemType Type = SuitItemType::None;
    std::string Icon;  // sprite name
    std::string Name;
    int32_t Count = 0;
    std::string DamaDes;  // damage description
    int32_t Id = 0;       // item id: a tackle id for tackle
    int32_t Quality = 1;  // 1 to 5

    template <class V>
    void VisitFields(V& v) {
        v("Type", Type), v("Icon", Icon), v("Name", Name), v("Count", Count), v("DamaDes", DamaDes), v("Id", Id);
        v("Quality", Quality);
    }
};

// One tackle set.
struct SuitSingle_SO {
    std::string Cover_BG;  // sprite name
    std::string Cover_Title;
    std::string Cover_SubTitle;
    std::string Panel_Dialog;
    std::vector<SuitItem> Items;
    int32_t Diamond = 0;  // price
    std::string Suit_ProductID;
};

class SuitConfig_SO {
public:
    // The asset from its JSON text; a DataLoadError names the set or item that cannot be read.
    static SuitConfig_SO Parse(const std::string& text, const std::string& name);

    std::vector<SuitSingle_SO> Gifts;
};
