#pragma once
// One fishing ground's marker on the selection globe: picture, name and unlock level, greyed
// and not pressable above the player's level. Pooled: the screen takes one per anchor from its
// template and each frame the marker rides on its anchor, so it turns with the globe while it
// stays upright.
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

class SelectMap_Item : public engine::WithFields<SelectMap_Item, AEntity<SelectMap_Item>> {
public:
    SelectMap_Item() { SetTypeName("SelectMap_Item"); }

    void Init() override {}
    SelectMap_Item* GetObject() override { return this; }

    // Fills the marker for `map`; an unlocked marker's press runs `callback` with the map id
    // while `owner` lives.
    void 设置数据(const Table_Map& map, bool selected, const engine::Owner& owner, std::function<void(int32_t)> callback);

    bool 被选中了() const { return 被选中了_; }
    void Set被选中了(bool selected);
    engine::GameObject* 跟随点Trs() const { return 跟随点Trs_.Get(); }
    // Also moves the marker there at once.
    void Set跟随点Trs(engine::GameObject* anchor);
    int32_t 渔场Id() const { return id_; }  // the map id (Id() is the engine object's)

    engine::Image* image_Map() const { return image_Map_.Get(*this); }
    engine::RectTransform* levelObj() const { return levelObj_.Get(*this); }
    engine::Text* text_UnlockLevel() const { return text_UnlockLevel_.Get(*this); }
    engine::Text* text_Name() const { return text_Name_.Get(*this); }
    engine::Text* text_Level() const { return text_Level_.Get(*this); }
    engine::RectTransform* Mask() const { return Mask_.Get(*this); }
    engine::RectTransform* 选中Obj() const { return 选中Obj_.Get(*this); }
    engine::Button* itemBtn() const { return itemBtn_.Get(*this); }

    static void Declare(engine::FieldsOf<SelectMap_Item>& f);

protected:
    void LateUpdate() override;

private:
    engine::UiRef<engine::Image> image_Map_;
    engine::UiRef<engine::RectTransform> levelObj_;  // shown when unlocked
    engine::UiRef<engine::Text> text_UnlockLevel_;
    engine::UiRef<engine::Text> text_Name_;
    engine::UiRef<engine::Text> text_Level_;
    engine::UiRef<engine::RectTransform> Mask_;      // shown when locked
    engine::UiRef<engine::RectTransform> 选中Obj_;   // the current ground's mark
    engine::UiRef<engine::Button> itemBtn_;
    engine::Ref<engine::GameObject> 跟随点Trs_;      // the globe anchor this marker rides on
    int32_t id_ = 0;
    bool 被选中了_ = false;
    uint64_t filled_ = 0;                            // a picture for an earlier ground never lands
    engine::Connection clicked_;
};
