#pragma once
// The popup through which every reward outside a trip is collected: offline and quick
// earnings, the aquarium exhibition and the welfare and draw screens. It shows the amounts
// under one of three titles, collects them (or doubles them by video first) and credits each
// amount when its flight reaches the top bar; experience that raises the level is followed by
// the level-up bonus and popup.
//
// One popup serves one reward: the first press of collect or double disables both buttons and
// a second press grants nothing. An amount is credited exactly once, on arrival, or when its
// flight is dropped before it arrives.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/LevelUp.h"
#include "ui/view/RewardCollect.h"
#include "ui/view/View.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class View_领取收益 : public engine::WithFields<View_领取收益, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_领取收益";
    static constexpr const char* kLevelupKey = LevelUp::kPopupKey;
    // 领取类型
    static constexpr int k展览收益 = RewardCollect::k展览收益;
    static constexpr int k离线收益 = RewardCollect::k离线收益;
    static constexpr int k获得物品 = RewardCollect::k获得物品;
    static constexpr int32_t kLevelUpHook = LevelUp::kHook;
    static constexpr int32_t kLevelUpSound = LevelUp::kSound;
    static constexpr int kMaxDiamondPictures = 10;
    // Placement names in the settings ("AdPlacement_" + name holds the id).
    static constexpr const char* k离线Banner上报Id = "离线Banner";
    static constexpr const char* k离线双倍广告上报Id = "离线双倍";
    static constexpr const char* k离线领取上报Id = "离线领取";

    View_领取收益() { SetTypeName("View_领取收益"); }

    // Fills the popup for one reward; a later call replaces an earlier reward not yet collected.
    void 设置数据(int 领取类型, IUserInfor* topBar, engine::TimeSpan offlineDuration, int coins, int experience,
                int energy, int diamonds, bool showDouble);
    // Starts the four flights and closes. Once per 设置数据.
    void 领取收益();
    // Asks for the doubling video; watched, every amount doubles and is collected.
    void 双倍领取收益();
    // After the experience has arrived: when the level rose past oldLevel, the bonus, the
    // fireworks and the level-up popup, once however many levels were gained.
    void 经验动画完成(uint16_t oldLevel);
    // "View_Popup_Single" with the notice title and `text`; its button closes it.
    static void 弹窗提示(const std::string& text);

    // Opens the popup by its name in the Default group and fills it in the pre-open step: what
    // every opener calls.
    static void Open(int 领取类型, IUserInfor* topBar, engine::TimeSpan offlineDuration, int coins, int experience,
                     int energy, int diamonds, bool showDouble);
    // "离线时长: 01:02:03": the hours, minutes and seconds components of the span.
    static std::string 离线时长Str(engine::TimeSpan duration);
    // Pictures a diamond flight shows for an amount: the amount up to 10, at least 3.
    static int DiamondPictures(int diamonds);
    // The level-up bonus of the level reached (LevelUp::升级奖励). Returns its coins.
    static int32_t 升级奖励(uint16_t newLevel);

    int 金币数量() const { return 金币数量_; }
    int 经验数量() const { return 经验数量_; }
    int 体力数量() const { return 体力数量_; }
    int 钻石数量() const { return 钻石数量_; }
    int 领取类型() const { return 领取类型_; }
    bool Collected() const { return collected_; }

    // Template fields, in the design's order.
    engine::Ref<engine::GameObject> 弹窗Trs;  // the body that scales
    engine::Ref<engine::GameObject> 展览收益titleObj;
    engine::Ref<engine::GameObject> 离线收益titleObj;
    engine::Ref<engine::GameObject> 获得物品titleObj;
    engine::Ref<engine::Text> 离线时长txt;
    engine::Ref<engine::GameObject> 金币obj;
    engine::Ref<engine::GameObject> 经验obj;
    engine::Ref<engine::GameObject> 体力obj;
    engine::Ref<engine::GameObject> 钻石obj;
    engine::Ref<engine::Text> 金币数量txt;
    engine::Ref<engine::Text> 经验数量txt;
    engine::Ref<engine::Text> 体力数量txt;
    engine::Ref<engine::Text> 钻石数量txt;
    engine::Ref<engine::GameObject> 双倍领取按钮obj;
    engine::Ref<engine::Button> 领取按钮;
    engine::Ref<engine::Button> 双倍领取按钮;

    static void Declare(engine::FieldsOf<View_领取收益>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void SetButtons(bool interactable);
    engine::Task<> Closing();

    int 金币数量_ = 0, 经验数量_ = 0, 体力数量_ = 0, 钻石数量_ = 0;
    int 领取类型_ = k获得物品;
    PopScale _弹窗Tween;
    engine::Ref<IUserInfor> _userInfor;  // the opener's top bar: where the flights end
    bool collected_ = false;             // this reward's collect has started
    bool videoPending_ = false;          // the doubling video is being watched
    uint64_t reward_ = 0;                // counts 设置数据 calls: a late video answer belongs to its own reward
    engine::Connection collectClicked_, doubleClicked_;
    engine::RoutineHandle closing_;
};
