/*
 * Shows one reward entry and runs its action from the watch button. The button is connected in
 * Awake, but onWatch is looked up at each tap, so the owner may set or replace it later without
 * binding again.
 */
#include "lobby/VideoRewardItem.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;

void VideoRewardItem::Declare(FieldsOf<VideoRewardItem>& f) {
    f.Field("watchBtn", &VideoRewardItem::watchBtn);
    f.Field("rewardImage", &VideoRewardItem::rewardImage);
    f.Field("desc1", &VideoRewardItem::desc1);
    f.Field("desc2", &VideoRewardItem::desc2);
}

void VideoRewardItem::Awake() {
    if (MyBtn* b = watchBtn.Get())
        watchClicked_ = b->onClick().AddListener(*this, [this] {
            // Copied: the action may replace itself.
            if (auto watch = onWatch) watch();
        });
}

// Parts absent from the template are skipped; the others are still filled.
void VideoRewardItem::SetInfor(const std::string& rewardIcon, const std::string& desc1Text, const std::string& desc2Text) {
    if (Image* i = rewardImage.Get()) i->SetSprite(rewardIcon);
    if (Text* t = desc1.Get()) t->SetText(desc1Text);
    if (Text* t = desc2.Get()) t->SetText(desc2Text);
}
