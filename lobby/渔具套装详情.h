#pragma once
// The details of one tackle set: its picture and name and one entry per piece with its value
// and price. In the tackle shop each entry opens the piece's detail popup, whose button buys
// it; the coin shop shows the same panel as a preview without buying. Each piece is charged
// in its own row's currency, and of two quick openings only the newer one fills the panel.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiRef.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class Bag详情Panel;

// One piece's entry in the set details; `类别` is set in the template.
class 套装渔具显示Ui物体 : public engine::WithFields<套装渔具显示Ui物体, engine::Behaviour> {
public:
    套装渔具显示Ui物体() { SetTypeName("套装渔具显示Ui物体"); }

    engine::Ref<engine::Button> 详情btn;
    渔具类别 类别 = 渔具类别::鱼竿;
    engine::Ref<engine::Text> 渔具名Txt;
    engine::Ref<engine::Image> 图标底img;
    engine::Ref<engine::Image> 图标Img;
    engine::Ref<engine::Text> 效果Txt;
    engine::Ref<engine::GameObject> 未解锁obj;
    engine::Ref<engine::GameObject> 已购买obj;
    engine::Ref<engine::GameObject> 价格obj;
    engine::Ref<engine::GameObject> 金币icon;
    engine::Ref<engine::GameObject> 钻石icon;
    engine::Ref<engine::Text> 价格Txt;

    int32_t 状态 = 1;              // 0 locked by level, 1 for sale, 2 bought: the popup's mode
    engine::Connection clicked;    // 详情btn's handler of the latest opening

    static void Declare(engine::FieldsOf<套装渔具显示Ui物体>& f);
};

class 渔具套装详情 : public engine::WithFields<渔具套装详情, engine::Behaviour> {
public:
    using 刷新回调 = std::function<void(货币类型)>;
    using 套装数据 = std::map<渔具类别, Table_渔具>;
    // Placement names of the purchase reports (ids from the settings).
    static constexpr const char* 金币渔具购买上报ID = "金币渔具购买";
    static constexpr const char* 钻石渔具购买上报ID = "钻石渔具购买";

    渔具套装详情() { SetTypeName("渔具套装详情"); }

    // Shows the set of level `lv` in currency `币`: loads its pictures, fills every piece and
    // then pops in. `购买后刷新` runs after each purchase with the bought row's currency while
    // `host` lives; an empty one makes the panel a preview (no prices, nothing to buy).
    void 设置数据(const engine::Owner& host, 刷新回调 购买后刷新, 货币类型 币, int32_t lv, 套装数据 套装数据dic);
    // An opening's refresh, kept by the handlers of its pieces: a popup left open from an
    // older opening refreshes the row it came from.
    struct 刷新 {
        engine::OwnedCallback<void(货币类型)> fn;
        engine::Connection link;
    };
    // Buys `数据` for the entry `ui`: funds and level are checked in the row's own currency;
    // the piece is equipped in place of its kind's, the price taken, `购买后刷新` run (when
    // given) and the player saved.
    void 购买渔具(const std::shared_ptr<刷新>& 购买后刷新, 套装渔具显示Ui物体* ui, const Table_渔具& 数据);
    void 关闭详情();

    static void 购买成功弹窗();
    static void 购买失败弹窗(const std::string& str);
    // "强度:{0}" and the like in the current language; throws std::out_of_range for a kind
    // outside 0-5.
    static std::string 效果Str(const Table_渔具& row);

    货币类型 货币() const { return 货币_; }

    engine::Ref<engine::GameObject> 弹窗Trs;
    engine::Ref<engine::Image> 套装图Img;
    engine::Ref<engine::Text> 套装名Txt;
    engine::Ref<Bag详情Panel> 渔具详情Panel;
    std::vector<engine::UiRef<套装渔具显示Ui物体>> 渔具uiObjs;
    engine::Ref<engine::Button> 关闭btn;

    static void Declare(engine::FieldsOf<渔具套装详情>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Show(uint64_t opening, std::shared_ptr<刷新> refresh, 货币类型 币, int32_t lv, 套装数据 dic);
    engine::Task<> Closing(uint64_t opening);
    void 打开渔具(const std::shared_ptr<刷新>& refresh, 套装渔具显示Ui物体* ui, const Table_渔具& row);

    货币类型 货币_ = 货币类型::金币;                  // of the set shown
    PopScale 弹窗Tween_;
    uint64_t opening_ = 0;  // counts openings and closings: the newer wins
    engine::Connection closeClicked_;
};
