#pragma once
// The cross-promotion popup. A tap on the promotion button (or, in the strong form, anywhere on
// the background) reports "LoginAD" to the iOS bridge and opens the promotion page in the
// system browser; only plain https addresses are opened, since the page's address can come
// from an online parameter.
//
// The popup hides itself by deactivating its object, not through the view manager: the
// manager then reports it closed and OnClose does not run.
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "ui/view/View.h"

namespace engine {
class Button;
}  // namespace engine

class View_Popup_ToPromote : public engine::WithFields<View_Popup_ToPromote, wrn::Assets::Scripts::View::View> {
public:
    static constexpr int kStrongCloseDelayMilliseconds = 5000;  // game time

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_ToPromote;
    engine::Ref<engine::Button> btn_BGButton;    // on the root; taken when the popup is created
    engine::Ref<engine::Button> btn_CloseChild;  // on btn_Close's first child; taken likewise

    // Strong: the background promotes, and the close button shows only after 5 s, closing
    // through its child alone. Otherwise: the close button shows at once and closes.
    void StrongShow(bool isStrong);

    int GetOrder() override { return 3; }

    // Template fields
    static void Declare(engine::FieldsOf<View_Popup_ToPromote>& f);

protected:
    void Awake() override;
    void OnOpen() override;

private:
    void Promote();
    void Hide();
    engine::Task<> ShowCloseLater();

    engine::RoutineHandle closeShow_;  // the strong form's wait; stopped by a hide or a new show
    engine::Connection bgClicked_;
    engine::Connection promoteClicked_;
    engine::Connection closeClicked_;
    engine::Connection closeChildClicked_;
};
