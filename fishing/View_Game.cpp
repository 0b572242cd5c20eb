/*
 * Runs the fishing screen's interface: the prepare panel at the edges, the reel, prop counters,
 * the golden bait button and the newcomer guide's pointer and dialogue. OnInit and Start attach
 * the listeners, OnOpen refreshes the values and calls PrepareGame, which slides the panel in, and
 * OnEnerBattle slides it out again. Most presses are handed on as named actions or through the
 * open data, so the screen itself decides little about the trip. What it shows is read from the
 * UserData and Resources singletons. The two slide directions share stored tweens and the reel's
 * first position, so StopSlides has to run before either one starts.
 */
#include "fishing/View_Game.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/base/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fishing/水族馆格位不足弹窗.h"
#include "framework/DeviceInfo.h"
#include "fishing/黄金鱼饵领取弹窗.h"
#include "trip/DragSkill.h"
#include "trip/Energy.h"
#include "trip/FishIcon.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/InGameInfo.h"
#include "trip/ReelController.h"
#include "trip/Tension.h"
#include "trip/TextDang.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"
#include "platform/IOS_SDK.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/widgets/Bag已装备Item.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr uint16_t kTrialText = 45550;  // "体验", as in "体验 2/3"
constexpr int32_t kGuideArrowStep = 19;  // its completion puts the arrow on the pause button

// The bag's tab of each tackle kind, for the equipped slots (indexed by kind).
constexpr ShopConfig::Bag_Type kBagOfKind[渔具类别Count] = {
    ShopConfig::Bag_Type::Rod,  ShopConfig::Bag_Type::Line, ShopConfig::Bag_Type::Reel,
    ShopConfig::Bag_Type::浮漂, ShopConfig::Bag_Type::Hook, ShopConfig::Bag_Type::Lure};

// Maps a null component to a null object, so the SetActive overloads can be given an unset field
// without a test at the call.
GameObject* ObjectOf(Component* c) { return c ? &c->gameObject() : nullptr; }
void SetActive(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// Any handle of an object or a component (Ref, UiRef).
template <class H>
void SetActive(const H& handle, bool on) {
    SetActive(ObjectOf(handle.Get()), on);
}

}  // namespace


// Ties each field name to its member. The strings are lookup keys, so renaming a member leaves its
// string as it is, and lists go through RefListField instead of Field.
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
    // The key has no trailing underscore although the member has one; this line is what matches
    // the two.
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

// May be null, so callers test the record, and then the callback in it, before use.
const ViewGameData* View_Game::myData() const { return OpenData<ViewGameData>(); }

// --- life -----------------------------------------------------------------------------------

void View_Game::OnInit() {
    // The bar asks the open data of the moment: the fishing state hands a new record on every open.
    if (IUserInfor* bar = userInfor.Get())
        bar->Init(*this,
                  [this](ShopConfig::Product_Type_All type) {
                      if (const ViewGameData* data = myData(); data && data->openCoinShop) data->openCoinShop(type);
                  },
                  {}, "");
    if (ReelController* reel = reelController.Get()) {
        // Taken before the first slide moves the reel. PrepareGame and OnEnerBattle both work out
        // their targets from this value rather than from the current position, so repeated slides
        // do not make the reel drift.
        originReelPos = RectTransform::Of(reel->gameObject()).AnchoredPosition();
        reelClicked_ = reel->OnClickReelBtn().AddListener(*this, [this] { HandleReelBtnClick(); });
    }
    // A button that is not set is skipped without a message; otherwise the connection goes into
    // the member passed as kept.
    auto bind = [this](Ref<MyBtn>& button, Connection& kept, std::function<void()> fn) {
        if (MyBtn* b = button.Get()) kept = b->onClick().AddListener(*this, std::move(fn));
    };
    bind(MaskBtn, maskClicked_, [this] {
        SetActive(MaskBtn, false);
        if (IOS_SDK* sdk = IOS_SDK::Instance()) sdk->DismissSKOverlay();
    });
    // These buttons carry no logic: each passes a name to RunAction, so the strings must match the
    // names the actions are registered under, character for character.
    bind(渔场Btn, groundClicked_, [this] { RunAction("View_Game打开渔场"); });
    bind(返回Btn, backClicked_, [this] { RunAction("View_Game返回"); });
    bind(去水族馆btn, aquariumClicked_, [this] { RunAction("View_Game打开水族馆"); });
    bind(黄金鱼饵btn, goldenClicked_, [this] { 打开黄金鱼饵弹窗(); });
    // The position in the list is the tackle kind, so slot 2 opens the bag on the Reel tab. The
    // loop stops at the shorter of the list and the table, and the number the slot passes to its
    // callback is ignored.
    for (size_t kind = 0; kind < 已装备items.size() && kind < std::size(kBagOfKind); ++kind)
        if (Bag已装备Item* slot = 已装备items[kind].Get(*this))
            slot->设置点击格子回调(*this, [this, kind](int32_t) { Open_View_Bag(kBagOfKind[kind]); });
    // The dialogue object takes taps that advance the text, while its child button skips the
    // guide. It is hidden after wiring and stays so until something activates it.
    if (GameObject* dialog = 新手引导Obj.Get()) {
        if (Button* b = dialog->GetComponent<Button>())
            guideClicked_ = b->OnClick().AddListener(*this, [this] { 引导对话点击了(); });
        if (GameObject* skip = dialog->Find("跳过Btn"))
            if (MyBtn* b = skip->GetComponent<MyBtn>())
                skipClicked_ = b->onClick().AddListener(*this, [this] { 当引导跳过了(); });
        dialog->SetActive(false);
    }
}

