#pragma once
// The coin shop's own purchase confirmation: the price with its currency mark, a confirm and a
// cancel button. The body scales in over 0.2 s and back out before the popup hides.
//
// A confirmation runs the purchase at most once: the callback is taken out and both buttons
// are switched off before it runs, so a second tap in the closing 200 ms buys nothing.
#include <cstdint>
#include <functional>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CoinShop_确认购买提示 : public engine::WithFields<CoinShop_确认购买提示, engine::Behaviour> {
public:
    CoinShop_确认购买提示() { SetTypeName("CoinShop_确认购买提示"); }

    // Shows `花费` with the diamond mark (`是钻石`) or the coin mark, keeps `callback` for the
    // confirm button (it runs only while `host` lives) and opens the popup.
    void 设置提示信息(const engine::Owner& host, int64_t 花费, bool 是钻石, std::function<void()> callback);
    void 打开弹窗();
    // Runs the kept purchase once, then closes.
    void 确认购买();
    // Scales the body back and hides the popup 200 ms later (unless it is opened again).
    void 关闭弹窗();
    bool HasPurchase() const { return _购买回调.IsLive(); }

    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Text> 花费txt;
    engine::Ref<engine::GameObject> 钻石iconObj;
    engine::Ref<engine::GameObject> 金币iconObj;
    engine::Ref<engine::Button> 确认btn;  // runs 确认购买
    engine::Ref<engine::Button> 关闭btn;  // runs 关闭弹窗

    static void Declare(engine::FieldsOf<CoinShop_确认购买提示>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();
    void SetButtons(bool on);

    engine::OwnedCallback<void()> _购买回调;
    engine::Connection purchaseLink_;  // keeps _购买回调 connected for its host
    PopScale _tweener;
    engine::Connection confirmClicked_, closeClicked_;
    engine::RoutineHandle closing_;
};
