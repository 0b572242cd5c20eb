/*
 * Wires the promotion popup once in Awake and picks its form on each open. StrongShow decides
 * which buttons react and when the close button appears; every tap then ends in Promote or Hide,
 * and Promote itself finishes by hiding the popup.
 */
#include "ui/view/View_Popup_ToPromote.h"

#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/IOS_SDK.h"
#include "ui/widgets/SafeUrl.h"

using namespace engine;

void View_Popup_ToPromote::Awake() {
    btn_BGButton = gameObject().GetComponent<Button>();
    if (Button* close = btn_Close.Get()) {
        // The child button is optional: with no children, or a first child without a Button, the
        // Ref stays empty and no handler is added.
        const auto& children = close->gameObject().Children();
        if (!children.empty()) btn_CloseChild = children.front()->GetComponent<Button>();
    }
    if (Button* b = btn_BGButton.Get()) bgClicked_ = b->OnClick().AddListener(*this, [this] { Promote(); });
    if (Button* b = btn_ToPromote.Get()) promoteClicked_ = b->OnClick().AddListener(*this, [this] { Promote(); });
    if (Button* b = btn_Close.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { Hide(); });
    if (Button* b = btn_CloseChild.Get()) closeChildClicked_ = b->OnClick().AddListener(*this, [this] { Hide(); });
}

void View_Popup_ToPromote::OnOpen() { StrongShow(UserData::Instance().ToPromoteTotalCount()); }

void View_Popup_ToPromote::StrongShow(bool isStrong) {
    // An earlier open's wait must not show the button early on this one.
    StopRoutine(closeShow_);
    Button* close = btn_Close.Get();
    if (close) close->gameObject().SetActive(false);
    if (Button* bg = btn_BGButton.Get()) bg->SetInteractable(isStrong);
    // In the strong form btn_Close itself does not react, so its child's own handler is the way to
    // close. The child sits below btn_Close and stays hidden with it until the wait ends.
    if (close) close->SetInteractable(!isStrong);
    if (isStrong)
        closeShow_ = StartRoutine([this] { return ShowCloseLater(); });
    else if (close)
        close->gameObject().SetActive(true);
}

Task<> View_Popup_ToPromote::ShowCloseLater() {
    // The button is fetched after the wait, since it may be gone 5 s later.
    co_await Delay(kStrongCloseDelayMilliseconds);
    if (Button* close = btn_Close.Get()) close->gameObject().SetActive(true);
}

void View_Popup_ToPromote::Promote() {
    IOS_SDK::Event("LoginAD");
    SafeUrl::OpenHttps(UserData::Instance().ToPromoteURL(), "View_Popup_ToPromote");
    Hide();
}

void View_Popup_ToPromote::Hide() { gameObject().SetActive(false); }

void View_Popup_ToPromote::Declare(FieldsOf<View_Popup_ToPromote>& f) {
    f.Field("btn_Close", &View_Popup_ToPromote::btn_Close);
    f.Field("btn_ToPromote", &View_Popup_ToPromote::btn_ToPromote);
}
