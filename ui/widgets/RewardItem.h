/*
 * Declares a component that holds references to one image and two texts and fills them in a single
 * call.
 */
#pragma once
// One reward entry: its icon, name and amount.
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"

class RewardItem : public engine::WithFields<RewardItem, engine::Behaviour> {
public:
    RewardItem() { SetTypeName("RewardItem"); }

    void SetInfor(const std::string& icon, const std::string& name, const std::string& num);

    // Each getter looks its reference up through this component and may return null, so callers
    // test the result before use.
    engine::Image* rewardIcon() const { return rewardIcon_.Get(*this); }
    engine::Text* rewardName() const { return rewardName_.Get(*this); }
    engine::Text* rewardNum() const { return rewardNum_.Get(*this); }

    static void Declare(engine::FieldsOf<RewardItem>& f);

private:
    // Filled from the template under the names given in Declare.
    engine::UiRef<engine::Image> rewardIcon_;
    engine::UiRef<engine::Text> rewardName_;
    engine::UiRef<engine::Text> rewardNum_;
};
