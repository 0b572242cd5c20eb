#include "results/弹窗提示.h"

#include "data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace ResultPopup {

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

void 弹窗提示(const std::string& text) {
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        Log::Warning("弹窗提示: no view manager for the message");
        return;
    }
    views->OpenView<View_Popup>("View_Popup_Single", [text](View_Popup* popup) {
        if (!popup) return;
        popup->SetText("text_Title", TextOf(kNotice));
        popup->SetText("text_Word", text);
        popup->SetButtonLabel("button_Middle/text", TextOf(kConfirm));
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
    });
}

}  // namespace ResultPopup
