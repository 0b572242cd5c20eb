/*
 * Drives the loading screen's bar and message line. Opening resets both to empty, each SetMessage
 * call moves the bar one fixed step, and ShowMessage changes the words alone. Bar movement and its
 * percentage text both go through ProgressText::Advance.
 */
#include "ui/view/View_Loading.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/view/ProgressText.h"

using namespace engine;

void View_Loading::OnOpen() {
    if (Slider* bar = 加载slider.Get()) {
        bar->gameObject().SetActive(false);
        bar->SetValue(0);
    }
    // A step of 0 leaves the bar where it is but passes the percentage label along, so it matches
    // the emptied bar.
    进度有变化(0);
}

void View_Loading::进度有变化(float f) { ProgressText::Advance(加载slider.Get(), 加载text.Get(), f); }

void View_Loading::显示进度条() {
    if (Slider* bar = 加载slider.Get()) bar->gameObject().SetActive(true);
}

void View_Loading::SetMessage(const std::string& message) {
    if (Text* t = text_Message.Get()) t->SetText(message);
    进度有变化(kMessageStep);
}

void View_Loading::ShowMessage(int32_t textId) {
    if (Text* t = text_Message.Get()) t->SetText(LocalizationManager::Instance().GetStrByIdNew(textId));
}

void View_Loading::Declare(FieldsOf<View_Loading>& f) {
    f.Field("text_Message", &View_Loading::text_Message);
    f.Field("加载slider", &View_Loading::加载slider);
    f.Field("加载text", &View_Loading::加载text);
}
