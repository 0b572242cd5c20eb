/*
 * Drives the age gate as a chain of callbacks. The tick starts the check, the check opens the
 * registration popup, the popup's button submits name and number, and the service's answer arrives
 * in OnVerified, which closes the popup, writes a message into it or opens it again later. The
 * `onclose` callback is handed along this whole chain, so the popup keeps its closing behaviour
 * after a network failure. A callback that needs the state looks it up again and does nothing when
 * another kind of state is current by then.
 */
#include "flow/states/State_System.h"

#include <cctype>

#include "platform/KVConfig.h"
#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/DebugAction.h"
#include "flow/GlobalData.h"
#include "fishing/MinorsPlayLimit.h"
#include "flow/realname/RealNameClient.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

using Machine = CheckedRef<FSM_System>;

// Callbacks that may run later reach the state through its machine, never through `this`.
State_System* StateOf(const Machine& machine) {
    // Null when the machine reference is empty or the current state is of another class, so
    // callers test the result. If a newer State_System is current, the callback acts on that one
    // and not on the object that created it.
    FSM_System* m = machine.Get();
    return m ? dynamic_cast<State_System*>(m->CurrentState()) : nullptr;
}

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

std::string TextOf(int id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// What the player typed, without any blank, the ID number's check letter upper-cased.
std::string Entry(const std::string& typed, bool upper) {
    // The casts to unsigned char are needed because std::isspace and std::toupper are undefined
    // for negative values, which the bytes of a UTF-8 name are where char is signed. With `upper`
    // set, " 12 34x" becomes "1234X".
    std::string out;
    for (char c : typed) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        out.push_back(upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c);
    }
    return out;
}

// "View_Popup_Single" with the title 43102, a message and the confirm label; its button closes
// it and then runs `after`.
void OpenMessage(int word, std::function<void()> after) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    views->OpenView<View_Popup>("View_Popup_Single", [word, after](View_Popup* popup) {
        if (!popup) return;
        popup->SetText("text_Title", TextOf(43102));
        popup->SetText("text_Word", TextOf(word));
        popup->SetButtonLabel("button_Middle/text", TextOf(43032));
        Ref<View_Popup> self(popup);
        // Runs `after` even when the popup is already gone; only the closing depends on the
        // reference.
        popup->SetButtonAction("button_Middle", [self, after] {
            if (View_Popup* p = self.Get()) p->Close();
            if (after) after();
        });
    });
}

View_Popup* OpenRegistration() {
    ViewManager* views = ViewManager::Instance();
    // An answer may arrive when the popup is no longer open, so null is an ordinary result and the
    // callers then show nothing.
    if (!views || !views->IsOpenedView(State_System::PopupKey)) return nullptr;
    return dynamic_cast<View_Popup*>(views->FindVisableView(State_System::PopupKey));
}

void CloseRegistration() {
    // Closes by key and not through the "close" button's action, so the `onclose` stored in that
    // action does not run and cannot bring the popup back.
    if (ViewManager* views = ViewManager::Instance()) views->CloseView(State_System::PopupKey);
}

}  // namespace

// Tests bytes, not characters: every byte of a multi-byte UTF-8 character has its top bit set, so
// one ASCII letter, digit or blank gives false, while a non-Chinese text such as "é" gives true.
bool State_System::IsChinese(const std::string& str) {
    if (str.empty()) return false;
    for (unsigned char c : str)
        if (!(c & 0x80)) return false;
    return true;
}

void State_System::EnterState(IState<FSM_System>* lastState) {
    (void)lastState;
    Machine machine = FSM;
    // Added before the switch is read, so a debug menu can open the popup with anti-addiction off.
    // The null callback means that closing it this way does not reopen it.
    DebugAction::AddAction("OpenAddcition", [machine] {
        if (State_System* s = StateOf(machine)) s->OpenAddcition(nullptr);
    });
    if (!KVConfig::Instance().AntiAddiction()) return;
    FSM_System* m = machine.Get();
    if (!m) return;
    if (m->HasFSMAction("AntiAddiction")) {
        // The login starts this state again; the first registration keeps working.
        Log::Info("State_System: the action AntiAddiction is already registered");
        return;
    }
    // The action can outlive this state object, so it reads the switch again on each call. With
    // the switch off, `onclose` is dropped without being run.
    m->SetFSMAction<std::function<void()>>("AntiAddiction", [machine](std::function<void()> onclose) {
        bool on = KVConfig::Instance().AntiAddiction();
        Log::Info(Str("注册防沉迷方法", TrueFalse(on)));
        if (!on) return;
        if (State_System* s = StateOf(machine)) s->OpenAddcition(std::move(onclose));
    });
}

void State_System::UpdateState(float deltaTime) {
    (void)deltaTime;
    if (!KVConfig::Instance().AntiAddiction()) return;
    UserData& user = UserData::Instance();
    const WallClock& clock = Engine::Current()->GetWallClock();
    const DateTime today = clock.Now().Date();
    if (user.DocRevision() != checkedRevision_ || today != checkedDay_ || clock.UtcOffsetMinutes() != checkedOffset_) {
        // The stored time is UTC but the day is judged by local date: at an offset of 480 minutes,
        // 16:30 UTC on the 1st is already 00:30 on the 2nd and counts as the new day.
        if (clock.ToLocal(user.今日首次登录时间()).Date() != today) user.Set今日首次登录时间(clock.UtcNow());
        // Read again after the possible write above, so that a revision changed by this write does
        // not trigger the check on the next tick.
        checkedRevision_ = user.DocRevision();
        checkedDay_ = today;
        checkedOffset_ = clock.UtcOffsetMinutes();
    }
    if (!user.Is18Plus() && !ifAntiAddiction) {
        // Set before the call, so later ticks do not open the popup again; from here on only the
        // close callback repeats the check.
        ifAntiAddiction = true;
        Open18Plus();
    }
}

