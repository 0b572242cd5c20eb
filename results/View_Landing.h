#pragma once
// The screen after a landed fish: its name, weight, length, grade stamp and worth, whether the
// aquarium already holds the species, and the two ways to dispose of it, sold at a multiplier
// or kept. The fishing state opens it ("View_Landing", Overlay group) with a View_LandingData
// and does every choice through the record's callbacks: the screen never credits coins nor
// stores the fish. It also hosts the limited-time shop, the slot expansion of a full
// aquarium, a water overlay and the landing steps of the newcomer guide.
//
// Sale multipliers: 1 without golden-catch uses, 3 with them (one is spent), 5 by video for
// a grade above 6 while the day's video sales last; the limited-time shop right adds 2 to
// each. The entry animation's end or its skip calls AnimaAction once per opening.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"
#include "ui/view/LandingScreen.h"
#include "ui/view/View.h"
#include "ui/view/View_LandingData.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class IUserInfor;
class MyBtn;
class Settlement_鱼标签;
class 水族馆扩展格Panel;
class 限时商店按钮;
class 限时商店弹窗;

class View_Landing : public engine::WithFields<View_Landing, wrn::Assets::Scripts::View::View>, public LandingScreen {
public:
    // Names of the placements in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* 五倍出售广告上报Id = "落地五倍出售";
    static constexpr const char* Banner上报Id = "落地Banner";
    static constexpr const char* 插屏广告上报Id = "落地插屏";
    static constexpr const char* 黄金渔获上报Id = "落地黄金渔获";
    static constexpr int32_t kSubTitle = 43116;
    static constexpr int32_t kVideoSaleGrade = 6;  // the video sale needs a grade above it
    static constexpr double kBonusMarginSeconds = 10;  // the shop right must outlast this
    static constexpr int32_t kOfferPercent = 5;
    static constexpr int32_t kBannerAfterSuccesses = 3;

    View_Landing() { SetTypeName("View_Landing"); }

    // The seven layers that a guide step may draw above its mask, in this order.
    enum class Layer { 评分星级, 长度, 重量, 售卖金币, 获得经验, 出售按钮, 收藏按钮, Count };

    // Badges: setting one shows or hides it at scale 0 (the entry animation pops it in).
    void SetNew(bool on) { SetBadge(New_Obj, on); }
    void SetBoss(bool on) { SetBadge(Boss_Obj, on); }
    void SetBig(bool on) { SetBadge(Big_Obj, on); }
    void SetSpecial(bool on) { SetBadge(Special_Obj, on); }
    void SetRecord(bool on) { SetBadge(Record_Obj, on); }
    bool New() const { return BadgeShown(New_Obj); }
    bool Boss() const { return BadgeShown(Boss_Obj); }
    bool Big() const { return BadgeShown(Big_Obj); }
    bool Special() const { return BadgeShown(Special_Obj); }
    bool Record() const { return BadgeShown(Record_Obj); }

    // Water overlay: shown (or hidden) at full opacity, then faded out after 2 s.
    void ShowWater(bool state, bool rarity);
    // At once, or after 2 s over 2 s.
    void HideWater(bool anim);

    // Choices
    void ChangeAllButtonState(bool state) override;  // the keep and sale buttons
    void SetButtonInteractable(LandingButton button, bool state) override;
    engine::Transform* ButtonTransform(LandingButton button) const override;
    // Sells at `n`: the buttons go dead first, so one landing sells once.
    void Sale(int32_t n);
    // Keeps the fish, or offers one more slot when the area's aquarium is full.
    void Aqua();
    void GuideNext();
    void 看广告5倍出售();
    // Ends the entry at once: its end step runs (AnimaAction, once) and the badges stand full.
    void EndAnima();

    // The landing guide's step `resultGuideId` (1 to 5): its text, its layer above the mask and
    // the click guide; done when the player taps the highlighted element.
    engine::Task<> TouristResultNew(int32_t resultGuideId);
    void OverGuide();

    // Where the reward flights end: the top bar's targets (nullptr without a bar).
    engine::Transform* transExpBar() const override;
    engine::Transform* transCoin() const override;
    engine::Transform* transDiamond() const override;

    // What this opening decided (the state and tests read them).
    bool 显示看广告5倍出售按钮() const { return _显示看广告5倍出售按钮; }
    bool 限时商店叠加2倍出售() const { return _限时商店叠加2倍出售; }
    bool 新记录() const { return 新记录_; }
    const View_LandingData& data() const { return data_; }

