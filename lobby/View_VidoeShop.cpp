/*
 * Runs the video-reward screen: it opens with a sideways expansion and closes from its back button
 * or its top bar. The opener's data is copied once at init, and the top bar is bound to that
 * copy's shop action. The no-video message is static, so the developer action can show it without
 * an open screen.
 */
#include "lobby/View_VidoeShop.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/TaskScope.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/DebugAction.h"
#include "lobby/UserInfor.h"
#include "lobby/VideoRewardItem.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/AnimationTemplete.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;

namespace {

constexpr int32_t k提示 = 43102, k确定 = 43032, k视频商店 = 43016, k广告未准备好 = 44410;

std::string Lang(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

}  // namespace

void View_VidoeShop::Declare(FieldsOf<View_VidoeShop>& f) {
    f.Field("btnCoin", &View_VidoeShop::btnCoin);
    f.Field("btnHook", &View_VidoeShop::btnHook);
    f.Field("btnCoinProp", &View_VidoeShop::btnCoinProp);
    f.Field("btnExpProp", &View_VidoeShop::btnExpProp);
    f.Field("btnBigProp", &View_VidoeShop::btnBigProp);
    f.Field("userInfor", &View_VidoeShop::userInfor);
    f.Field("videoRewardTemplete", &View_VidoeShop::videoRewardTemplete);
    widgets::NameListField(f, "rewardIcons", &View_VidoeShop::rewardIcons);
    f.Field("canvasGroup", &View_VidoeShop::canvasGroup);
    f.Field("targetTrans", &View_VidoeShop::targetTrans);
    f.Field("button_Back", &View_VidoeShop::button_Back);
}

void View_VidoeShop::OpenNoVideo() { View_Popup::OpenMessage(Lang(k提示), Lang(k广告未准备好), Lang(k确定)); }

void View_VidoeShop::OnInit() {
    // The action captures nothing, so it does not depend on this screen object staying alive.
    DebugAction::AddAction("novideo", [] { OpenNoVideo(); });
    // The template is only a pattern for entries, so it must not show as an entry itself.
    if (VideoRewardItem* templ = videoRewardTemplete.Get()) templ->gameObject().SetActive(false);
    // Once per screen object: later openings keep this opener's coin-shop action.
    const ViewDataVideoShop* opened = OpenData<ViewDataVideoShop>();
    // Without open data `openShop` is an empty function, and the top bar receives it as such.
    data = opened ? *opened : ViewDataVideoShop{};
    if (MyBtn* b = button_Back.Get()) backClicked_ = b->onClick().AddListener(*this, [this] { Close(); });
    if (UserInfor* bar = userInfor.Get()) bar->Init(*this, data.openShop, [this] { Close(); }, Lang(k视频商店));
}

void View_VidoeShop::OnOpen() {
    // Runs on each opening, unlike the bindings in OnInit.
    AnimationTemplete::StartHorizontalExpansion(*this, targetTrans.Get(), canvasGroup.Get());
}
