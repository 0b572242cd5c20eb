/*
 * Builds the list of tackle sets from JSON text, with JsonRowReader for the plain fields and List
 * for the two nested arrays. Sets and items keep the asset's order, and an entry that is not an
 * object throws, so the caller never gets a partly read list.
 */
#include "data/SuitConfig_SO.h"

#include "data/JsonRows.h"
#include "engine/base/Json.h"

using namespace engine;

bool IsMember(SuitItemType value) {
    auto v = static_cast<int32_t>(value);
    // Relies on the values running without gaps from 0 to 浮漂, so 10 passes and 11 fails; a type
    // added after 浮漂 must move this bound.
    return v >= 0 && v <= static_cast<int32_t>(SuitItemType::浮漂);
}

namespace {
// Absent and null both answer nullptr, which Parse treats as an empty list. The pointer refers
// into `object`, which must outlive its use.
const Json* List(const Json& object, const char* member, const std::string& where) {
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return nullptr;
    if (!it->is_array()) throw DataLoadError(where + ": '" + member + "' is not a list");
    return &*it;
}
}  // namespace

SuitConfig_SO SuitConfig_SO::Parse(const std::string& text, const std::string& name) {
    Json asset = ReadJson(text);
    if (asset.is_discarded() || !asset.is_object()) throw DataLoadError(name + ": not a JSON object");
    SuitConfig_SO config;
    const Json* gifts = List(asset, "Gifts", name);
    if (!gifts) return config;
    for (size_t i = 0; i < gifts->size(); ++i) {
        const Json& gift = (*gifts)[i];
        const std::string where = name + " Gifts " + std::to_string(i + 1);
        if (!gift.is_object()) throw DataLoadError(where + ": not a JSON object");
        SuitSingle_SO set;
        JsonRowReader reader(gift, where);
        reader("Cover_BG", set.Cover_BG);
        reader("Cover_Title", set.Cover_Title);
        reader("Cover_SubTitle", set.Cover_SubTitle);
        reader("Panel_Dialog", set.Panel_Dialog);
        reader("Diamond", set.Diamond);
        reader("Suit_ProductID", set.Suit_ProductID);
        if (const Json* items = List(gift, "Items", where)) {
            for (size_t k = 0; k < items->size(); ++k) {
                // Builds on the set's own label, so the second item of the first set is reported
                // under "Gifts 1 Items 2" after the asset's name.
                const std::string at = where + " Items " + std::to_string(k + 1);
                if (!(*items)[k].is_object()) throw DataLoadError(at + ": not a JSON object");
                SuitItem item;
                JsonRowReader itemReader((*items)[k], at);
                item.VisitFields(itemReader);
                set.Items.push_back(std::move(item));
            }
        }
        config.Gifts.push_back(std::move(set));
    }
    return config;
}
