/*
 * Decides on each tick whether a minor's trip must hold. HoldTrip checks the run's flag first,
 * then whether the rules apply, then the minutes since the day's first login; Open_AntiAddiction
 * adds the minutes since the player last went offline, sets the flag and opens the popup. Once the
 * flag is set, the later checks are no longer reached.
 */
#include "fishing/MinorsPlayLimit.h"

#include "data/Config.h"
#include "platform/KVConfig.h"
#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "framework/singleton/RunServices.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

struct MinorsPlayLimit::RunState {
    // Set only when the popup opens: a first look that found the offline time too recent must
    // not spare the player for the rest of the run.
    bool ifAntiAddiction = false;
};

bool MinorsPlayLimit::Applies() {
    if (!KVConfig::Instance().AntiAddiction()) return false;
    if (UserData::Instance().Is18Plus()) return false;
    Engine* e = Engine::Current();
    if (!e || e->GetDevice().SystemLanguage() != SystemLanguage::ChineseSimplified) return false;
    if (PlatformUtility::IsAndroid()) {
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        if (!bridge || !bridge->showRealName) return false;
    }
    return true;
}

bool MinorsPlayLimit::OverLimit(DateTime firstLoginUtc, DateTime nowUtc) {
    // The comparison is strict: a span of exactly LimitMinOfDay minutes is still within the limit.
    return (nowUtc - firstLoginUtc).TotalMinutes() > AntiConfig::LimitMinOfDay;
}

bool MinorsPlayLimit::HoldTrip() {
    // The popup quits the game; until then the trip stays still.
    if (Common::Singleton::InRun<RunState>().ifAntiAddiction) return true;
    // Must come before the clock is read: Applies is false without a current engine, which is why
    // the next line can use Engine::Current() unchecked.
    if (!Applies()) return false;
    DateTime now = Engine::Current()->GetWallClock().UtcNow();
    if (!OverLimit(UserData::Instance().今日首次登录时间(), now)) return false;
    return Open_AntiAddiction(now);
}

bool MinorsPlayLimit::Open_AntiAddiction(DateTime nowUtc) {
    RunState& run = Common::Singleton::InRun<RunState>();
    // Asked again because this method is public and can be reached without HoldTrip.
    if (run.ifAntiAddiction) return true;
    // Returning here leaves the flag unset, so the next tick measures both spans anew.
    if (!OverLimit(UserData::Instance().上次离线的时间(), nowUtc)) return false;
    run.ifAntiAddiction = true;
    Log::Info("防沉迷: the daily play time is used up");
    OpenQuitPopup();
    return true;
}

void MinorsPlayLimit::OpenQuitPopup() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    views->OpenView<View_Popup>("View_Popup_Single", [](View_Popup* popup) {
        if (!popup) return;
        const LocalizationManager& texts = LocalizationManager::Instance();
        popup->SetText("text_Title", texts.GetStrByIdNew(43120));
        popup->SetText("text_Word", texts.GetStrByIdNew(43121));
        popup->SetButtonLabel("button_Middle/text", texts.GetStrByIdNew(43032));
        popup->SetButtonAction("button_Middle", [] {
            if (Engine* e = Engine::Current()) e->Quit();
        });
    });
}
