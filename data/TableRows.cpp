/*
 * Holds the fixed rules that go with the table rows: conversion between tag names and tags, a
 * fish's rarity grade, a map's reward by stage, and checks that a number cast to an enumeration is
 * one of its members. The functions keep no state.
 */
#include "data/TableRows.h"

#include <array>
#include <utility>

namespace {
// Both conversions search this table, so a new tag needs a row and a larger size. A size above the
// row count would leave slots with an empty name, which Parse鱼标签 would then match for empty text.
constexpr std::array<std::pair<std::string_view, 鱼标签>, 21> kTagNames{{
    {"无", 鱼标签::无},       {"大型", 鱼标签::大型},   {"超大型", 鱼标签::超大型}, {"巨型", 鱼标签::巨型},
    {"高速", 鱼标签::高速},   {"快速", 鱼标签::快速},   {"极速", 鱼标签::极速},     {"罕见", 鱼标签::罕见},
    {"濒危", 鱼标签::濒危},   {"远古", 鱼标签::远古},   {"谨慎", 鱼标签::谨慎},     {"凶猛", 鱼标签::凶猛},
    {"暴躁", 鱼标签::暴躁},   {"持久", 鱼标签::持久},   {"强壮", 鱼标签::强壮},     {"爆发", 鱼标签::爆发},
    {"顽强", 鱼标签::顽强},   {"亢奋", 鱼标签::亢奋},   {"逃脱", 鱼标签::逃脱},     {"稀有", 鱼标签::稀有},
    {"鱼王", 鱼标签::鱼王},
}};
}  // namespace

std::optional<鱼标签> Parse鱼标签(std::string_view name) {
    for (const auto& [text, tag] : kTagNames)
        if (text == name) return tag;
    return std::nullopt;
}

std::string_view 鱼标签Name(鱼标签 tag) {
    for (const auto& [text, value] : kTagNames)
        if (value == tag) return text;
    return {};
}

int32_t Table_鱼::稀有等级() const {
    if (是普通鱼()) return 3;
    if (是稀有鱼() && ID <= 1999) return 4;
    // Must precede the wider test below: of the ids that get this far, 3500 gives 6, while 2500
    // and 4000 give 5.
    if (ID >= 3000 && ID <= 3999) return 6;
    if (ID >= 2000) return 5;
    return 6;  // below -999
}

RewardList Table_Map::GetRewardByStage(int32_t stage) const {
    // Stage 1 has no case and answers an empty list, as any unlisted number does.
    switch (stage) {
        case 0: return unlock;
        case 2: return B;
        case 3: return A;
        case 4: return S;
        case 5: return SS;
        default: return {};
    }
}

bool IsMember(渔场地图区域 value) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v < 渔场地图区域Count;
}
bool IsMember(渔具类别 value) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v < 渔具类别Count;
}
bool IsMember(货币类型 value) { return value == 货币类型::金币 || value == 货币类型::钻石; }
// The last member is included in the bound here and in the shop checks below, so a member added
// after it is rejected until the bound names it.
bool IsMember(AffixConfig::AffixType value) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v <= static_cast<int32_t>(AffixConfig::AffixType::RarityAdd);
}
bool IsMember(ShopConfig::Product_Type value) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v <= static_cast<int32_t>(ShopConfig::Product_Type::浮漂);
}
bool IsMember(ShopConfig::Cost_Type value) {
    auto v = static_cast<int32_t>(value);
    return v >= 0 && v <= static_cast<int32_t>(ShopConfig::Cost_Type::Complex);
}
