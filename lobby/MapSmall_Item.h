#pragma once
// The info popup of one unlocked fishing ground on the selection screen: its picture, level,
// name, scene character, description and rare fish king. The screen binds the enter and close
// buttons; the popup only fills itself and scales in.
#include <cstdint>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class MapSmall_Item : public engine::WithFields<MapSmall_Item, engine::Behaviour> {
public:
    static constexpr float kGrowSeconds = 0.3f;

    MapSmall_Item() { SetTypeName("MapSmall_Item"); }

    // Fills the popup for `map` with `fish` as its king (none: the king's name and icon are
    // cleared) and grows the body from 0.
    void 设置数据(const Table_Map& map, const Table_鱼* fish);

    engine::Ref<engine::GameObject> 弹窗trs;  // the body that scales in
    engine::Ref<engine::Image> mapImg;
    engine::Ref<engine::Image> 相片img;
    engine::Ref<engine::Text> map等级txt;
    engine::Ref<engine::Text> 场景人物txt;
    engine::Ref<engine::Text> 渔场描述txt;
    engine::Ref<engine::Text> map_text;
    engine::Ref<engine::Text> fishText;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> enterBtn;
    engine::Ref<engine::Image> fishImg;

    static void Declare(engine::FieldsOf<MapSmall_Item>& f);

private:
    Tweening::Tween grow_;
    engine::Vector3 bodyScale_;  // the body's normal scale, taken at the first opening
    bool haveScale_ = false;
    uint64_t filled_ = 0;        // only the latest opening's pictures land
};