void View_Game::Start() {
    auto bind = [this](Ref<MyBtn>& button, Connection& kept, std::function<void()> fn) {
        if (MyBtn* b = button.Get()) kept = b->onClick().AddListener(*this, std::move(fn));
    };
    bind(button_Pause, pauseClicked_, [this] { Pause(); });
    SetActive(EnergySkillAnim.Get(), false);
    bind(btn_CoinProp, coinClicked_, [this] { OnBtnPropClick(PropType::CoinProp); });
    bind(btn_TimeProp, timeClicked_, [this] { OnBtnPropClick(PropType::TimeProp); });
    bind(btn_EXP_Prop, expClicked_, [this] { OnBtnPropClick(PropType::ExpProp); });
    // Held for the screen's life: the counts follow the save data even while it is closed.
    UserData& user = UserData::Instance();
    // The listeners react to changes alone; the first numbers on screen come from
    // UpdatePropNumText in OnOpen.
    coinCount_ = user.CoinPropCount_Change_Action.AddListener(
        *this, [this] { SetPropNum(text_CoinPropNum, UserData::Instance().CoinPropCount()); });
    expCount_ = user.EXPPropCount_Change_Action.AddListener(
        *this, [this] { SetPropNum(text_EXP_PropNum, UserData::Instance().EXPPropCount()); });
    // The big-fish prop's count goes into the text named for time. UpdatePropNumText makes the
    // same pairing, so the two must be changed together.
    bigFishCount_ = user.BigFishPropCount_Change_Action.AddListener(
        *this, [this] { SetPropNum(text_TimePropNum, UserData::Instance().BigFishPropCount()); });
    guideComplete_ = user.newGuideCompleteAction.AddListener(*this, [this](int32_t id) { HandleNewGuideCompleteAction(id); });
}

// Brings the screen back to its prepared state on every opening: leftover overlays and the guide
// pointer go first, then counts, panel and ground name are read afresh. A map id without a row
// gives an empty name.
void View_Game::OnOpen() {
    SetActive(MaskBtn, false);
    SetActive(钓鱼成功照片rawImg, false);
    CancelGuideClick();
    UpdatePropNumText();
    PrepareGame();
    if (Text* t = 渔场名txt.Get()) {
        const Table_Map* map = Resources::Instance().GetMapTableFromId(UserData::Instance().MapId());
        t->SetText(map ? LocalizationManager::Instance().GetStrByIdNew(map->name) : "");
    }
    // Must come before the task starts, because BlockTouches copies this number on its first line
    // to recognise its own opening.
    ++opens_;
    // The screen's own scope, not its activation: the mask closes even when the screen does first.
    Tasks().Run([this] { return BlockTouches(); }).Forget();
}

// Lays the global mask over the screen for a moment after opening. With openings at 0 and 200 ms,
// leaving load time aside, the first task wakes at 400 ms, finds the number changed and leaves the
// mask alone; the second closes it at 600 ms.
Task<> View_Game::BlockTouches() {
    const int opened = opens_;
    if (ViewManager* views = ViewManager::Instance())
        co_await views->OpenViewAsync<View_GlobalMask>("View_GlobalMask", ViewGroup::Top);
    co_await Delay(kMaskMilliseconds);
    // A newer opening holds the mask for its own 400 ms.
    if (opened != opens_) co_return;
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_GlobalMask");
}

