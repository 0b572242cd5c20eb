/*
 * Fills the popup of one fishing ground and lets its body grow from nothing to its normal size.
 * Texts change at once while the pictures arrive later, each guarded by the filling number so that
 * a slow load for an earlier ground is refused.
 */
#include "lobby/MapSmall_Item.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/MapSprite.h"

using namespace engine;

namespace {
void SetText(const Ref<Text>& text, std::string word) {
    if (Text* t = text.Get()) t->SetText(std::move(word));
}
}  // namespace

void MapSmall_Item::Declare(FieldsOf<MapSmall_Item>& f) {
    f.Field("弹窗trs", &MapSmall_Item::弹窗trs);
    f.Field("mapImg", &MapSmall_Item::mapImg);
    f.Field("相片img", &MapSmall_Item::相片img);
    f.Field("map等级txt", &MapSmall_Item::map等级txt);
    f.Field("场景人物txt", &MapSmall_Item::场景人物txt);
    f.Field("渔场描述txt", &MapSmall_Item::渔场描述txt);
    f.Field("map_text", &MapSmall_Item::map_text);
    f.Field("fishText", &MapSmall_Item::fishText);
    f.Field("closeBtn", &MapSmall_Item::closeBtn);
    f.Field("enterBtn", &MapSmall_Item::enterBtn);
    f.Field("fishImg", &MapSmall_Item::fishImg);
}

void MapSmall_Item::设置数据(const Table_Map& map, const Table_鱼* fish) {
    const uint64_t filled = ++filled_;
    Ref<MapSmall_Item> self(this);
    auto wanted = [self, filled] {
        MapSmall_Item* popup = self.Get();
        return popup && popup->filled_ == filled;
    };
    const std::string name = LocalizationManager::Instance().GetStrByIdNew(map.name);
    MapSprite::LoadInto(*this, mapImg, Str("IM_map_", map.tableId), wanted);
    SetText(map等级txt, Str("lv.", map.level));
    SetText(map_text, name);
    // The photo's address contains the localized name, so it depends on the text table as well as
    // the id: ground 3 gives "3-", the name, then "人物".
    MapSprite::LoadInto(*this, 相片img, Str(map.tableId, "-", name, "人物"), wanted);
    if (fish) {
        SetText(fishText, fish->名称);
        MapSprite::LoadInto(*this, fishImg, fish->图标, wanted);
    } else {
        // A ground without a rare king shows none rather than the last ground's.
        Log::Warning(Str("MapSmall_Item: ground ", map.tableId, " has no rare fish king"));
        SetText(fishText, "");
        if (Image* i = fishImg.Get()) i->SetSprite("");
    }
    SetText(场景人物txt, map.场景人物);
    SetText(渔场描述txt, map.渔场描述);

    if (GameObject* body = 弹窗trs.Get()) {
        Transform& t = body->GetTransform();
        // The normal size is read only once, before the first growth. Read on every filling, a
        // popup refilled at 0.4 of its growth would take 0.4 as its full size.
        if (!haveScale_) {
            bodyScale_ = t.LocalScale();
            haveScale_ = true;
        }
        // The old tween has to end before the reset, or it would go on writing the scale alongside
        // the new one.
        grow_.Kill();
        t.SetLocalScale(Vector3::zero());
        grow_ = Tweening::DOScale(t, bodyScale_, kGrowSeconds);
    }
}
