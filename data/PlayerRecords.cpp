/*
 * Converts progress records to JSON and back, with ToJson and FromJson sharing the member names.
 * Reading goes through AsObject, which accepts an object or its text, and then a Reader that fills
 * a default-constructed record and gathers failures in one flag. FromJson checks that flag at the
 * end, so a half-read record is dropped whole. Absent members keep their defaults, except the
 * archive page's table, which is required.
 */
#include "data/PlayerRecords.h"

#include <charconv>
#include <cstdlib>

#include "data/DocValue.h"
#include "data/JsonRows.h"
#include "data/LandedFish.h"

using engine::Json;
using engine::OrderedJson;

namespace {
// Member readers: an absent or null member keeps the default; one that cannot be read as its
// type makes the whole record unreadable.
struct Reader {
    // Held by reference, so the optional from AsObject has to stay a local of FromJson for as long
    // as the Reader is used.
    const Json& object;
    // Never set back to true: `&=` keeps an earlier failure even when later members read well.
    bool ok = true;

    const Json* Member(const char* name) const {
        auto it = object.find(name);
        return it == object.end() || it->is_null() ? nullptr : &*it;
    }
    void operator()(const char* name, int32_t& out) {
        if (const Json* j = Member(name)) ok &= DocValue::TryInt32(*j, out);
    }
    void operator()(const char* name, int64_t& out) {
        if (const Json* j = Member(name)) ok &= DocValue::TryInt64(*j, out);
    }
    void operator()(const char* name, float& out) {
        if (const Json* j = Member(name)) ok &= DocValue::TryFloat(*j, out);
    }
    void operator()(const char* name, double& out) {
        if (const Json* j = Member(name)) ok &= DocValue::TryDouble(*j, out);
    }
    void operator()(const char* name, bool& out) {
        if (const Json* j = Member(name)) ok &= DocValue::TryBool(*j, out);
    }
    void operator()(const char* name, std::string& out) {
        if (const Json* j = Member(name)) out = DocValue::ToText(*j);
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(const char* name, E& out, int32_t count) {
        // Starting from the present value lets an absent member pass the range check with its
        // default. count is one past the highest accepted number.
        int32_t v = static_cast<int32_t>(out);
        (*this)(name, v);
        if (v < 0 || v >= count) ok = false;
        // ok also covers the members read earlier, so out keeps its old value after any failure so
        // far.
        out = ok ? static_cast<E>(v) : out;
    }
};

// A record given as its JSON text is read like the nested object.
std::optional<Json> AsObject(const Json& value) {
    if (value.is_object()) return value;
    if (!value.is_string()) return std::nullopt;
    // Only one level of text is unpacked: a text that itself holds a quoted JSON text is refused.
    Json parsed = engine::ReadJson(value.get_ref<const std::string&>());
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}
}  // namespace

Json FloatJson(float value) {
    char buf[32];
    // Cast straight to double, 0.1f would print as 0.10000000149011612; going through its shortest
    // text "0.1" gives the double 0.1 instead. That text is far shorter than the buffer, which
    // leaves room for the terminator.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// --- caught fish ---------------------------------------------------------------------------

int32_t 已钓的鱼信息类::评分等级() const {
    int32_t count = 0;
    // Counts without stopping early, so the order of the thresholds does not matter. A score of
    // 3000 reaches ten of them and grades 10 - 1 = 9; a negative score reaches none and grades -1.
    for (int32_t threshold : LandedFish::等级分数区间)
        if (threshold <= 最高分数) ++count;
    return count - 1;
}

OrderedJson 已钓的鱼信息类::ToJson() const {
    return OrderedJson{{"Id", Id},
                       {"重量记录", FloatJson(重量记录)},
                       {"长度记录", FloatJson(长度记录)},
                       {"重量评分记录", 重量评分记录},
                       {"长度评分记录", 长度评分记录},
                       {"力量评分记录", 力量评分记录},
                       {"最高分数", 最高分数},
                       {"钓鱼次数", 钓鱼次数},
                       {"评分等级", 评分等级()}};
}

std::optional<已钓的鱼信息类> 已钓的鱼信息类::FromJson(const Json& value) {
    std::optional<Json> object = AsObject(value);
    // Only a value that is no object fails here; an empty object goes on to read as a record of
    // defaults.
    if (!object) return std::nullopt;
    Reader r{*object};
    已钓的鱼信息类 info;
    r("Id", info.Id);
    r("重量记录", info.重量记录);
    r("长度记录", info.长度记录);
    r("重量评分记录", info.重量评分记录);
    r("长度评分记录", info.长度评分记录);
    r("力量评分记录", info.力量评分记录);
    r("最高分数", info.最高分数);
    r("钓鱼次数", info.钓鱼次数);
    if (!r.ok) return std::nullopt;
    return info;
}

// --- aquarium ------------------------------------------------------------------------------

OrderedJson 水族馆鱼信息类::ToJson() const {
    return OrderedJson{{"所在馆", static_cast<int32_t>(所在馆)},
                       {"鱼Id", 鱼Id},
                       {"评分等级", static_cast<int32_t>(评分等级)},
                       {"长度", FloatJson(长度)},
                       {"重量", FloatJson(重量)},
                       {"售卖金币", 售卖金币},
                       {"售卖钻石", 售卖钻石}};
}

std::optional<水族馆鱼信息类> 水族馆鱼信息类::FromJson(const Json& value) {
    std::optional<Json> object = AsObject(value);
    if (!object) return std::nullopt;
    Reader r{*object};
    水族馆鱼信息类 info;
    r("所在馆", info.所在馆, 渔场地图区域Count);
    r("鱼Id", info.鱼Id);
    // A catch of 3000 and above grades 9, one past SSS, and is kept as such.
    r("评分等级", info.评分等级, static_cast<int32_t>(钓鱼评级::SSS) + 2);
    r("长度", info.长度);
    r("重量", info.重量);
    r("售卖金币", info.售卖金币);
    r("售卖钻石", info.售卖钻石);
    if (!r.ok) return std::nullopt;
    return info;
}

// --- archive -------------------------------------------------------------------------------

OrderedJson FishBookInfo::ToJson() const {
    // maxLength is already a double, so it is written without FloatJson.
    OrderedJson fish = OrderedJson::array();
    for (const ArchiveFishBookInfo& a : archives)
        fish.push_back(OrderedJson{{"fishId", a.fishId},
                                   {"recordTime", a.recordTime},
                                   {"bGet", a.bGet},
                                   {"count", a.count},
                                   {"maxLength", a.maxLength},
                                   {"fishGrade", a.fishGrade}});
    return OrderedJson{{"table", WriteJsonRow(table)},
                       {"fishIds", fishIds},
                       {"isReceiveReward", isReceiveReward},
                       {"isUnLockReward", isUnLockReward},
                       {"nextRewardLevel", nextRewardLevel},
                       {"archives", std::move(fish)}};
}

std::optional<FishBookInfo> FishBookInfo::FromJson(const Json& value) {
    std::optional<Json> object = AsObject(value);
    if (!object) return std::nullopt;
    FishBookInfo info;
    auto table = object->find("table");
    if (table == object->end() || !table->is_object()) return std::nullopt;
    // A bad field in the row is reported by exception; turning it into nullopt here gives callers
    // one way to see an unreadable page.
    try {
        JsonRowReader rowReader(*table, "archive page");
        info.table.VisitFields(rowReader);
    } catch (const DataLoadError&) {
        return std::nullopt;
    }
    Reader r{*object};
    r("isReceiveReward", info.isReceiveReward);
    r("isUnLockReward", info.isUnLockReward);
    r("nextRewardLevel", info.nextRewardLevel);
    if (const Json* ids = r.Member("fishIds")) {
        if (!ids->is_array()) return std::nullopt;
        for (const Json& id : *ids) {
            int32_t v = 0;
            // An unreadable id still adds an element, but the cleared flag keeps the list from
            // being returned.
            r.ok &= DocValue::TryInt32(id, v);
            info.fishIds.push_back(v);
        }
    }
    if (const Json* fish = r.Member("archives")) {
        if (!fish->is_array()) return std::nullopt;
        for (const Json& entry : *fish) {
            // Entries must be real objects; the JSON text that AsObject accepts for the whole page
            // is refused here.
            if (!entry.is_object()) return std::nullopt;
            // A Reader is tied to one object, so each entry gets its own and its flag is merged
            // into the page's below.
            Reader e{entry};
            ArchiveFishBookInfo a;
            e("fishId", a.fishId);
            e("recordTime", a.recordTime);
            e("bGet", a.bGet);
            e("count", a.count);
            e("maxLength", a.maxLength);
            e("fishGrade", a.fishGrade);
            r.ok &= e.ok;
            info.archives.push_back(std::move(a));
        }
    }
    if (!r.ok) return std::nullopt;
    return info;
}

OrderedJson ArchiveFishInfo::ToJson() const {
    return OrderedJson{{"fishId", fishId},       {"recordTime", recordTime}, {"nowNumber", nowNumber},
                       {"getNumber", getNumber}, {"maxLength", maxLength},   {"fishGrade", fishGrade}};
}

std::optional<ArchiveFishInfo> ArchiveFishInfo::FromJson(const Json& value) {
    std::optional<Json> object = AsObject(value);
    if (!object) return std::nullopt;
    Reader r{*object};
    ArchiveFishInfo info;
    r("fishId", info.fishId);
    // A 64-bit number here, while the entries of an archive page hold their recordTime as text.
    r("recordTime", info.recordTime);
    r("nowNumber", info.nowNumber);
    r("getNumber", info.getNumber);
    r("maxLength", info.maxLength);
    r("fishGrade", info.fishGrade);
    if (!r.ok) return std::nullopt;
    return info;
}
