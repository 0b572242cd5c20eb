#pragma once
// The screen of a lost fish ("View_Failed"): the fish's name and icon, whether the line broke
// or the fish got away, the caller's tip, retry (back does the same) and the shop. Two offers
// by rewarded video: locking this very fish for the next cast (on about 30 % of failures), and
// a try-out of the best diamond tackle the player has unlocked (while try-out videos are left
// and no try-out runs).
//
// The fishing state opens it in the Overlay group and calls 设置数据 in the pre-open step.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Bag已装备Item;

// The try-out panel's parts.
struct 高级渔具体验套装ui {
    engine::Ref<engine::GameObject> trs;
    engine::Ref<engine::Text> 套装名txt;
    std::vector<engine::Ref<Bag已装备Item>> 渔具Items;
    engine::Ref<engine::Button> 看广告Btn;
};

class View_钓鱼失败 : public engine::WithFields<View_钓鱼失败, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float k锁定渔获概率 = 30;  // the lock is offered for a draw in [0, 100] at most this
    static constexpr int32_t k体验次数 = 3;     // try-out trips a watched video gives
    static constexpr size_t k套装件数 = 6;      // one piece per tackle kind
    // Placement names in the settings ("AdPlacement_" + the name holds the id).
    static constexpr const char* k锁定渔获广告 = "锁定渔获";
    static constexpr const char* k高级渔具套装广告 = "高级渔具套装";
    static constexpr const char* k首次失败上报 = "钓鱼失败";

    View_钓鱼失败() { SetTypeName("View_钓鱼失败"); }

    // Fills and arms the screen; both actions replace those of an earlier opening. The lock's
    // draw comes from the play stream.
    void 设置数据(bool lineBroke, const Table_鱼& fishRow, const std::string& tip, std::function<void()> onShop,
                  std::function<void()> onRetry);
    void 锁定渔获点击时();
    void 获取高级渔具套装点击时();
    // "View_Popup_Single" with `title`, `text` and the confirm button, which closes it.
    static void 弹窗提示(const std::string& title, const std::string& text);

    // The lock is offered for this draw of [0, 100].
    static bool 锁定渔获可显示(float draw) { return draw <= k锁定渔获概率; }
    // The offered set: the diamond rows unlocked at `level`, the six of highest level, ordered
    // by kind; empty when fewer than six are unlocked.
    static std::vector<const Table_渔具*> 体验套装(const std::vector<Table_渔具>& rows, int32_t level);

    std::function<void()> 重新钓鱼Action;
    const Table_鱼* 逃走的鱼table() const { return 逃走的鱼_ ? &*逃走的鱼_ : nullptr; }
    const std::vector<int32_t>& 要体验的渔具ids() const { return 要体验的渔具ids_; }
    bool 显示体验高级套装ui() const { return 显示体验高级套装ui_; }

    engine::Ref<engine::Button> 返回Btn;
    engine::Ref<engine::Button> 商店Btn;
    engine::Ref<engine::Button> 重新钓鱼Btn;
    engine::Ref<engine::Button> 锁定渔获Btn;
    高级渔具体验套装ui 体验高级套装ui;
    engine::Ref<engine::Text> 提示Txt;
    engine::Ref<engine::Image> 鱼Img;
    engine::Ref<engine::Text> 鱼名Txt;
    engine::Ref<engine::GameObject> 鱼线断obj;
    engine::Ref<engine::GameObject> 鱼逃跑obj;
    engine::Ref<engine::GameObject> bgTrs;  // the body that pops in

    static void Declare(engine::FieldsOf<View_钓鱼失败>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Task<> Opening();
    void 隐藏体验高级套装();

    std::optional<Table_鱼> 逃走的鱼_;
    std::vector<int32_t> 要体验的渔具ids_;
    bool 显示体验高级套装ui_ = false;
    std::function<void()> 商店Action_;
    uint64_t shown_ = 0;  // counts fillings: a fish icon lands only in the filling it was asked for
    Tweening::Tween _doScale, _doMove;
    std::optional<engine::Vector2> panelRest_;  // the try-out panel's place, taken once
    engine::RoutineHandle opening_;
    engine::Connection backClicked_, shopClicked_, retryClicked_, lockClicked_, videoClicked_;
};
