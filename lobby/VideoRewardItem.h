#pragma once
// One entry of the video-reward shop: a picture, two texts and a watch button, which runs
// `onWatch` when set.
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MyBtn;

class VideoRewardItem : public engine::WithFields<VideoRewardItem, engine::Behaviour> {
public:
    VideoRewardItem() { SetTypeName("VideoRewardItem"); }

    void SetInfor(const std::string& rewardIcon, const std::string& desc1, const std::string& desc2);

    engine::Ref<MyBtn> watchBtn;
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> desc1;
    engine::Ref<engine::Text> desc2;
    std::function<void()> onWatch;  // set by the entry's owner; empty does nothing

    static void Declare(engine::FieldsOf<VideoRewardItem>& f);

protected:
    void Awake() override;

private:
    engine::Connection watchClicked_;
};