    // "{0:F1} KG" of grams / 1000 and "{0:F1} CM"; a value that is not finite shows 0.0.
    static std::string 重量Str(float grams);
    static std::string 长度Str(float centimetres);
    // The stamp of a grade index: every index has one (below 0 the first, past the end the last).
    static const std::string* 评分Sprite(const std::vector<std::string>& sprites, int32_t grade);

    // Template fields, in the design's order
    // The highlight layers, one per Layer.
    engine::Ref<engine::Canvas> 评分星级cav, 长度cav, 重量cav, 售卖金币cav, 获得经验cav, 出售按钮cav, 收藏按钮cav;
    engine::Ref<限时商店按钮> 限时商店;
    engine::Ref<限时商店弹窗> 限时商店弹窗_;  // template key "限时商店弹窗"
    engine::Ref<MyBtn> btn_看广告5倍出售;
    engine::Ref<Settlement_鱼标签> 鱼标签显示;  // the fish's tags, stamped in with the entry
    engine::Ref<engine::Text> 广告5倍出售按钮txt;
    engine::Ref<engine::GameObject> 黄金出售剩余obj;
    engine::Ref<engine::Text> 黄金出售剩余txt;
    engine::Ref<engine::Text> 出售按钮txt;
    engine::Ref<MyBtn> btn_Next;
    engine::Ref<IUserInfor> userInfor;
    engine::Ref<engine::Button> btnEndAction;  // the full-screen tap that skips the entry
    engine::Ref<engine::GameObject> New_Obj, Boss_Obj, Big_Obj, Special_Obj, Record_Obj;
    std::vector<std::string> recordSprites;  // grade stamps by grade index 0 to 9
    engine::Ref<engine::Text> 鱼名txt, 长度txt, 重量txt, 售卖金币txt, 获得经验txt, 钻石txt;
    engine::Ref<engine::Image> 评分img;
    engine::Ref<engine::RectTransform> 获得trs;
    engine::Ref<engine::GameObject> 钻石obj;
    engine::Ref<MyBtn> btnSaleTrans;  // the sale button
    engine::Ref<MyBtn> btnAquaTrans;  // the keep button
    engine::Ref<engine::Text> textShow;  // the guide text
    engine::Ref<engine::GameObject> bottom;
    engine::Ref<engine::GameObject> 已拥有obj, 未拥有obj;
    engine::Ref<engine::RectTransform> 新记录trs;
    engine::Ref<水族馆扩展格Panel> 扩展格Panel;
    engine::Ref<engine::CanvasGroup> waterFade;  // on the water overlay

    static void Declare(engine::FieldsOf<View_Landing>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void SetBadge(engine::Ref<engine::GameObject>& badge, bool on);
    bool BadgeShown(const engine::Ref<engine::GameObject>& badge) const;
    void 设置出售按钮(Entity_Fish& fish);
    void 填写渔获(Entity_Fish& fish);
    void 设置限时商店回调(bool golden);
    void PlayUIAnima(Entity_Fish& fish);
    void 入场结束(uint64_t opening);
    void 扩展格确认(int32_t amount);
    void SetLayer(Layer layer, bool above);
    engine::Canvas* LayerOf(Layer layer) const;
    void SetLabel(const engine::Ref<engine::Text>& text, int32_t id);
    Tweening::Tween Slide(engine::RectTransform& rect, engine::Vector2 rest, float delay);
    void KillEntry(bool complete);

    View_LandingData data_;
    bool _显示看广告5倍出售按钮 = false;
    bool _限时商店叠加2倍出售 = false;
    bool 新记录_ = false;
    engine::Vector2 textShowPosi;  // the guide text's place, taken at init
    Tweening::Sequence sequence;     // the running entry
    Tweening::Sequence waterSeq_;    // the running water fade
    std::vector<Tweening::Tween> entryTweens_;  // slides the entry started beside its sequence
    std::array<engine::Vector2, 4> restPos_{};  // name, weight, length, rewards: their places
    uint64_t opening_ = 0;      // counts openings, so late answers of an old one do nothing
    bool animaCalled_ = true;   // AnimaAction ran for this opening
    bool sold_ = false;         // this opening sold the fish
    std::function<void(bool, bool)> waterBefore_;  // the invoker's event before this opening joined it
    bool waterJoined_ = false;
    engine::Connection saleClicked_, videoClicked_, aquaClicked_, nextClicked_, skipClicked_, shopClicked_;
    engine::Connection entryEnd_, recordIn_;  // the entry's end step; the new-record mark's slide
};
