#pragma once
// The achievements screen: every fishing ground with its picture and record "我的战绩 nn/05",
// locked below its unlock level. Choosing a ground slides the list out and opens the ground's
// panel. It only reads the player's records. The lobby opens it ("View_成就", Default group)
// with a View_成就Data.
#include <cstdint>
#include <functional>
#include <map>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "results/成就进度.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"
#include "ui/view/ShopOpenData.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class IUserInfor;
class 成就_渔场Item;
class 渔场成就详情Panel;

class View_成就 : public engine::WithFields<View_成就, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_成就";
    static constexpr float kSlide = 800;  // units below its place the list starts
    static constexpr float kSlideSeconds = 0.2f;

    View_成就() { SetTypeName("View_成就"); }

    engine::Ref<IUserInfor> userInfor;
    engine::Ref<engine::RectTransform> 渔场列表trs;      // the list body that slides
    engine::Ref<engine::RectTransform> 渔场列表content;  // parent of the items
    engine::Ref<成就_渔场Item> 渔场ItemPrefab;
    engine::Ref<渔场成就详情Panel> 渔场成就详情Panel_;
    engine::Ref<engine::Button> button_Back;  // runs the open data's back
    engine::Ref<engine::Button> 详情关闭btn;  // the ground panel's close

    // Achievement i (0 to 4) of a ground, from the player's records now.
    static 成就进度 获取渔场成就进度(int32_t groundId, int32_t i);
    engine::Task<> 当场景Item点击时(int32_t groundId);
    engine::Task<> 关闭渔场成就详情();

    // Items by ground id.
    const std::map<int32_t, engine::Ref<成就_渔场Item>>& 渔场itemDic() const { return 渔场itemDic_; }

    static void Declare(engine::FieldsOf<View_成就>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    Tweening::Tween& 渔场列表BgTween();
    void Back();

    View_成就Data data_;  // of the current opening
    std::map<int32_t, engine::Ref<成就_渔场Item>> 渔场itemDic_;
    Tweening::Tween 渔场列表BgTween_;  // made on the first opening, kept paused between uses
    uint64_t opening_ = 0;            // a close's late hide skips a screen opened again
    engine::Connection backClicked_, detailCloseClicked_;
};
