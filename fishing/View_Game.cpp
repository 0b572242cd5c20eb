#include "fishing/View_Game.h"

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/水族馆格位不足弹窗.h"
#include "fishing/黄金鱼饵领取弹窗.h"
#include "trip/DragSkill.h"
#include "trip/Energy.h"
#include "trip/FishIcon.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/ReelController.h"
#include "trip/Tension.h"
#include "trip/TextDang.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"
#include "ui/view/IUserInfor.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

void View_Game::Declare(FieldsOf<View_Game>& f) {
    f.Field("reelController", &View_Game::reelController);
    f.Field("m_tension", &View_Game::m_tension);
    f.Field("skillEneygy", &View_Game::skillEneygy);
    f.Field("m_FishIcon", &View_Game::m_FishIcon);
    f.Field("鱼技能动画", &View_Game::鱼技能动画);
    f.Field("m_甩杆Bar", &View_Game::m_甩杆Bar);
    f.Field("m_FloatBar", &View_Game::m_FloatBar);
    f.Field("m_DragSkill", &View_Game::m_DragSkill);
    f.Field("渔场Btn", &View_Game::渔场Btn);
    f.Field("返回Btn", &View_Game::返回Btn);
    f.Field("去水族馆btn", &View_Game::去水族馆btn);
    f.Field("button_Pause", &View_Game::button_Pause);
    f.Field("m_FishingHUDAnimation", &View_Game::m_FishingHUDAnimation);
    f.Field("go_CoinProp", &View_Game::go_CoinProp);
    f.Field("go_ExpProp", &View_Game::go_ExpProp);
    f.Field("go_TimeProp", &View_Game::go_TimeProp);
    f.Field("water", &View_Game::water);
    f.Field("dang", &View_Game::dang);
    f.Field("拍照隐藏obj", &View_Game::拍照隐藏obj);
    widgets::RefListField(f, "GameTips", &View_Game::GameTips);
    f.Field("EnergySkillAnim", &View_Game::EnergySkillAnim);
    f.Field("btn_CoinProp", &View_Game::btn_CoinProp);
    f.Field("btn_TimeProp", &View_Game::btn_TimeProp);
    f.Field("btn_EXP_Prop", &View_Game::btn_EXP_Prop);
    f.Field("text_CoinPropNum", &View_Game::text_CoinPropNum);
    f.Field("text_TimePropNum", &View_Game::text_TimePropNum);
    f.Field("text_EXP_PropNum", &View_Game::text_EXP_PropNum);
    f.Field("CoinProp_Using", &View_Game::CoinProp_Using);
    f.Field("TimeProp_Using", &View_Game::TimeProp_Using);
    f.Field("ExpProp_Using", &View_Game::ExpProp_Using);
    f.Field("prepareRoot", &View_Game::prepareRoot);
    f.Field("rightLayout", &View_Game::rightLayout);
    f.Field("downLayout", &View_Game::downLayout);
    f.Field("leftLayout", &View_Game::leftLayout);
    f.Field("topLayout", &View_Game::topLayout);
    f.Field("userInfor", &View_Game::userInfor);
    f.Field("渔场名txt", &View_Game::渔场名txt);
    f.Field("体验皮肤obj", &View_Game::体验皮肤obj);
    f.Field("体验剩余次数txt", &View_Game::体验剩余次数txt);
    widgets::RefListField(f, "已装备items", &View_Game::已装备items);
    f.Field("水族馆格位不足弹窗", &View_Game::水族馆格位不足弹窗_);
    f.Field("钓鱼成功照片rawImg", &View_Game::钓鱼成功照片rawImg);
    f.Field("黄金鱼饵btn", &View_Game::黄金鱼饵btn);
    f.Field("鱼饵图标trs", &View_Game::鱼饵图标trs);
    f.Field("黄金鱼饵次数txt", &View_Game::黄金鱼饵次数txt);
    f.Field("黄金鱼饵弹窗", &View_Game::黄金鱼饵弹窗);
    f.Field("新手引导Obj", &View_Game::新手引导Obj);
    f.Field("新手引导Txt", &View_Game::新手引导Txt);
    f.Field("MaskBtn", &View_Game::MaskBtn);
}

const ViewGameData* View_Game::myData() const { return OpenData<ViewGameData>(); }

void View_Game::OnInit() {}

void View_Game::OnOpen() {
    if (Text* t = 渔场名txt.Get()) {
        const Table_Map* map = Resources::Instance().GetMapTableFromId(UserData::Instance().MapId());
        t->SetText(map ? LocalizationManager::Instance().GetStrByIdNew(map->name) : "");
    }
}

void View_Game::Reset() {}
void View_Game::PrepareGame() {}
void View_Game::OnEnerBattle() {}
void View_Game::设置黄金鱼饵次数() {}
void View_Game::打开黄金鱼饵弹窗() {}
void View_Game::UpdatePropNumText() {}
void View_Game::UpdatePropAnimation(bool, bool, bool) {}
void View_Game::OpenPropAnimation(bool, bool, bool) {}
void View_Game::CloseAllPropAnimation() {}
void View_Game::OnBtnPropClick(PropType type) { RunAction("action_UsingProp", type); }
void View_Game::Open_View_Bag(ShopConfig::Bag_Type type) { RunAction("Open_View_Bag", type); }
void View_Game::Pause() { RunAction("Open_View_Pause"); }
void View_Game::ShowEnergyAnim() {}
void View_Game::HideEnergyAnim() {}
void View_Game::SetImpactAnimationState(bool) {}
void View_Game::ShowGuideClick(RectTransform&, Vector2Int, float) {}
void View_Game::CancelGuideClick() {}
void View_Game::HandleReelBtnClick() {}
Task<> View_Game::引导对话打字机效果(std::string, float) { co_return; }
void View_Game::引导对话点击了() {}
void View_Game::当引导跳过了() {}
