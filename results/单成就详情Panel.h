#pragma once
// One achievement of a ground on its own: its photo, description and progress. Opened from a
// card of the ground panel; its close button only hides it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "results/成就进度.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class 单成就详情Panel : public engine::WithFields<单成就详情Panel, engine::Behaviour> {
public:
    单成就详情Panel() { SetTypeName("单成就详情Panel"); }

    engine::Ref<engine::GameObject> bgTrs;
    engine::Ref<engine::Image> 相片背景img;
    std::vector<engine::UiRef<engine::Image>> 成就相片imgs;  // one photo object per achievement
    engine::Ref<engine::Text> 成就描述txt;
    engine::Ref<engine::Image> 渔场图img;
    engine::Ref<engine::Text> 渔场名txt;
    engine::Ref<engine::GameObject> 未达成obj;
    engine::Ref<engine::Text> 成就进度txt;
    engine::Ref<engine::Button> 关闭btn;

    // Shows achievement `index` of the ground `row`; `sprite` is the ground panel's photo of it,
    // put on every photo but the first, whose picture is the template's.
    void 显示成就详情(const Table_Map& row, int32_t index, const std::string& sprite, 成就进度 progress);
    // The achievement's description in the current language; "未知成就" outside 0 to 4.
    static std::string 获取成就描述(int32_t i);

    static void Declare(engine::FieldsOf<单成就详情Panel>& f);

protected:
    void Awake() override;

private:
    engine::Connection closeClicked_;
    uint64_t opening_ = 0;  // a picture of an older opening never lands
};
