#include "ui/widgets/RewardItem.h"

#include "engine/assets/Fields.h"

using namespace engine;

void RewardItem::SetInfor(const std::string& icon, const std::string& name, const std::string& num) {
    if (Image* i = rewardIcon()) i->SetSprite(icon);
    if (Text* t = rewardName()) t->SetText(name);
    if (Text* t = rewardNum()) t->SetText(num);
}

const FieldList& RewardItem::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<RewardItem> f(BehaviourFields());
        f.Field("rewardIcon", &RewardItem::rewardIcon_);
        f.Field("rewardName", &RewardItem::rewardName_);
        f.Field("rewardNum", &RewardItem::rewardNum_);
        return f;
    }();
    return table;
}

const FieldTable* RewardItem::Fields() const { return &DeclaredFields(); }