// Puts the trip widgets back to their idle state: the reel visible, the tension gauge hidden and
// set to None, the tips off. Parts that are not set are skipped. The prepare panel and the prop
// marks are not touched here.
void View_Game::Reset() {
    if (ReelController* reel = reelController.Get()) {
        reel->gameObject().SetActive(true);
        reel->Reset();
    }
    if (Tension* tension = m_tension.Get()) {
        tension->gameObject().SetActive(false);
        tension->Init();
        tension->ChangeState(Tension::TensionState::None);
    }
    if (FishIcon* icon = m_FishIcon.Get()) icon->Init();
    if (DragSkill* drag = m_DragSkill.Get()) drag->ResetDrag();
    if (FishingHUDAnimation* hud = m_FishingHUDAnimation.Get()) hud->Init();
    for (const UiRef<RectTransform>& tip : GameTips) SetActive(ObjectOf(tip.Get(*this)), false);
}

// --- prepare panel --------------------------------------------------------------------------

void View_Game::StopSlides() {
    // A way out still running would hide the panel that has just come back in.
    slideOut_.Kill();
    // Drops the completion listener along with the tween, so the hide step of an abandoned
    // slide-out is no longer held.
    slideOutDone_ = {};
    for (const Tweening::Tween& t : slideIn_) t.Kill();
    slideIn_.clear();
}

// Slides the panel in and refreshes the tackle, trial and bait displays. It runs on opening and
// again when the bag is closed over this screen, so it must bear being called while the panel is
// already in or still moving.
void View_Game::PrepareGame() {
    using Tweening::Ease;
    StopSlides();
    SetActive(prepareRoot, true);
    const bool guide = NewcomerGuide::Instance().isInGuide();
    // During the newcomer guide the four edge layouts are hidden, though their slides still run;
    // the reel is not in this list and stays visible.
    for (Ref<RectTransform>* edge : {&rightLayout, &leftLayout, &downLayout, &topLayout}) SetActive(*edge, !guide);

    auto slide = [this](Tweening::Tween t) { slideIn_.push_back(t.SetEase(Ease::InSine)); };
    // Resting places are half a side in from zero: a right layout 300 wide stops at x = -150 and a
    // left one at 150, while a bottom layout 200 high stops at y = 100.
    if (RectTransform* r = rightLayout.Get()) slide(Tweening::DOAnchorPosX(*r, -0.5f * r->Width(), kSlideInSeconds));
    if (RectTransform* r = leftLayout.Get()) slide(Tweening::DOAnchorPosX(*r, 0.5f * r->Width(), kSlideInSeconds));
    if (RectTransform* r = downLayout.Get()) slide(Tweening::DOAnchorPosY(*r, 0.5f * r->Height(), kSlideInSeconds));
    // The top layout also clears the screen's safe area: with an inset of 44 and a height of 100
    // it stops at y = -94.
    if (RectTransform* r = topLayout.Get())
        slide(Tweening::DOAnchorPosY(*r, -(CurrentSafeArea().top + 0.5f * r->Height()), kSlideInSeconds));
    if (ReelController* reel = reelController.Get()) {
        RectTransform& r = RectTransform::Of(reel->gameObject());
        // The reel rests a quarter of its height above its first position while preparing: from y
        // = 100 with a height of 200 it goes to 150, and OnEnerBattle brings it back to 100.
        slide(Tweening::DOAnchorPosY(r, originReelPos.y + 0.25f * r.Height(), kSlideInSeconds));
    }

    // Kinds without a row, or with no slot for their index, are passed over, so such a slot keeps
    // whatever it showed before.
    for (const auto& [kind, row] : UserData::Instance().装备的渔具()) {
        const size_t index = static_cast<size_t>(kind);
        if (!row || index >= 已装备items.size()) continue;
        if (Bag已装备Item* slot = 已装备items[index].Get(*this)) slot->设置数据(*row);
    }

    const int32_t trials = UserData::Instance().高级渔具套装剩余体验次数();
    SetActive(体验皮肤obj.Get(), trials > 0);
    // The language table drops blanks, so the word comes from it and the count is added here.
    if (Text* t = 体验剩余次数txt.Get())
        t->SetText(Str(LocalizationManager::Instance().GetStrByIdNew(kTrialText), " ", trials, "/3"));

    设置黄金鱼饵次数();
}

