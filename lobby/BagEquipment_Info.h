#pragma once
// The bag's grid cells: an owned tackle piece (frame, picture, name, equipped mark; a tap opens
// its detail popup) and the empty cell that stands for a piece not owned yet. Pooled; the bag
// refills them on every opening and tab change.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "ui/view/BagEquipment.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class BagEquipment_Info : public engine::WithFields<BagEquipment_Info, BagEquipment<BagEquipment_Info>> {
public:
    using 点击回调 = std::function<void(int32_t)>;  // takes the cell's tackle id

    BagEquipment_Info() { SetTypeName("BagEquipment_Info"); }

    void Init() override {}
    BagEquipment_Info* GetObject() override { return this; }

    // Shows `渔具`; a tap runs `点击格子` with its id while `host` lives. 已装备 follows the
    // stored state.
    void 设置数据(const Table_渔具& 渔具, const engine::Owner& host, 点击回调 点击格子);
    // Shows a held prop: its picture and count; a tap does nothing.
    void 设置道具(const std::string& sprite, int32_t count);
    // Marks the piece and stores it: equipped (2) or owned only (1).
    void 设置已装备(bool b);
    void 当格子点击时();

    bool 已装备() const { return 已装备_; }
    const Table_渔具* 渔具table() const { return 渔具table_ ? &*渔具table_ : nullptr; }

    // References into the cell's own tree: a pooled copy finds them in the copy.
    engine::UiRef<engine::Image> 底板img;
    engine::UiRef<engine::Image> iconImg;
    engine::UiRef<engine::Text> 名称txt;
    engine::UiRef<engine::RectTransform> 已装备obj;

    static void Declare(engine::FieldsOf<BagEquipment_Info>& f);

private:
    void BindButton();

    bool 已装备_ = false;
    std::optional<Table_渔具> 渔具table_;
    uint64_t filled_ = 0;  // counts fillings: a picture of an earlier row never lands
    engine::OwnedCallback<void(int32_t)> 点击格子回调_;
    engine::Connection callbackLink_;  // keeps 点击格子回调_ connected for its host
    engine::Connection clickLink_;     // the cell's button
};

// A piece not owned yet: nothing of its own to show.
class BagEquipment_Empty : public engine::WithFields<BagEquipment_Empty, BagEquipment<BagEquipment_Empty>> {
public:
    BagEquipment_Empty() { SetTypeName("BagEquipment_Empty"); }

    void Init() override {}
    BagEquipment_Empty* GetObject() override { return this; }

    bool isSelect = false;
    int32_t BuyId = 0;

    static void Declare(engine::FieldsOf<BagEquipment_Empty>& f);
};
