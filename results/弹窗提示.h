#pragma once
// The message popup of the result screens: "View_Popup_Single" in the Default group with the
// notice title, the given text and the confirm button, which closes it. The landing, the
// limited-time shop and the slot expansion all tell refusals and failed videos this way.
#include <cstdint>
#include <string>

namespace ResultPopup {

void 弹窗提示(const std::string& text);
// A text of the language table in the current language.
std::string TextOf(int32_t id);

// Texts of the result screens.
constexpr int32_t kNotice = 43102, kConfirm = 43032;
constexpr int32_t kVideoFailed = 44409, kNoVideo = 44410;

}  // namespace ResultPopup
