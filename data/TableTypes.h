#pragma once
// Enumerations the data-table rows use; cheap to include wherever a row's kind is needed.
#include <cstdint>
#include <optional>
#include <string_view>

// Tackle category.
enum class 渔具类别 : int32_t { 鱼竿 = 0, 鱼线 = 1, 渔轮 = 2, 浮漂 = 3, 鱼钩 = 4, 鱼饵 = 5 };
inline constexpr int 渔具类别Count = 6;

// Currency of a price.
enum class 货币类型 : int32_t { 金币 = 0, 钻石 = 1 };

// World region of a fishing ground; also the aquarium's halls.
enum class 渔场地图区域 : int32_t {
    东亚 = 0,
    东南亚 = 1,
    太平洋 = 2,
    非洲 = 3,
    地中海 = 4,
    北海 = 5,
    北美 = 6,
    加勒比 = 7,
    南美 = 8,
};
inline constexpr int 渔场地图区域Count = 9;

// Fish ability tags, bit flags.
enum class 鱼标签 : int32_t {
    无 = 0,
    大型 = 2,
    超大型 = 4,
    巨型 = 8,
    高速 = 16,
    快速 = 32,
    极速 = 64,
    罕见 = 128,
    濒危 = 256,
    远古 = 512,
    谨慎 = 1024,
    凶猛 = 2048,
    暴躁 = 4096,
    持久 = 8192,
    强壮 = 16384,
    爆发 = 32768,
    顽强 = 65536,
    亢奋 = 131072,
    逃脱 = 262144,
    稀有 = 524288,
    鱼王 = 1048576,
};

constexpr 鱼标签 operator|(鱼标签 a, 鱼标签 b) {
    return static_cast<鱼标签>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr 鱼标签 operator&(鱼标签 a, 鱼标签 b) {
    return static_cast<鱼标签>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// The member of that exact name ("凶猛"); nothing for any other text.
std::optional<鱼标签> Parse鱼标签(std::string_view name);
// The member's name; empty for a value that is not a single member.
std::string_view 鱼标签Name(鱼标签 tag);
