#pragma once
// The tide treasure draw: up to five draws a day, each paid for by a rewarded video, drawing
// one reward of a fixed table of chances; the player's very first draw gives a bait instead.
// Amounts are paid through "View_领取收益" as obtained items. The lobby state opens it by its
// name in the Overlay group with a View_潮汐秘宝Data record. The draw comes from the play
// stream: it decides a reward.
#include <cstdint>
#include <functional>
#include <string>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/View.h"
#include "ui/view/ShopOpenData.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class View_潮汐秘宝抽奖 : public engine::WithFields<View_潮汐秘宝抽奖, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_潮汐秘宝抽奖";
    static constexpr const char* kProbabilityKey = "View_Popup_Probability";
    static constexpr int32_t k首次鱼饵 = 6005;
    // Placement names in the settings ("AdPlacement_" + name holds the id).
    static constexpr const char* k插屏广告上报Id = "潮汐秘宝插屏";
    static constexpr const char* k视频广告上报Id = "潮汐秘宝视频";
    static constexpr const char* k最后一次上报Id = "潮汐秘宝_最后一次";

    // One drawn reward; the others are 0.
    struct Reward {
        int coins = 0, experience = 0, energy = 0, diamonds = 0;
        bool operator==(const Reward&) const = default;
    };

    View_潮汐秘宝抽奖() { SetTypeName("View_潮汐秘宝抽奖"); }

    void 刷新抽取次数();
    // The draw button: nothing without draws left; else the video, and the draw once watched.
    void 看广告抽奖();
    void 概率公示();
    void 设置红点Obj(engine::GameObject* obj) { _红点obj = obj; }
    // Draws remain today.
    static bool 判断红点显示();
    static void 弹窗提示(const std::string& text);
    // The reward of r in [0, 100]: the first row of the table whose bound r does not exceed.
    static Reward 奖励(float r);

    // Template fields, in the design's order.
    engine::Ref<IUserInfor> uInfo;
    engine::Ref<engine::Text> 可抽奖次数txt;
    engine::Ref<engine::Text> 抽取BtnTxt;
    engine::Ref<engine::Button> 抽取Btn;
    engine::Ref<engine::GameObject> 获得鱼饵弹窗obj;
    engine::Ref<engine::Button> 概率Btn;
    engine::Ref<engine::Button> 获得鱼饵关闭Btn;

    static void Declare(engine::FieldsOf<View_潮汐秘宝抽奖>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void 看广告完成时进行抽奖();

    engine::Ref<engine::GameObject> _红点obj;
    bool pending_ = false;  // a video is being watched
    engine::Connection drawClicked_, probabilityClicked_, baitCloseClicked_;
};