// Slides the panel and the reel out as one sequence, so a single completion can hide prepareRoot
// after all of them have arrived. The slide-in is stopped first, since it drives the same
// coordinates.
void View_Game::OnEnerBattle() {
    using Tweening::Ease;
    StopSlides();
    Tweening::Sequence out = Tweening::NewSequence(*this);
    bool first = true;
    // The first tween is appended and the later ones joined to it, which makes them run side by
    // side; appending each would play them one after another. If first is still true afterwards,
    // nothing was added.
    auto add = [&out, &first](Tweening::Tween t) {
        t.SetEase(Ease::OutSine);
        if (first)
            out.Append(t);
        else
            out.Join(t);
        first = false;
    };
    // The way out ends at other distances than the way in: a right layout 300 wide goes from x =
    // -150 to 300, and a bottom layout 200 high from y = 100 to -100.
    if (RectTransform* r = rightLayout.Get()) add(Tweening::DOAnchorPosX(*r, r->Width(), kSlideOutSeconds));
    if (RectTransform* r = leftLayout.Get()) add(Tweening::DOAnchorPosX(*r, -r->Width(), kSlideOutSeconds));
    if (RectTransform* r = downLayout.Get()) add(Tweening::DOAnchorPosY(*r, -0.5f * r->Height(), kSlideOutSeconds));
    if (RectTransform* r = topLayout.Get()) add(Tweening::DOAnchorPosY(*r, 0, kSlideOutSeconds));
    if (ReelController* reel = reelController.Get())
        add(Tweening::DOAnchorPosY(RectTransform::Of(reel->gameObject()), originReelPos.y, kSlideOutSeconds));
    slideOut_ = out;
    if (first) {
        // Nothing to move: the panel goes at once.
        SetActive(prepareRoot, false);
        return;
    }
    // The connection is kept so that StopSlides can drop it when the panel is called back before
    // the slide has ended.
    slideOutDone_ = out.OnComplete(*this, [this] { SetActive(prepareRoot, false); });
}

// --- golden bait ----------------------------------------------------------------------------

void View_Game::设置黄金鱼饵次数() {
    // The count drives label, button and icon together. With 3 left the label reads "x3", the
    // button is disabled and the icon is still; with 0 the label is empty, the button is enabled
    // and the icon pulses.
    const int32_t n = UserData::Instance().黄金鱼饵次数();
    if (Text* t = 黄金鱼饵次数txt.Get()) t->SetText(n > 0 ? Str("x", n) : std::string());
    if (MyBtn* b = 黄金鱼饵btn.Get()) n == 0 ? b->Enable() : b->Disable();

    if (RectTransform* icon = 鱼饵图标trs.Get()) {
        Transform& t = icon->transform();
        // The pulse is built once and then paused or restarted. It swings between scale 1 and 1.2
        // without end, and auto-kill is off so the same tween can be used again on later calls; a
        // new one is made if it is no longer active.
        if (!_黄金鱼饵Tween.IsActive()) {
            t.SetLocalScale({1, 1, 1});
            _黄金鱼饵Tween = Tweening::DOScale(t, 1.2f, 1)
                                 .SetLoops(-1, Tweening::LoopType::Yoyo)
                                 .SetEase(Tweening::Ease::Linear)
                                 .SetAutoKill(false)
                                 .Pause();
        }
        if (n != 0) {
            // Pausing leaves the icon at whatever size the pulse had reached, so the scale is put
            // back to 1 by hand.
            _黄金鱼饵Tween.Pause();
            t.SetLocalScale({1, 1, 1});
        } else {
            _黄金鱼饵Tween.Restart();
        }
    }

    // Shown once the player has caught half of the ground's rare fish (fish kings aside).
    const int32_t ground = UserData::Instance().MapId();
    const auto& byGround = Resources::Instance().渔场_鱼库dic();
    auto it = byGround.find(ground);
    if (it == byGround.end()) {
        Log::Error(Str("渔场没有鱼: ground ", ground, " has no fish list; the golden bait stays hidden"));
        SetActive(黄金鱼饵btn, false);
        // Leaves before the share is worked out, but after the label and icon have been updated.
        return;
    }
    const auto& caughtBefore = UserData::Instance().钓过的鱼dic;
    int kept = 0, caught = 0;
    for (const Table_鱼* fish : it->second) {
        // Null rows, common fish and fish kings count neither as caught nor towards the total.
        if (!fish || !fish->是稀有鱼() || fish->是鱼王()) continue;
        ++kept;
        // Adds one for a fish that has an entry in the caught record, however often it was caught.
        caught += caughtBefore.count(fish->ID) != 0;
    }
    // The test on kept comes first and prevents a division by zero on a ground without such fish.
    // The percentage is rounded down: 3 of 7 gives 42 and hides the button, 4 of 7 gives 57 and 1
    // of 2 gives 50, which both show it.
    SetActive(黄金鱼饵btn, kept > 0 && caught * 100 / kept >= 50);
}

