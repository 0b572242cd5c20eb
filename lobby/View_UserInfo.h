#pragma once
// The player's record: level and experience, success and perfect-cast rates, fish kings
// caught, the aquarium's exhibition income per hour and the equipped tackle, one slot per
// tackle kind. It only reads the player data. The lobby opens it by kKey in the Overlay group
// without open data; its background grows sideways on opening and shrinks back on closing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"
#include "ui/widgets/Bag已装备Item.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class View_UserInfo : public engine::WithFields<View_UserInfo, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_UserInfo";
    static constexpr float kGrowSeconds = 0.2f;
    static constexpr int32_t k金币每小时 = 44887;  // "金币/小时" after the income

    View_UserInfo() { SetTypeName("View_UserInfo"); }

    engine::Ref<engine::RectTransform> bgTrs;                // grows and shrinks sideways
    std::vector<engine::UiRef<Bag已装备Item>> 已装备items;  // indexed by tackle kind
    engine::Ref<engine::Text> 等级txt;
    engine::Ref<engine::Text> 经验txt;  // "{0}/{1}": inside the level / the level's need
    engine::Ref<engine::Text> 垂钓成功率txt;
    engine::Ref<engine::Text> 完美甩杆率txt;
    engine::Ref<engine::Text> 抓获鱼王txt;
    engine::Ref<engine::Text> 抓获稀有鱼王txt;
    engine::Ref<engine::Text> 展览收入txt;

    // Texts from the player data now.
    void 设置数据();
    // The integer part of 1 % of the coins every kept fish of every hall sells for.
    static int32_t 计算展览收益();
    // `part` of `casts` as a percentage with one decimal ("25.0%"); "0.0%" without casts.
    // Counters a damaged save left out of order stay within 0 % and 100 %.
    static std::string 比率Str(int32_t part, int32_t casts);

    static void Declare(engine::FieldsOf<View_UserInfo>& f);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void 填装备();
    Tweening::Tween& BgTween();

    Tweening::Tween bgTween_;  // built on the first opening, kept and replayed both ways
    uint64_t opening_ = 0;     // a close's late hide skips a screen opened again
};
