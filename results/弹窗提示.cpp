/*
 * Opens the shared message popup for result screens, looking up its title and button in the
 * language table while the caller supplies finished text.
 */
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
    View_Popup::OpenMessage(TextOf(kNotice), text, TextOf(kConfirm));
}

}  // namespace ResultPopup