void View_Game::打开黄金鱼饵弹窗() {
    // The popup is handed a callback that runs the whole bait refresh again, so label, button and
    // icon follow a changed count without the screen being reopened.
    if (黄金鱼饵领取弹窗* popup = 黄金鱼饵弹窗.Get()) popup->开启弹窗(*this, [this] { 设置黄金鱼饵次数(); });
}

// --- props ----------------------------------------------------------------------------------

void View_Game::SetPropNum(Ref<Text>& text, int32_t count) {
    if (Text* t = text.Get()) t->SetText(std::to_string(count));
}

void View_Game::UpdatePropNumText() {
    UserData& user = UserData::Instance();
    SetPropNum(text_CoinPropNum, user.CoinPropCount());
    SetPropNum(text_EXP_PropNum, user.EXPPropCount());
    SetPropNum(text_TimePropNum, user.BigFishPropCount());
}

void View_Game::UpdatePropAnimation(bool isCoinUsing, bool isTimeUsing, bool isExpUsing) {
    SetActive(CoinProp_Using.Get(), isCoinUsing);
    SetActive(TimeProp_Using.Get(), isTimeUsing);
    SetActive(ExpProp_Using.Get(), isExpUsing);
}

// The parameter order differs from UpdatePropAnimation, where time comes before Exp, so the last
// two are swapped on the way. A call with (false, true, false) lights the experience mark.
void View_Game::OpenPropAnimation(bool coin, bool Exp, bool time) { UpdatePropAnimation(coin, time, Exp); }
void View_Game::CloseAllPropAnimation() { UpdatePropAnimation(false, false, false); }
void View_Game::OnBtnPropClick(PropType type) { RunAction("action_UsingProp", type); }
void View_Game::Open_View_Bag(ShopConfig::Bag_Type type) { RunAction("Open_View_Bag", type); }

// --- pause, effects -------------------------------------------------------------------------

void View_Game::Pause() {
    CancelGuideClick();
    RunAction("Open_View_Pause");
    UserData& user = UserData::Instance();
    ViewManager* views = ViewManager::Instance();
    // Step 19 is the one whose completion points at the pause button, so a press with 19 done and
    // 20 open is what step 20 asks for. It does not count once the guide is skipped or when its
    // popup is not up.
    if (user.IsTouristInfoCompleteNew(19) && !user.IsTouristInfoCompleteNew(20) && user.Skip() == 0 && views &&
        views->IsOpenedView("View_Popup_Guide")) {
        // Time scale, step record, guide-pause flag and popup belong together: the guide's hold on
        // the game is lifted in the same press that records the step.
        Time::SetTimeScale(1);
        user.CompleteTouristInfoNew(20, true);
        InGameInfo::m_bGameGuidePause() = false;
        views->CloseView("View_Popup_Guide");
    }
}

void View_Game::ShowEnergyAnim() { SetActive(EnergySkillAnim.Get(), true); }
void View_Game::HideEnergyAnim() { SetActive(EnergySkillAnim.Get(), false); }

void View_Game::SetImpactAnimationState(bool state) {
    if (FishingHUDAnimation* hud = m_FishingHUDAnimation.Get()) hud->SetImpact(state);
}

// --- guide ----------------------------------------------------------------------------------

void View_Game::HandleNewGuideCompleteAction(int32_t id) {
    if (id != kGuideArrowStep) return;
    MyBtn* pause = button_Pause.Get();
    if (!pause) return;
    // Lets the button's canvas sort on its own rather than with its parent while the pointer is on
    // it; CancelGuideClick switches this off again.
    if (Canvas* c = pause->gameObject().GetComponent<Canvas>()) c->SetOverrideSorting(true);
    ShowGuideClick(RectTransform::Of(pause->gameObject()), Vector2Int{-1, 0}, 1.2f);
}

