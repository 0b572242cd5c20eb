#pragma once
// The cross-promotion screen: one card per promoted app. Tapping a card shows the platform's
// app-store overlay behind a full-screen mask; pressing the mask takes the overlay down and
// grants a random reward of the promote table: always the first time after the screen object
// is made, later only when `cd` seconds of engine time have passed since the last reward.
// Opened by kKey in the Default group with a View_ToPromoteData (PromoteEntry does).
#include <cstdint>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class MyBtn;
class ToPromoteCard;

struct View_ToPromoteData {
    bool ShowByClick = true;
};

class View_ToPromote : public engine::WithFields<View_ToPromote, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_ToPromote";
    static constexpr const char* kRewardTitle = "恭喜获得随机奖励";
    static constexpr int32_t kConfirm = 43032;

    View_ToPromote() { SetTypeName("View_ToPromote"); }

    float cd = 30;                         // seconds between two rewards
    engine::Ref<MyBtn> close;
    engine::Ref<ToPromoteCard> cardTemplate;  // hidden; each app's card is a copy
    float lastRewardTime = 0;              // engine time of the last reward
    engine::Ref<engine::RectTransform> Frame;  // grows in when the screen opens
    engine::Ref<engine::Button> btnMask;   // up while the store overlay shows
    // The apps shown, one card each: the promote table's, taken when the screen is made.
    std::vector<Table_PromoteApp> table_PromoteApps;
    bool first = true;  // no reward granted yet

    // The mask pressed: the overlay goes and a reward drawn from the list is tried.
    void OnCloseAppSqure();
    // Grants `conf` unless the last reward is less than `cd` seconds old; true when granted.
    bool TryReward(const Table_PromoteReward& conf);
    static const std::vector<Table_PromoteReward>& table_PromoteRewards();
    const View_ToPromoteData* myData() const { return OpenData<View_ToPromoteData>(); }
    const std::vector<engine::Ref<ToPromoteCard>>& Cards() const { return cards_; }

    static void Declare(engine::FieldsOf<View_ToPromote>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void ShowMask(bool show);
    void OnCardClick(const Table_PromoteApp& app);

    std::vector<engine::Ref<ToPromoteCard>> cards_;
    std::vector<engine::Connection> clicks_;  // the mask's, the close button's and each card's
};
