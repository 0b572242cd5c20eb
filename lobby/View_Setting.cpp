/*
 * Runs a settings panel whose switches and addresses are all backed by UserData. OnInit wires the
 * widgets one time, while OnOpen reads the stored values again at each opening and pushes them
 * into the widgets. Switch events go the other way, from widget to handler to store. Both
 * addresses pass through Configured, which checks the stored text before it reaches the browser,
 * the label or the clipboard. Each widget reference is tested before use, so a template may leave
 * some out.
 */
#include "lobby/View_Setting.h"

#include <string_view>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/SafeUrl.h"
#include "ui/widgets/StateBtnSetting.h"

using namespace engine;

namespace {

// The https rules of SafeUrl, and the same address over plain http (a maker's page may have
// no certificate); nothing else reaches the browser.
bool IsWebAddress(const std::string& url) {
    constexpr std::string_view http = "http://";
    if (url.compare(0, http.size(), http) == 0) return SafeUrl::IsHttpsAddress("https://" + url.substr(http.size()));
    return SafeUrl::IsHttpsAddress(url);
}

// One '@' between a name and a domain with a dot, printable characters only.
bool IsEmailAddress(std::string_view text) {
    if (text.empty() || text.size() > View_Setting::kMaxEmailLength) return false;
    for (char c : text) {
        // Where char is signed, bytes above 0x7F are negative and would fail the `<= 0x20` test;
        // the cast lets them through.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F || c == '"' || c == '<' || c == '>' || c == '\\' || c == ',' || c == ';')
            return false;
    }
    const size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view domain = text.substr(at + 1);
    const size_t dot = domain.find('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
}

// The stored value when it passes `valid`; else the default, with a line naming the key only.
template <class Valid>
std::string Configured(const char* key, const char* fallback, Valid valid) {
    const std::string stored = UserData::GetSettingText(key, "");
    // Nothing stored is the normal case and gives the default silently; only a stored value that
    // fails the check is logged.
    if (stored.empty()) return fallback;
    if (valid(stored)) return stored;
    Log::Warning(Str("View_Setting: the setting '", key, "' is not a valid address; the default is used"));
    return fallback;
}

}  // namespace

void View_Setting::Declare(FieldsOf<View_Setting>& f) {
    f.Field("btn_SFX", &View_Setting::btn_SFX);
    f.Field("btn_Shake", &View_Setting::btn_Shake);
    f.Field("closeBtn", &View_Setting::closeBtn);
    f.Field("sureBtn", &View_Setting::sureBtn);
    f.Field("copyBtn", &View_Setting::copyBtn);
    f.Field("privicyBtn", &View_Setting::privicyBtn);
    f.Field("frame", &View_Setting::frame);
    f.Field("feedBackEmailTxt", &View_Setting::feedBackEmailTxt);
}

std::string View_Setting::PrivacyUrl() { return Configured(kPrivacyUrlKey, kDefaultPrivacyUrl, IsWebAddress); }

std::string View_Setting::feedBackEmail() {
    return Configured(kFeedBackEmailKey, kDefaultFeedBackEmail, [](const std::string& s) { return IsEmailAddress(s); });
}

void View_Setting::OnInit() {
    // Once for the panel's life: the manager reopens the same object.
    if (StateBtnSetting* b = btn_SFX.Get()) sfxSwitched_ = b->switchEvent().AddListener(*this, [this](bool on) { OnSFXClick(on); });
    if (StateBtnSetting* b = btn_Shake.Get())
        shakeSwitched_ = b->switchEvent().AddListener(*this, [this](bool on) { OnShakeClick(on); });
    if (MyBtn* b = closeBtn.Get()) closeClicked_ = b->onClick().AddListener(*this, [this] { CloseMenu(); });
    if (MyBtn* b = sureBtn.Get()) sureClicked_ = b->onClick().AddListener(*this, [this] { CloseMenu(); });
    if (MyBtn* b = copyBtn.Get()) copyClicked_ = b->onClick().AddListener(*this, [this] { OnClickCopy(); });
    if (MyBtn* b = privicyBtn.Get()) privacyClicked_ = b->onClick().AddListener(*this, [this] { OnPrivicyClick(); });
}

// Runs at each opening, so a setting changed elsewhere since the last one shows correctly.
void View_Setting::OnOpen() {
    if (RectTransform* f = frame.Get()) OpenAnim(f->transform());
    // Showing the stored settings is no change of them.
    if (StateBtnSetting* b = btn_SFX.Get()) b->SetState(UserData::Instance().Mute(), false);
    if (StateBtnSetting* b = btn_Shake.Get()) b->SetState(VibrationOff(), false);
    if (Text* t = feedBackEmailTxt.Get()) t->SetText(feedBackEmail());
}

void View_Setting::OnSFXClick(bool on) {
    // SoundManager takes the change when there is one; UserData is written directly only without
    // it.
    if (SoundManager* sound = SoundManager::Instance())
        sound->SetMute(on);
    else
        UserData::Instance().SetMute(on);  // no sound to silence: keep the player's choice
}

void View_Setting::OnShakeClick(bool on) { SetVibrationOff(on); }

bool View_Setting::VibrationOff() {
    // Once the key exists it alone decides: a stored 0 means vibration is on even if the save
    // data's flag is true.
    if (UserData::HasSetting(kShakeKey)) return UserData::GetSettingInt(kShakeKey, 0) == 1;
    return UserData::Instance().Shake;
}

void View_Setting::SetVibrationOff(bool off) {
    UserData::Instance().Shake = off;
    UserData::SetSettingInt(kShakeKey, off ? 1 : 0);
}

void View_Setting::OnPrivicyClick() {
    // Resolved before the engine check, so a bad stored address is logged even when no page can be
    // opened.
    const std::string url = PrivacyUrl();
    Engine* e = Engine::Current();
    if (!e) {
        Log::Warning("View_Setting: no engine to open the privacy page with");
        return;
    }
    e->GetDevice().OpenURL(url);
}

void View_Setting::OnClickCopy() {
    // Asks the settings again instead of reading the label, so copying works without
    // feedBackEmailTxt.
    if (Engine* e = Engine::Current()) e->GetDevice().SetClipboard(feedBackEmail());
}

void View_Setting::CloseMenu() { Close(); }
