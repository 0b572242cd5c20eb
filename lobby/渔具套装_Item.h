#pragma once
// One set level's row of the tackle shop: its coin set and its diamond set side by side, each
// card with its pictures, name, the owned count, and a lock until the player reaches the
// level's unlock level. A card opens its set's details; a locked one too, its pieces locked.
#include <cstdint>
#include <map>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class 渔具套装详情;

// One set card of a row. `渔具imgs` and `鱼竿已锁objs` are indexed by tackle kind.
class 套装Item数据Ui : public engine::WithFields<套装Item数据Ui, engine::Behaviour> {
public:
    套装Item数据Ui() { SetTypeName("套装Item数据Ui"); }

    // References into the row's own tree: a pooled copy finds them in the copy.
    engine::UiRef<engine::Image> 套装图img;
    engine::UiRef<engine::Text> 套装名txt;
    engine::UiRef<engine::Text> 收集数txt;
    engine::UiRef<engine::Text> 解锁等级txt;
    engine::UiRef<engine::RectTransform> 锁定maskObj;
    engine::UiRef<engine::RectTransform> 锁定obj;
    engine::UiRef<engine::Slider> 已收集slider;
    engine::UiRef<engine::RectTransform> 全收集obj;
    std::vector<engine::UiRef<engine::Image>> 渔具底imgs;
    std::vector<engine::UiRef<engine::Image>> 渔具imgs;
    std::vector<engine::UiRef<engine::RectTransform>> 鱼竿已锁objs;  // shown while a piece is not owned
    engine::UiRef<engine::Button> 卡片btn;                            // opens the set's details

    static void Declare(engine::FieldsOf<套装Item数据Ui>& f);
};

class 渔具套装_Item : public engine::WithFields<渔具套装_Item, AEntity<渔具套装_Item>> {
public:
    using 套装数据 = std::map<渔具类别, Table_渔具>;

    渔具套装_Item() { SetTypeName("渔具套装_Item"); }

    void Init() override {}
    渔具套装_Item* GetObject() override { return this; }

    // Fills the row of set level `lv`, locked below player level `解锁lv`, from the rows of
    // that level; its cards open their sets in `详情`.
    void 设置数据(渔具套装详情* 详情, int32_t lv, int32_t 解锁lv, const std::vector<const Table_渔具*>& rows);
    // The owned count of the set in currency `tt`.
    void 刷新收集数(货币类型 tt);
    // Opens the details of the coin set (0) or the diamond set (1).
    void 打开套装详情(int32_t t);

    int32_t 等级() const { return 等级_; }
    const 套装数据& 金币套装数据dic() const { return 金币套装数据dic_; }
    const 套装数据& 钻石套装数据dic() const { return 钻石套装数据dic_; }

    engine::UiRef<engine::Text> 等级txt;
    engine::UiRef<套装Item数据Ui> 金币套装ui;
    engine::UiRef<套装Item数据Ui> 钻石套装ui;

    static void Declare(engine::FieldsOf<渔具套装_Item>& f);

private:
    套装Item数据Ui* Card(货币类型 t) const;
    套装数据& Dic(货币类型 t) { return t == 货币类型::钻石 ? 钻石套装数据dic_ : 金币套装数据dic_; }

    engine::Ref<渔具套装详情> 套装详情_;
    int32_t 等级_ = 0;
    套装数据 金币套装数据dic_;
    套装数据 钻石套装数据dic_;
    uint64_t filled_ = 0;  // counts fillings: a picture of an earlier level never lands
    engine::Connection coinClicked_, diamondClicked_;
};