void State_System::Open18Plus() {
    UserData& user = UserData::Instance();
    Log::Info(Str("实名认证:", TrueFalse(user.AntiAddiction())));
    // An unregistered player gets the popup and a registered minor the quit popup. For a
    // registered adult neither branch applies, which ends the reopening.
    if (!user.AntiAddiction()) {
        Machine machine = FSM;
        // Closing the popup brings it back for as long as the player is not verified.
        OpenAddcition([machine] {
            if (State_System* s = StateOf(machine)) s->Open18Plus();
        });
    } else if (!user.Is18Plus()) {
        MinorsPlayLimit::OpenQuitPopup();
    }
}

void State_System::OpenAddcition(std::function<void()> onclose) {
    Log::Info("oooooo1");
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    Machine machine = FSM;
    views->OpenView<View_Popup>(PopupKey, [machine, onclose](View_Popup* popup) {
        State_System* s = StateOf(machine);
        // If the state has been left before the popup is ready, its buttons get no actions from
        // here.
        if (popup && s) s->SetUpPopup(*popup, onclose);
    });
}

void State_System::SetUpPopup(View_Popup& popup, std::function<void()> onclose) {
    Machine machine = FSM;
    Ref<View_Popup> self(&popup);
    popup.SetButtonInteractable("button_Middle", true);
    popup.SetButtonAction("close", [self, onclose] {
        // Close comes first because `onclose` may at once open a popup under the same key.
        if (View_Popup* p = self.Get()) p->Close();
        if (onclose) onclose();
    });
    popup.SetButtonAction("button_Middle", [machine, self, onclose] {
        State_System* s = StateOf(machine);
        View_Popup* p = self.Get();
        if (s && p) s->Submit(*p, onclose);
    });
    // Each information panel opens from its button and hides again when tapped.
    for (const char* panel : {"button_reward", "button_instructions", "button_ensure"}) {
        // The panel's object is named after its button, "button_reward" giving
        // "button_rewardImage". The actions capture the string by value because they run after
        // this loop has ended.
        std::string image = Str(panel, "Image");
        popup.SetGameObjectActive(image, false);
        popup.SetButtonAction(panel, [self, image] {
            if (View_Popup* p = self.Get()) p->SetGameObjectActive(image, true);
        });
        popup.SetButtonAction(image, [self, image] {
            if (View_Popup* p = self.Get()) p->SetGameObjectActive(image, false);
        });
    }
}

void State_System::Submit(View_Popup& popup, std::function<void()> onclose) {
    std::string name = Entry(popup.GetInputFieldText("IdentityCardName"), false);
    std::string number = Entry(popup.GetInputFieldText("IdentityCardNumber"), true);
    // Blanks are already removed, so an entry of spaces alone also ends here, before `verifying`
    // is set.
    if (name.empty() || number.empty()) return;
    if (verifying) {
        // One answer per entry: a second request would show a second result.
        Log::Info("实名认证: the last entry is still being verified");
        return;
    }
    // Set before the request goes out: if the answer came during the call itself, setting it
    // afterwards would leave it true and block further submits.
    verifying = true;
    Machine machine = FSM;
    RealNameClient::ToAnti(GlobalData::AntiAddiction_AI(), name, number, [machine, onclose](int code) {
        if (State_System* s = StateOf(machine)) s->OnVerified(code, onclose);
    });
}

void State_System::OnVerified(int code, std::function<void()> onclose) {
    // Cleared before the code is examined, so every outcome, including a code without a case of
    // its own, allows another submit.
    verifying = false;
    switch (code) {
        case RealNameClient::Adult: {
            CloseRegistration();
            OpenMessage(43219, nullptr);
            UserData& user = UserData::Instance();
            // The stored mark makes the reward one-time. With the mark at 0 and 100 coins, the
            // first adult answer leaves 988 coins and the mark at 1; a later one adds nothing.
            if (user.CertificationAward() == 0) {
                user.SetCertificationAward(1);
                user.SetCoinCount(user.CoinCount() + 888);
                user.SetBigFishPropCount(user.BigFishPropCount() + 10);
                user.SetEXPPropCount(user.EXPPropCount() + 10);
                user.SetCoinPropCount(user.CoinPropCount() + 10);
                user.SetHook(user.Hook() + 20);
            }
            break;
        }
        case RealNameClient::Minor:
            // The popup stays open with both fields emptied, ready for another person's entry.
            if (View_Popup* p = OpenRegistration()) {
                p->ClearInputFieldText("IdentityCardName");
                p->ClearInputFieldText("IdentityCardNumber");
                p->ShowLog(TextOf(43220));
            }
            break;
        case RealNameClient::NetworkFailed: {
            CloseRegistration();
            Machine machine = FSM;
            // Confirming the message opens the registration again with the same `onclose`, so the
            // check that follows a close is kept.
            OpenMessage(43216, [machine, onclose] {
                if (State_System* s = StateOf(machine)) s->OpenAddcition(onclose);
            });
            break;
        }
        case RealNameClient::IdDataWrong:
        case 1:
        case RealNameClient::NotVerified:
            // Unlike the minor's case, the typed text stays in the fields and can be corrected.
            if (View_Popup* p = OpenRegistration()) p->ShowLog(TextOf(43176));
            break;
        default:
            break;
    }
}
