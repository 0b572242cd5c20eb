#pragma once
// One kept fish of the aquarium screen: its icon, name, ground, sale value, size, grade stamp
// and rare or king mark, with the button that sells it. The screen fills it and opens it over
// its slot list; selling hands the slot index back to the screen before the panel scales out,
// so the list rebuilds while the panel closes.
#include <cstdint>
#include <functional>
#include <string>

#include "data/PlayerRecords.h"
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

class 水族馆_鱼详情Panel : public engine::WithFields<水族馆_鱼详情Panel, engine::Behaviour> {
public:
    using 卖鱼Action = std::function<void(int32_t itemId)>;

    // Stamps "钓鱼评级-0" to "钓鱼评级-9": a score of 3000 and above grades 9, one past SSS.
    static constexpr int32_t k评级Count = 10;

    水族馆_鱼详情Panel() { SetTypeName("水族馆_鱼详情Panel"); }

    // Fills the panel from the kept fish in slot `itemId`; `callback` replaces the one of an
    // earlier filling. A fish id without a row logs and leaves the texts of the row empty.
    void 设置信息(int32_t itemId, const 水族馆鱼信息类& info, 卖鱼Action callback);
    // Shows the panel and scales its body in (again from where it stands when still closing).
    void 打开详情();
    // Hands ItemId to the sell callback, once per filling, then closes.
    void 卖鱼按钮点击();
    // Scales the body back, hides the panel 200 ms later and lets go of the UI camera's
    // aquarium fish.
    void 关闭详情();

    // The stamp of a grade; a grade outside 0 to 9 takes the nearest stamp.
    static std::string 评级Sprite(int32_t grade);
    // "地点:" and the ground's name, text "41001{ground:00}".
    static std::string 地点Str(int32_t ground);

    engine::Ref<engine::GameObject> 详情bgTrs;  // the body that scales
    engine::Ref<engine::Image> 鱼图标img;
    engine::Ref<engine::Text> 鱼名txt;
    engine::Ref<engine::Text> 地点txt;
    engine::Ref<engine::Text> 金币txt;
    engine::Ref<engine::Text> 钻石txt;  // hidden, with the icon under it, for a fish worth no diamonds
    engine::Ref<engine::Text> 重量txt;
    engine::Ref<engine::Text> 长度txt;
    engine::Ref<engine::Image> 评级img;
    engine::Ref<engine::GameObject> 稀有iconObj;
    engine::Ref<engine::GameObject> 鱼王iconObj;
    engine::Ref<engine::Button> 卖鱼btn;
    engine::Ref<engine::Button> 关闭btn;
    卖鱼Action 当鱼被卖时执行;
    int32_t ItemId = -1;  // the slot shown

    static void Declare(engine::FieldsOf<水族馆_鱼详情Panel>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();
    engine::Task<> LoadSprites(std::string icon, std::string stamp, uint64_t filling);
    engine::Task<> LandSprite(engine::Ref<engine::Image> image, std::string address, uint64_t filling);

    PopScale _doScale;
    engine::Connection sellClicked_, closeClicked_;
    engine::RoutineHandle closing_;
    uint64_t filling_ = 0;  // a picture of an earlier filling never lands
};
