#pragma once
// The in-trip screen. The fight's widgets on it belong to the trip controller: the fishing
// state hands them over when the screen loads. The screen's own work is the frame around the
// fight: the prepare panel that slides in before a cast and out as it begins (ground name,
// equipped tackle, props with counts and in-use marks, golden bait, the premium set's trial
// count, navigation), the top bar, the pause button, the guide's arrow and typewriter dialog,
// the energy-skill animation and the catch photo. Buttons only raise named actions, which the
// fishing state binds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiRef.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"
#include "ui/view/ViewClickGuide.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class RectTransform;
class SkeletonAnimation;
class Text;
class Transform;
}  // namespace engine
class Bag已装备Item;
class DragSkill;
class Energy;
class FishIcon;
class FishingHUDAnimation;
class IUserInfor;
class MyBtn;
class ReelController;
class Tension;
class TextDang;
class 水族馆格位不足弹窗;
class 浮漂条;
class 甩杆条;
class 黄金鱼饵领取弹窗;

// The screen's open data, filled by the fishing state.
struct ViewGameData {
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
    std::function<void()> openVideoShop;
};

// The three props of the prepare panel, as the named action "action_UsingProp" carries them.
enum class PropType : int32_t { TimeProp = 0, ExpProp = 1, CoinProp = 2 };

class View_Game : public engine::WithFields<View_Game, wrn::Assets::Scripts::View::View> {
public:
    View_Game() { SetTypeName("View_Game"); }

    // Widgets, in the template's order. Any may be missing from a template: what uses it then
    // does nothing (the state logs what the controller does not get).
    engine::Ref<ReelController> reelController;
    engine::Ref<Tension> m_tension;
    engine::Ref<Energy> skillEneygy;
    engine::Ref<FishIcon> m_FishIcon;
    engine::Ref<engine::SkeletonAnimation> 鱼技能动画;
    engine::Ref<甩杆条> m_甩杆Bar;
    engine::Ref<浮漂条> m_FloatBar;
    engine::Ref<DragSkill> m_DragSkill;
    engine::Ref<MyBtn> 渔场Btn;
    engine::Ref<MyBtn> 返回Btn;
    engine::Ref<MyBtn> 去水族馆btn;
    engine::Ref<MyBtn> button_Pause;
    engine::Ref<FishingHUDAnimation> m_FishingHUDAnimation;
    engine::Ref<engine::GameObject> go_CoinProp;  // prop badges, set by the fishing state
    engine::Ref<engine::GameObject> go_ExpProp;
    engine::Ref<engine::GameObject> go_TimeProp;
    engine::Ref<engine::GameObject> water;  // the water overlay the controller fades
    engine::Ref<TextDang> dang;
    engine::Ref<engine::GameObject> 拍照隐藏obj;  // hidden while the catch photo is taken
    std::vector<engine::UiRef<engine::RectTransform>> GameTips;  // fight tips, by their objects
    engine::Ref<engine::GameObject> EnergySkillAnim;
    engine::Ref<MyBtn> btn_CoinProp;
    engine::Ref<MyBtn> btn_TimeProp;
    engine::Ref<MyBtn> btn_EXP_Prop;
    engine::Ref<engine::Text> text_CoinPropNum;
    engine::Ref<engine::Text> text_TimePropNum;
    engine::Ref<engine::Text> text_EXP_PropNum;
    engine::Ref<engine::GameObject> CoinProp_Using;  // in-use marks
    engine::Ref<engine::GameObject> TimeProp_Using;
    engine::Ref<engine::GameObject> ExpProp_Using;
    engine::Ref<engine::RectTransform> prepareRoot;
    engine::Ref<engine::RectTransform> rightLayout;
    engine::Ref<engine::RectTransform> downLayout;
    engine::Ref<engine::RectTransform> leftLayout;
    engine::Ref<engine::RectTransform> topLayout;
    engine::Ref<IUserInfor> userInfor;
    engine::Ref<engine::Text> 渔场名txt;
    engine::Ref<engine::GameObject> 体验皮肤obj;
    engine::Ref<engine::Text> 体验剩余次数txt;
    std::vector<engine::UiRef<Bag已装备Item>> 已装备items;  // indexed by tackle kind
    engine::Ref<水族馆格位不足弹窗> 水族馆格位不足弹窗_;  // template key "水族馆格位不足弹窗"
    engine::Ref<engine::RawImage> 钓鱼成功照片rawImg;
    engine::Ref<MyBtn> 黄金鱼饵btn;
    engine::Ref<engine::RectTransform> 鱼饵图标trs;
    engine::Ref<engine::Text> 黄金鱼饵次数txt;
    engine::Ref<黄金鱼饵领取弹窗> 黄金鱼饵弹窗;
    engine::Ref<engine::GameObject> 新手引导Obj;
    engine::Ref<engine::Text> 新手引导Txt;
    engine::Ref<MyBtn> MaskBtn;

    // State
    engine::Vector2 originReelPos;  // the reel control's anchored position at init
    bool 对话显示中 = false;        // the guide dialog is typing
    int32_t 引导index = 0;         // guide texts shown so far

    // The open data when it is a ViewGameData, else nullptr.
    const ViewGameData* myData() const;

    // Operations the fishing state and the template's controls call.
    void Reset();
    void PrepareGame();
    void OnEnerBattle();
    void 设置黄金鱼饵次数();
    void 打开黄金鱼饵弹窗();
    void UpdatePropNumText();
    void UpdatePropAnimation(bool isCoinUsing, bool isTimeUsing, bool isExpUsing);
    void OpenPropAnimation(bool coin, bool Exp, bool time);
    void CloseAllPropAnimation();
    void OnBtnPropClick(PropType type);
    void Open_View_Bag(ShopConfig::Bag_Type type);
    void Pause();
    void ShowEnergyAnim();
    void HideEnergyAnim();
    void SetImpactAnimationState(bool state);
    void ShowGuideClick(engine::RectTransform& targetRect, Vector2Int dir, float arrowScale);
    void CancelGuideClick();
    void HandleReelBtnClick();
    engine::Task<> 引导对话打字机效果(std::string 引导key, float 显示时长);
    void 引导对话点击了();
    void 当引导跳过了();
    // Guide step 19 done: the arrow points at the pause button, lifted above the guide's mask.
    void HandleNewGuideCompleteAction(int32_t id);

    static void Declare(engine::FieldsOf<View_Game>& f);

    static constexpr int kMaskMilliseconds = 400;  // touches blocked while the panel slides in
    static constexpr float kSlideInSeconds = 0.15f;
    static constexpr float kSlideOutSeconds = 0.3f;

protected:
    void OnInit() override;
    void OnOpen() override;
    void Start() override;

private:
    engine::Task<> BlockTouches();
    void StopSlides();
    void SetPropNum(engine::Ref<engine::Text>& text, int32_t count);

    Tweening::Tween _黄金鱼饵Tween;        // the icon's pulse, made once and paused or restarted
    std::vector<Tweening::Tween> slideIn_;  // the prepare panel's way in, while it runs
    Tweening::Sequence slideOut_;           // its way out, hiding the panel when done
    int opens_ = 0;                         // openings so far: a late mask task closes only its own
    // Buttons and events, all owned by this screen.
    engine::Connection maskClicked_, groundClicked_, backClicked_, aquariumClicked_, goldenClicked_;
    engine::Connection guideClicked_, skipClicked_, reelClicked_;
    engine::Connection pauseClicked_, coinClicked_, timeClicked_, expClicked_;
    engine::Connection coinCount_, expCount_, bigFishCount_, guideComplete_;
    engine::Connection slideOutDone_;
};
