/*
 * Fills an entry's image and two texts, skipping a part whose reference yields nothing, and ties
 * the three references to their template field names.
 */
#include "ui/widgets/RewardItem.h"

#include "engine/assets/Fields.h"

using namespace engine;

void RewardItem::SetInfor(const std::string& icon, const std::string& name, const std::string& num) {
    if (Image* i = rewardIcon()) i->SetSprite(icon);
    if (Text* t = rewardName()) t->SetText(name);
    if (Text* t = rewardNum()) t->SetText(num);
}

void RewardItem::Declare(FieldsOf<RewardItem>& f) {
    f.Field("rewardIcon", &RewardItem::rewardIcon_);
    f.Field("rewardName", &RewardItem::rewardName_);
    f.Field("rewardNum", &RewardItem::rewardNum_);
}
