#pragma once
// The score screen of a landed fish that beats the player's best for its species. The three
// score parts (weight, length, power) count up one after another into one total while the
// strip of grade icons slides under a fixed marker; the earlier bests of the species stand in
// the strip as markers, and the grade reached is stamped at the end. A tap anywhere continues
// at once: the screen closes, calls the opener back, and what is left of the count ends
// without showing.
//
// The fishing state opens it as "View_Settlement" (Overlay group), then calls 设置鱼照片 and
// 播放评分动画 with the callback that shows the landed fish.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/PlayerRecords.h"
#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class SkeletonAnimation;
class Slider;
class Text;
}  // namespace engine

class Entity_Fish;
class Settlement_鱼标签;
class UGUISpriteAnimation;

class View_Settlement : public engine::WithFields<View_Settlement, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float kGradeSpacing = 280;  // between two grade icons of the strip
    static constexpr float kStripRestX = -500;   // the strip's x at a total of 0
    static constexpr float kStripStartX = 2500;  // off screen, before the entry
    static constexpr float kPointsPerSecond = 400;
    static constexpr float kTickPoints = 33;     // one count sound per this many points
    static constexpr int32_t kTickSound = 57, kStampSound = 58;
    static constexpr size_t kGradeIcons = 10;    // the strip's children, one per grade index

    View_Settlement() { SetTypeName("View_Settlement"); }

    int GetOrder() override { return 999; }

    // The opener's calls
    void 设置鱼照片(std::shared_ptr<engine::RenderTexture> texture);
    // Starts the count-up of `fish` against the species' record (nullptr for a first catch);
    // `onContinue` runs once, when the player taps to continue. The fish's values are copied:
    // the fish may go before the count ends.
    void 播放评分动画(const Entity_Fish& fish, const 已钓的鱼信息类* record, std::function<void()> onContinue);
    // The tap to continue: closes, marks the screen closed and calls back (once per count-up).
    void 当点击继续时();

    // Grade index of a total: how many thresholds it reaches, minus 1 (0 to 9; 9 is one past
    // the last grade, SSS, and reads its icon).
    static int32_t 评分等级Of(float total);
    int32_t 评分等级() const { return 评分等级Of(目标分数); }
    // The strip's anchored position for a total: x = f × 280 − 500, where f is the total's
    // place among the thresholds (f = 9 from 3000 on, growing past it).
    static engine::Vector2 计算评分等级条位置(float total);
    // A history marker's place inside the strip: (−f × 280, 0).
    static engine::Vector2 计算历史分数位置(float score);

    // State (read by tests)
    bool 关闭了 = false;
    bool 可以涨分了 = false;
    bool 冲分条涨了 = false;
    float 当前ui分数 = 0;
    float 目标分数 = 100;

    // Widgets
    engine::Ref<engine::SkeletonAnimation> 评分等级背景skeleton;
    engine::Ref<engine::RawImage> 鱼照片rawImg;
    engine::Ref<engine::GameObject> 鱼信息trs;
    engine::Ref<engine::Text> 鱼名txt;
    engine::Ref<engine::Text> 最高分txt;
    engine::Ref<Settlement_鱼标签> 鱼标签set;
    engine::Ref<UGUISpriteAnimation> 冲分条动画;
    engine::Ref<engine::Slider> 冲分条slider;
    engine::Ref<engine::GameObject> 重量历史trs, 长度历史trs, 力量历史trs;
    engine::Ref<engine::Text> 重量历史分txt, 长度历史分txt, 力量历史分txt;
    engine::Ref<engine::Text> 历史重量txt, 历史长度txt, 历史力量txt;
    engine::Ref<engine::GameObject> 新记录trs;
    engine::Ref<engine::Image> 评分等级img;
    engine::Ref<engine::GameObject> 冲分条handleObj;
    engine::Ref<engine::Text> 冲分条分数txt;
    engine::Ref<engine::Text> 冲分条评分项txt;
    engine::Ref<engine::GameObject> 所有等级图标trs;
    engine::Ref<engine::GameObject> 点击继续Obj;
    engine::Ref<engine::GameObject> 点击可跳过obj;
    engine::Ref<engine::GameObject> 弹簧称trs;
    engine::Ref<engine::CanvasGroup> bgFadeAndMoveCav;
    engine::AnimationCurve 冲分动画曲线 = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::GameObject> 评分特效obj;
    engine::Ref<engine::SkeletonAnimation> 评分特效底;
    engine::Ref<engine::Text> 评分特效txt;
    engine::Ref<engine::Button> 点击继续Btn;

    static void Declare(engine::FieldsOf<View_Settlement>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // What the count-up keeps of the fish.
    struct Catch {
        std::string 名称;
        float 重量 = 0, 长度 = 0;
        int32_t 重量评分 = 0, 长度评分 = 0, 力量评分 = 0;
        鱼标签 标签 = 鱼标签::无;
    };
    struct Rest {  // where the entry's moves end, taken from the template once
        engine::Vector2 弹簧称, 背景, 鱼信息, 盖章, 新记录;
    };

    engine::Task<> 评分动画(Catch fish, std::optional<已钓的鱼信息类> record);
    void Tween_PanelBG();
    engine::Task<> 冲分动画(int index, int32_t partScore, float shownValue);
    engine::Task<> 设置评分(std::string label, int32_t partScore, float previousTotal);
    engine::Task<> 评分等级盖章动画();
    void 放置等级条(float total);
    void KillTweens();

    std::function<void()> 点击屏幕继续;
    std::array<int32_t, 3> parts_{};  // this count-up's part scores
    int counted_ = 0;                 // parts already added to 目标分数
    engine::RoutineHandle countUp_;
    std::optional<Rest> rest_;
    Tweening::Sequence entry_;
    Tweening::Tween stripMove_, stampDrop_, recordSlide_;
    Tweening::Sequence labelClear_;  // takes the part's label off the effect after 900 ms
    engine::Connection continueClicked_;
};
