#pragma once
// The loading screen shown while a fishing ground, the aquarium or the lobby loads: a message
// line and a bar with its percentage. Each open starts with the bar hidden and empty; a caller
// shows the bar and fills it step by step.
#include <cstdint>
#include <string>

#include "engine/assets/WithFields.h"
#include "ui/view/View.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class View_Loading : public engine::WithFields<View_Loading, wrn::Assets::Scripts::View::View> {
public:
    static constexpr float kMessageStep = 0.15f;  // seven steps fill the bar

    engine::Ref<engine::Text> text_Message;
    engine::Ref<engine::Slider> 加载slider;
    engine::Ref<engine::Text> 加载text;

    // One loading step: the message, and the bar 0.15 further.
    void SetMessage(const std::string& message);
    // A message line by text id (an id without a text shows its number); the bar stays.
    void ShowMessage(int32_t textId);
    void 显示进度条();
    void 进度有变化(float f);

    int GetOrder() override { return 1; }

    // Template fields
    static void Declare(engine::FieldsOf<View_Loading>& f);

protected:
    void OnOpen() override;
};
