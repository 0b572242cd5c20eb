/*
 * Shows a warning text and holds two caller-supplied actions until a button is pressed. Opening
 * fills the text and the actions before the body scales in, and both buttons end in the same
 * close. Closing runs as a routine that scales the body back, waits and then hides the object.
 * Opening or closing again first stops the waiting routine, so two closes never compete.
 */
#include "fishing/水族馆格位不足弹窗.h"

#include <utility>

#include "data/LocalizationManager.h"
#include "data/TackleNames.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int32_t kMessage = 44411;
constexpr int32_t kAreaNames = 4323100;  // "43231" and the area as two digits

// Replaces the first occurrence only; a text without the mark is left as it is.
void Replace(std::string& text, std::string_view mark, std::string_view with) {
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
}

}  // namespace

void 水族馆格位不足弹窗::Declare(FieldsOf<水族馆格位不足弹窗>& f) {
    f.Field("bgTrs", &水族馆格位不足弹窗::bgTrs);
    f.Field("提示txt", &水族馆格位不足弹窗::提示txt);
    f.Field("确定按钮", &水族馆格位不足弹窗::确定按钮);
    f.Field("取消按钮", &水族馆格位不足弹窗::取消按钮);
}

void 水族馆格位不足弹窗::Awake() {
    if (Button* b = 确定按钮.Get()) confirmClicked_ = b->OnClick().AddListener(*this, [this] { 确定按钮点击(); });
    if (Button* b = 取消按钮.Get()) cancelClicked_ = b->OnClick().AddListener(*this, [this] { 取消按钮点击(); });
}

std::string 水族馆格位不足弹窗::提示Str(渔场地图区域 area) {
    const LocalizationManager& texts = LocalizationManager::Instance();
    // The area's number is added to the base, so area 7 reads text 4323107. The two-digit form
    // holds for values 0 to 99.
    std::string name = texts.GetStrByIdNew(kAreaNames + static_cast<int32_t>(area));
    std::string message = texts.GetStrByIdNew(kMessage);
    Replace(message, "{0}", TackleNames::区域名(area));
    Replace(message, "{1}", name);
    return message;
}

void 水族馆格位不足弹窗::开启弹窗(渔场地图区域 area, std::function<void()> 确定action,
                                 std::function<void()> 前往水族馆action) {
    if (Text* t = 提示txt.Get()) t->SetText(提示Str(area));
    确定按钮点击时执行 = std::move(确定action);
    前往水族馆点击时执行 = std::move(前往水族馆action);
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) _doScale.PlayForward(*body);
}

void 水族馆格位不足弹窗::确定按钮点击() {
    // Taken before it runs: the cast it starts is paid once, however often the button is hit.
    if (auto action = std::exchange(确定按钮点击时执行, nullptr)) action();
    关闭弹窗();
}

void 水族馆格位不足弹窗::取消按钮点击() { 关闭弹窗(); }

void 水族馆格位不足弹窗::关闭弹窗() {
    // Under an inactive parent no animation could be seen, so the popup is hidden at once.
    // Clearing its own flag still matters: otherwise it would reappear when the parent is shown
    // again.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> 水族馆格位不足弹窗::Closing() {
    _doScale.PlayBackwards();
    // Hiding at once would cut off the scale-back started above.
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
}
