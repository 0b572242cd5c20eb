#include "ui/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"
#include "ui/anim/TestMiniAnim.h"
#include "ui/anim/TestMiniSeq.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/fit/FitNode.h"
#include "ui/fit/FitSize.h"
#include "ui/fit/FitView.h"
#include "ui/fit/LongScreenAdapter.h"
#include "ui/fit/RectLayoutAdapter.h"
#include "ui/form/UIFormDefault.h"
#include "ui/form/UISystemTest.h"
#include "ui/form/UIloader.h"
#include "ui/render/DualKawaseBlurFeature.h"
#include "ui/render/DualKawaseBlurVolume.h"
#include "ui/render/OtterGrab.h"
#include "ui/render/VolumeController.h"
#include "ui/view/ViewClickGuide.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/View_Inten.h"
#include "ui/view/View_Loading.h"
#include "ui/view/View_Login.h"
#include "ui/view/View_Material.h"
#include "ui/view/View_Popup.h"
#include "ui/view/View_Popup_ToPromote.h"
#include "ui/widgets/AgreementBtn.h"
#include "ui/widgets/CopyText.h"
#include "ui/widgets/FlyCoin.h"
#include "ui/widgets/HUD_Animation_Utility.h"
#include "ui/widgets/HyperLinkRichText.h"
#include "ui/widgets/ImageBlink.h"
#include "ui/widgets/LoopScrollView.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/NumberSprite.h"
#include "ui/widgets/RewardItem.h"
#include "ui/widgets/StarList.h"
#include "ui/widgets/Stars.h"
#include "ui/widgets/StateBtnSetting.h"
#include "ui/widgets/Tween.h"
#include "ui/widgets/TweenAniamtion.h"
#include "ui/widgets/UGUISpriteAnimation.h"
#include "ui/widgets/循环滚动展示.h"
#include "ui/widgets/按钮控制骨骼反馈.h"
#include "ui/widgets/按钮控制骨骼颜色反馈.h"
#include "ui/widgets/文字控制Tween.h"

void RegisterUi(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<Tweening::TweenAnimation>("TweenAnimation");
    // The view manager and the screens
    r.Register<wrn::Assets::Scripts::View::ViewManager>("ViewManager");
    r.Register<View_Popup>("View_Popup");
    r.Register<View_GlobalMask>("View_GlobalMask");
    r.Register<View_Loading>("View_Loading");
    r.Register<View_Login>("View_Login");
    r.Register<ViewClickGuide>("ViewClickGuide");
    r.Register<View_Popup_ToPromote>("View_Popup_ToPromote");
    r.Register<View_Inten>("View_Inten");
    r.Register<View_Material>("View_Material");
    // Widgets
    r.Register<MyBtn>("MyBtn");
    r.Register<AgreementBtn>("AgreementBtn");
    r.Register<StateBtnSetting>("StateBtnSetting");
    r.Register<按钮控制骨骼反馈>("按钮控制骨骼反馈");
    r.Register<按钮控制骨骼颜色反馈>("按钮控制骨骼颜色反馈");
    r.Register<NumberSprite>("NumberSprite");
    r.Register<LoopScrollTest::LoopScroll::LoopScrollView>("LoopScrollView");
    r.Register<循环滚动展示>("循环滚动展示");
    r.Register<UGUISpriteAnimation>("UGUISpriteAnimation");
    r.Register<ImageBlink>("ImageBlink");
    r.Register<FlyCoin>("FlyCoin");
    r.Register<Tween>("Tween");
    r.Register<TweenAniamtion>("TweenAniamtion");
    r.Register<HyperLinkRichText>("HyperLinkRichText");
    r.Register<StarList>("StarList");
    r.Register<Stars>("Stars");
    r.Register<RewardItem>("RewardItem");
    r.Register<CopyText>("CopyText");
    r.Register<文字控制Tween>("文字控制Tween");
    r.Register<HUD_Animation_Utility>("HUD_Animation_Utility");
    // Developer harnesses of the tween engine
    r.Register<MiniAnimation::TestMiniAnim>("TestMiniAnim");
    r.Register<MiniAnimation::TestMiniSeq>("TestMiniSeq");
    // Screen fit, the second form system, post-processing
    r.Register<RectLayoutAdapter>("RectLayoutAdapter");
    r.Register<LongScreenAdapter>("LongScreenAdapter");
    r.Register<FitNode>("FitNode");
    r.Register<FitSize>("FitSize");
    r.Register<FitView>("FitView");
    r.Register<UIForm>("UIForm");
    r.Register<UIFormDefault>("UIFormDefault");
    r.Register<UIloader>("UIloader");
    r.Register<UISystemTest>("UISystemTest");
    r.Register<VolumeController>("VolumeController");
    // The render features a renderer configuration may name, and the blur's volume component.
    engine::RenderPipeline& pipeline = engine::RenderPipeline::Ensure();
    pipeline.RegisterFeature<DualKawaseBlurFeature>("DualKawaseBlurFeature");
    pipeline.RegisterFeature<OtterGrab>("OtterGrab");
    engine::VolumeManager::Ensure().RegisterComponent<DualKawaseBlurVolume>("DualKawaseBlurVolume");
}
