/*
 * Fills three registries in one straight pass, without conditions or a result. Components go by
 * type alone into the registry of the engine passed in. The two render features and the volume
 * component each go in with a text name, through RenderPipeline and VolumeManager, which are
 * reached by their own Ensure calls and not through the engine argument. A new component type
 * needs both its include and its Add line here.
 */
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
#include "ui/widgets/Bag已装备Item.h"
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
    // Held by reference, so the Add calls below reach the engine's own registry and not a copy.
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Tweening::TweenAnimation>();
    // The view manager and the screens
    r.Add<wrn::Assets::Scripts::View::ViewManager>();
    r.Add<View_Popup>();
    r.Add<View_GlobalMask>();
    r.Add<View_Loading>();
    r.Add<View_Login>();
    r.Add<ViewClickGuide>();
    r.Add<View_Popup_ToPromote>();
    r.Add<View_Inten>();
    r.Add<View_Material>();
    // Widgets
    r.Add<MyBtn>();
    r.Add<AgreementBtn>();
    r.Add<StateBtnSetting>();
    r.Add<按钮控制骨骼反馈>();
    r.Add<按钮控制骨骼颜色反馈>();
    r.Add<NumberSprite>();
    r.Add<LoopScrollTest::LoopScroll::LoopScrollView>();
    r.Add<循环滚动展示>();
    r.Add<UGUISpriteAnimation>();
    r.Add<ImageBlink>();
    r.Add<FlyCoin>();
    // Tween, TweenAniamtion and the Tweening::TweenAnimation added first are three separate types.
    // The spelling of TweenAniamtion is that of its class, so correcting it on this line alone
    // would not compile.
    r.Add<Tween>();
    r.Add<TweenAniamtion>();
    r.Add<HyperLinkRichText>();
    r.Add<StarList>();
    r.Add<Stars>();
    r.Add<RewardItem>();
    r.Add<Bag已装备Item>();
    r.Add<CopyText>();
    r.Add<文字控制Tween>();
    r.Add<HUD_Animation_Utility>();
    // Developer harnesses of the tween engine
    r.Add<MiniAnimation::TestMiniAnim>();
    r.Add<MiniAnimation::TestMiniSeq>();
    // Screen fit, the second form system, post-processing
    r.Add<RectLayoutAdapter>();
    r.Add<LongScreenAdapter>();
    r.Add<FitNode>();
    r.Add<FitSize>();
    r.Add<FitView>();
    // UIForm has no include of its own above; its declaration arrives through another header, so
    // removing a form include that looks unneeded can break this line.
    r.Add<UIForm>();
    r.Add<UIFormDefault>();
    r.Add<UIloader>();
    r.Add<UISystemTest>();
    // An ordinary component, unlike DualKawaseBlurVolume below, which goes to the volume manager.
    r.Add<VolumeController>();
    // The render features a renderer configuration may name, and the blur's volume component.
    engine::RenderPipeline& pipeline = engine::RenderPipeline::Ensure();
    // The string is the name a configuration uses and the template argument is the class. Renaming
    // the class alone leaves configurations valid; changing the string cuts off those that hold
    // the old name.
    pipeline.RegisterFeature<DualKawaseBlurFeature>("DualKawaseBlurFeature");
    pipeline.RegisterFeature<OtterGrab>("OtterGrab");
    // Separate from the feature of the similar name: registering DualKawaseBlurFeature with the
    // pipeline does not make this volume component known to the volume manager.
    engine::VolumeManager::Ensure().RegisterComponent<DualKawaseBlurVolume>("DualKawaseBlurVolume");
}
