/*
 * Fills a pooled marker for one fishing ground and keeps it on its anchor. A refill resets the
 * picture request, the click listener, the lock look and the selection mark, so nothing of the
 * previous ground carries over.
 */
#include "lobby/SelectMap_Item.h"

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "lobby/MapSprite.h"

using namespace engine;

void SelectMap_Item::Declare(FieldsOf<SelectMap_Item>& f) {
    f.Field("image_Map", &SelectMap_Item::image_Map_);
    f.Field("levelObj", &SelectMap_Item::levelObj_);
    f.Field("text_UnlockLevel", &SelectMap_Item::text_UnlockLevel_);
    f.Field("text_Name", &SelectMap_Item::text_Name_);
    f.Field("text_Level", &SelectMap_Item::text_Level_);
    f.Field("Mask", &SelectMap_Item::Mask_);
    f.Field("选中Obj", &SelectMap_Item::选中Obj_);
    f.Field("itemBtn", &SelectMap_Item::itemBtn_);
}

void SelectMap_Item::设置数据(const Table_Map& map, bool selected, const Owner& owner,
                              std::function<void(int32_t)> callback) {
    // Each fill takes a new number and the picture's predicate compares it. If fill 1 is still
    // loading when fill 2 starts, `filled_` is 2 and the first picture is dropped.
    const uint64_t filled = ++filled_;
    id_ = map.tableId;
    Ref<SelectMap_Item> self(this);
    MapSprite::LoadInto(*this, Ref<Image>(image_Map()), Str("IM_map_", id_), [self, filled] {
        SelectMap_Item* item = self.Get();
        return item && item->filled_ == filled;
    });

    // The required level itself unlocks: with map.level 5, a player at level 4 is locked and one
    // at 5 is not.
    const bool locked = UserData::Instance().Level() < map.level;
    clicked_ = Connection();
    if (Button* b = itemBtn()) {
        b->SetInteractable(!locked);
        // Without this a reused button could also run the callback of an earlier ground.
        b->RemoveAllClickListeners();
        if (callback) clicked_ = b->OnClick().AddListener(owner, [callback = std::move(callback), id = id_] { callback(id); });
    }
    if (RectTransform* m = Mask()) m->gameObject().SetActive(locked);
    if (RectTransform* l = levelObj()) l->gameObject().SetActive(!locked);

    const std::string level = Str("Lv.<size=50>", map.level, "</size>");
    if (Text* t = text_Level()) t->SetText(level);
    if (Text* t = text_UnlockLevel()) t->SetText(level);
    if (Text* t = text_Name()) {
        // White reads on the grey mask, black on the picture.
        t->SetColor(locked ? Color::white() : Color::black());
        t->SetText(LocalizationManager::Instance().GetStrByIdNew(map.name));
    }
    Set被选中了(selected);
}

void SelectMap_Item::Set被选中了(bool selected) {
    被选中了_ = selected;
    if (RectTransform* mark = 选中Obj()) mark->gameObject().SetActive(selected);
}

void SelectMap_Item::Set跟随点Trs(GameObject* anchor) {
    跟随点Trs_ = anchor;
    LateUpdate();
}

// Copies only the position, not the rotation. With no anchor, or once it is gone, the marker stays
// where it is.
void SelectMap_Item::LateUpdate() {
    if (GameObject* anchor = 跟随点Trs_.Get()) gameObject().GetTransform().SetPosition(anchor->GetTransform().Position());
}
