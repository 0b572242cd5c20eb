#pragma once
// The detail popup of one tackle piece, shared by the bag (its button equips) and the tackle
// shop's set details (its button buys). The host sets the button's mode first, then shows a
// row; the button hides the popup at once after running the host's callback.
#include <cstdint>
#include <functional>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class Bag详情Panel : public engine::WithFields<Bag详情Panel, engine::Behaviour> {
public:
    using 按钮回调 = std::function<void(int32_t)>;  // takes the shown row's tackle id

    Bag详情Panel() { SetTypeName("Bag详情Panel"); }

    // Shows the popup for `table`: it scales in, the frame and the picture load one after the
    // other, then the texts are set and the button bound to `callback` (may be empty; owned
    // by `host`). Until then the button does nothing, and only the latest opening ever fills
    // or binds the popup. A kind outside 0-5 logs an error and ends the update after the level.
    void 显示弹窗(const Table_渔具& table, const engine::Owner& host, 按钮回调 callback);

    // Button modes, set before 显示弹窗 and kept by it. Bag: 0 "装备", 1 "已装备", 2 "体验中";
    // shop: 0 "未解锁", 1 "购买", 2 "已购买". Only 装备 and 购买 can be pressed; any other state
    // keeps the label and disables the button.
    void 背包设置数据(int32_t 装备状态);
    void 渔具商店设置数据(int32_t 购买状态);

    // "<color=#F9513B>强度:</color><size=30>{0}</size>" and the like; throws std::out_of_range
    // for a kind outside 0-5.
    static std::string 效果Str(const Table_渔具& table);

    engine::Ref<engine::GameObject> 弹窗bgTrs;
    engine::Ref<engine::Image> 渔具底板img;
    engine::Ref<engine::Image> 渔具img;
    engine::Ref<engine::Text> 等级txt;
    engine::Ref<engine::Text> 效果txt;
    engine::Ref<engine::Text> 名称txt;
    engine::Ref<engine::Text> 描述txt;
    engine::Ref<engine::Text> 按钮txt;
    engine::Ref<engine::Button> 按钮;

    static void Declare(engine::FieldsOf<Bag详情Panel>& f);

private:
    engine::Task<> Show(Table_渔具 table, uint64_t opening);
    engine::Task<> LoadInto(engine::Ref<engine::Image> image, std::string address);
    void SetMode(int32_t labelId, bool interactable);
    void Bind();

    PopScale pop_;
    uint64_t opening_ = 0;                      // counts openings: an older one stops at its next step
    engine::OwnedCallback<void(int32_t)> callback_;  // the latest opening's
    engine::Connection callbackLink_;           // keeps callback_ connected for its host
    engine::Connection clickLink_;              // the button's handler
    int32_t shownId_ = 0;                       // row id of the latest opening
};
