#pragma once
// The compact slot of one equipped tackle piece: frame, picture, level, name and main value.
// The bag, the player info, the fishing screen and the failure screen place one per tackle
// kind, so it lives below all of them. Every text is optional in a template.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Bag已装备Item : public engine::WithFields<Bag已装备Item, engine::Behaviour> {
public:
    using 点击回调 = std::function<void(int32_t)>;  // takes the shown row's tackle id

    Bag已装备Item() { SetTypeName("Bag已装备Item"); }

    // Showing
    // Keeps the row and starts loading its frame and picture side by side (each set when it
    // arrives; a load of an earlier row never lands after a newer one). Level, name and value
    // are set at once; a kind outside 0-5 logs an error and ends the update after the name.
    void 设置数据(const Table_渔具& 渔具);
    const Table_渔具* 渔具table() const { return 渔具table_ ? &*渔具table_ : nullptr; }

    // Clicks
    // The slot's own button runs `callback(渔具table id)` while `host` lives; replaces the
    // handlers the button had. No call while no row is shown.
    void 设置点击格子回调(const engine::Owner& host, 点击回调 callback);

    // Value texts
    // "强度 <size=15>{0}</size>" and the like; throws std::out_of_range for a kind outside 0-5.
    static std::string 获取效果Str(const Table_渔具& 渔具);
    // The value's word in the current language: 强度 (rod, line, hook), 收线速度 (reel), 灵敏值
    // (float), 重量 (bait); throws std::out_of_range for a kind outside 0-5.
    static std::string 效果名(渔具类别 kind);
    // The value as the general number format writes it: shortest text that reads back the same.
    static std::string 效果值Str(float value);

    engine::Ref<engine::Image> 底图img;
    engine::Ref<engine::Image> 图标img;
    engine::Ref<engine::Text> 等级txt;
    engine::Ref<engine::Text> 名称txt;
    engine::Ref<engine::Text> 效果txt;

    static void Declare(engine::FieldsOf<Bag已装备Item>& f);

private:
    void LoadInto(engine::Ref<engine::Image> image, const std::string& address);

    std::optional<Table_渔具> 渔具table_;
    uint64_t shown_ = 0;  // counts 设置数据 calls: a sprite lands only for the latest
    engine::OwnedCallback<void(int32_t)> 点击格子回调_;
    engine::Connection callbackLink_;  // keeps 点击格子回调_ connected for its host
    engine::Connection clickLink_;     // the button's handler
};
