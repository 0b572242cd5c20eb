#pragma once
// One fishing ground in the achievements list: its picture, name, record and lock. Pooled:
// the screen takes one per ground from its template.
#include <cstdint>
#include <functional>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "framework/pool/AEntity.h"


class 成就_渔场Item : public engine::WithFields<成就_渔场Item, AEntity<成就_渔场Item>> {
public:
    成就_渔场Item() { SetTypeName("成就_渔场Item"); }

    void Init() override {}
    成就_渔场Item* GetObject() override { return this; }

    // Fills the item for `row`; a press runs `callback` with the ground id while `owner` lives.
    void 设置初始数据(const Table_Map& row, const engine::Owner& owner, std::function<void(int32_t)> callback);
    // Locked below the unlock level (no press, the cover and "lv.{0} 解锁"); the record either way.
    void 设置数据(int32_t level, int32_t reached, int32_t total);

    int32_t 渔场Id() const { return id_; }  // the `Id` of the ground
    const Table_Map& TableMap() const { return tableMap_; }
    int32_t 解锁等级() const { return 解锁等级_; }

    engine::Button* 点击btn() const { return 点击btn_.Get(*this); }
    engine::Text* 名称txt() const { return 名称txt_.Get(*this); }
    engine::Image* 场景图img() const { return 场景图img_.Get(*this); }
    engine::Text* 战绩txt() const { return 战绩txt_.Get(*this); }
    engine::Text* 未解锁txt() const { return 未解锁txt_.Get(*this); }
    engine::RectTransform* 未解锁obj() const { return 未解锁obj_.Get(*this); }

    static void Declare(engine::FieldsOf<成就_渔场Item>& f);

private:
    engine::UiRef<engine::Button> 点击btn_;
    engine::UiRef<engine::Text> 名称txt_;
    engine::UiRef<engine::Image> 场景图img_;
    engine::UiRef<engine::Text> 战绩txt_;
    engine::UiRef<engine::Text> 未解锁txt_;
    engine::UiRef<engine::RectTransform> 未解锁obj_;
    int32_t id_ = 0;
    Table_Map tableMap_;
    int32_t 解锁等级_ = 0;
    uint64_t filled_ = 0;           // a picture for a ground the item no longer shows never lands
    engine::Connection clicked_;
};