void View_Game::ShowGuideClick(RectTransform& targetRect, Vector2Int dir, float arrowScale) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The callback holds a Ref instead of a bare pointer and tests it, because the pointer is a
    // separate view and its callback may come when this screen is gone.
    ViewClickGuideData data{[screen = Ref<View_Game>(this)] {
                                if (View_Game* v = screen.Get()) v->CancelGuideClick();
                            },
                            Ref<RectTransform>(&targetRect), dir, false, arrowScale};
    views->OpenViewAsync<ViewClickGuide>("ViewClickGuide", ViewGroup::Default, std::move(data)).Forget();
}

// Undoes both halves of the pointer: the pause button's own sorting and the view itself. Opening
// the screen, pausing and pressing the reel all call it without asking whether a pointer is up.
void View_Game::CancelGuideClick() {
    if (MyBtn* pause = button_Pause.Get())
        if (Canvas* c = pause->gameObject().GetComponent<Canvas>()) c->SetOverrideSorting(false);
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("ViewClickGuide");
}

void View_Game::HandleReelBtnClick() { CancelGuideClick(); }

// Types a guide text into the label over the given number of seconds. The key is taken by value,
// since the coroutine outlives the call that started it.
Task<> View_Game::引导对话打字机效果(std::string 引导key, float 显示时长) {
    Ref<Text> label = 新手引导Txt;
    if (Text* t = label.Get()) t->SetText("");
    const auto& texts = Resources::Instance().引导对话dic();
    auto it = texts.find(引导key);
    // An unknown key is typed as an empty text and still advances the index, so a missing entry
    // does not hold up the dialogue.
    if (it == texts.end()) Log::Warning(Str("View_Game: no guide text '", 引导key, "'"));
    const std::string text = it == texts.end() ? std::string() : it->second;
    // Counted in characters, not bytes: a Chinese character takes three bytes in UTF-8, and
    // cutting by bytes could split one.
    const size_t length = Utf8Count(text);
    对话显示中 = true;
    // A duration of 0, below or not a number shows the whole text at once.
    if (std::isfinite(显示时长) && 显示时长 > 0) {
        // Characters per second: 20 characters in 0.5 s make 40, so after 0.26 s floor(10.4) = 10
        // are shown.
        const float rate = static_cast<float>(length) / 显示时长;
        float timer = 0;
        // Ends when the time is up or when a tap has cleared the flag; the tap handler relies on
        // this to cut the typing short.
        while (timer < 显示时长 && 对话显示中) {
            co_await NextFrame();
            timer += Time::DeltaTime();
            const auto shown = static_cast<size_t>(std::floor(timer * rate));
            // The last frame can run past the duration and give more characters than there are,
            // hence the minimum.
            if (Text* t = label.Get()) t->SetText(Utf8Prefix(text, std::min(shown, length)));
        }
    }
    对话显示中 = false;
    if (Text* t = label.Get()) t->SetText(text);
    // Advanced once the full text stands, so the index names the text just finished and the next
    // tap chooses what follows.
    ++引导index;
}

// A tap during typing completes the current text; a tap after it moves on. At index 1 it types the
// second text, which raises the index to 2; the next tap types the third, and the tap at 3 closes
// the dialogue.
void View_Game::引导对话点击了() {
    if (对话显示中) {
        对话显示中 = false;  // the typewriter shows the rest at once
        return;
    }
    auto type = [this](std::string key, float seconds) {
        Tasks().Run([this, key = std::move(key), seconds] { return 引导对话打字机效果(key, seconds); }).Forget();
    };
    switch (引导index) {
        case 1: type("大厅_引导对话2", 1.f); break;
        case 2: type("大厅_引导对话3", 0.5f); break;
        case 3:
            // Completion is saved with the closing tap, not when the last text has been typed.
            UserData::Instance().Set大厅引导完成(true);
            SetActive(新手引导Obj.Get(), false);
            break;
        default: break;
    }
}

// Records the skip under its own flag, apart from the completion flag that the closing tap sets.
void View_Game::当引导跳过了() {
    SetActive(新手引导Obj.Get(), false);
    UserData::Instance().Set跳过新手引导(true);
}
