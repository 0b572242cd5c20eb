/*
 * Pays the level-up reward, plays the sound and fireworks, and shows the coins paid in a popup.
 * Closing that popup by its button hands control back to the caller and then announces a newly
 * opened fishing ground, if the level has one.
 */
#include "ui/view/LevelUp.h"

#include <string>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "framework/SoundManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/HUD_Animation_Utility.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kNotice = 43102, kConfirm = 43032;
constexpr int32_t k渔场已解锁 = 44709;  // "渔场【{0}】已解锁"

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// The first ground opened at `level`: one announcement however many rows share the level.
void Announce(uint16_t level) {
    for (const Table_Map& map : Resources::Instance().table_Maps()) {
        if (map.level != level) continue;
        std::string word = TextOf(k渔场已解锁);
        // Replaces just the three characters of "{0}", so a ground named A gives "渔场【A】已解锁"; a
        // text without the mark is shown unchanged.
        if (size_t at = word.find("{0}"); at != std::string::npos) word.replace(at, 3, TextOf(map.name));
        View_Popup::OpenMessage(TextOf(kNotice), word, TextOf(kConfirm));
        return;
    }
}

}  // namespace

int32_t LevelUp::升级奖励(uint16_t newLevel) {
    UserData& user = UserData::Instance();
    user.SetHook(user.Hook() + kHook);
    // The row comes from the stored experience, not from newLevel, so the gained experience must
    // be stored before this call. Without a row the hooks are still paid and the result is 0.
    const Table_Level* row = Resources::Instance().GetNowLevelFromExp(user.Exp());
    const int32_t money = row ? row->money : 0;
    if (!row) Log::Warning(Str("LevelUp: no level row for level ", newLevel, "; no level-up coins"));
    if (money > 0) user.SetCoinCount(user.CoinCount() + money);
    return money;
}

void LevelUp::Celebrate(const Owner& owner, uint16_t newLevel, std::function<void(View_Popup*)> onOpened,
                        std::function<void()> onClose) {
    SoundManager::OnFXSoundPlay(kSound);
    if (HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance()) hud->Fireworks_Animation();
    // Credited before the popup opens: a popup that cannot open loses no coins.
    const int32_t money = 升级奖励(newLevel);
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        Log::Warning("LevelUp: no view manager for the level-up popup");
        // The reward is already paid here, and the caller still gets its onClose so that its flow
        // can go on without a popup.
        if (onClose && owner.IsAlive()) onClose();
        return;
    }
    views->OpenView<View_Popup>(
        kPopupKey,
        [owner, newLevel, money, onOpened = std::move(onOpened), onClose = std::move(onClose)](View_Popup* popup) {
            if (!popup) return;
            if (onOpened && owner.IsAlive()) onOpened(popup);
            popup->SetText("btn_Close/text", TextOf(kConfirm));
            popup->SetText("text_Gold", Str("<sprite=1>", money));
            Ref<View_Popup> shown(popup);
            // The popup closes before the announcement opens its own message. A dead owner only
            // loses onClose: the animations still stop and the ground is still announced.
            popup->SetButtonAction("btn_Close", [owner, shown, newLevel, onClose] {
                if (View_Popup* p = shown.Get()) p->Close();
                if (onClose && owner.IsAlive()) onClose();
                if (HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance()) hud->StopAllAnimation();
                Announce(newLevel);
            });
        },
        ViewGroup::Default);
}
