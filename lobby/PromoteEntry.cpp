/*
 * Decides once, at start, whether the promotion entry is visible, and if so picks its picture and
 * connects its click to the screen that it opens. Later changes to the switches are not looked at
 * again here.
 */
#include "lobby/PromoteEntry.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "lobby/View_ToPromote.h"
#include "platform/KVConfig.h"
#include "platform/PlatformUtility.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

void PromoteEntry::Declare(FieldsOf<PromoteEntry>& f) {
    f.Field("myBtn", &PromoteEntry::myBtn);
    widgets::NameListField(f, "promoteEntrySprites", &PromoteEntry::promoteEntrySprites);
}

bool PromoteEntry::Available() {
    const KVConfig& config = KVConfig::Instance();
    return (PlatformUtility::IsIOS() || PlatformUtility::isWX()) && config.AntiAddiction() && config.promoteFormActive;
}

void PromoteEntry::Start() {
    MyBtn* button = myBtn.Get();
    // Without a button the component's own object is shown or hidden instead, and no click is
    // connected.
    GameObject& shown = button ? button->gameObject() : gameObject();
    shown.SetActive(Available());
    if (!Available()) return;
    // An empty list keeps the picture set in the template, as there would be nothing to draw from.
    if (!promoteEntrySprites.empty())
        if (Image* image = shown.GetComponent<Image>()) {
            // Only the look: the UI's stream.
            image->SetSprite(promoteEntrySprites[Random::UI().Range(0, static_cast<int>(promoteEntrySprites.size()))]);
            // Runs after the sprite is set, since the size comes from that sprite.
            image->SetNativeSize();
        }
    if (button) clicked_ = button->onClick().AddListener(*this, [this] { ToPromoteEntryClick(); });
}

void PromoteEntry::ToPromoteEntryClick() {
    if (ViewManager* views = ViewManager::Instance())
        views->OpenView<View_ToPromote>(View_ToPromote::kKey, nullptr, ViewGroup::Default, View_ToPromoteData{true});
}
