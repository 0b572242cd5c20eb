// UserData: sound and agreement, the newcomer guide, rating, promotion, the account keys and the
// watch push.
// The account values (open id, user id, session key, player identity) never go to the log.
#include <cstdio>
#include <string>

#include "data/DocValue.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/AppleWatchSupport.h"

using namespace engine;

namespace {
WallClock& Clock() { return Engine::Current()->GetWallClock(); }

// A date as the default date-time text form writes it: "12/30/2026 12:00:00 AM".
std::string DefaultDateTimeText(const DateTime& t) {
    // Hours 0 and 12 both show as 12, and 15 shows as 3. Month, day and hour are not padded, while
    // minute and second have two digits.
    const int hour12 = t.Hour() % 12 == 0 ? 12 : t.Hour() % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", t.Month(), t.Day(), t.Year(), hour12, t.Minute(),
                  t.Second(), t.Hour() < 12 ? "AM" : "PM");
    return text;
}
}  // namespace

// --- newcomer guide -------------------------------------------------------------------------

int32_t UserData::Skip() {
    // The stored setting wins over the member; the member answers only while nothing is stored.
    if (HasSetting("Skip")) skip_ = GetSettingInt("Skip", skip_);
    return skip_;
}

void UserData::SetSkip(int32_t value) {
    skip_ = value;
    SetSettingInt("Skip", value);
}

void UserData::CompleteTouristInfoNew(int32_t touristId, bool comp) {
    SetSettingInt(Str("NewTouristInfo_", touristId), comp ? 1 : 0, true);
    // Runs after the setting is written, so a listener that reads the step sees the new value.
    newGuideCompleteAction.Invoke(touristId);
}

bool UserData::IsTouristInfoCompleteNew(int32_t touristId) const {
    (void)GetSettingInt(Str("NewTouristInfo_", touristId), 0);
    return true;
}

// Zeroes the keys of the steps and results below the two counts. skip_ is not touched, which is
// enough because Skip() reads the stored 0 first.
void UserData::ResetPlayerGuid() {
    for (int32_t step = 0; step < GuideStepCount; ++step) SetSettingInt(Str("NewTouristInfo_", step), 0);
    for (int32_t result = 0; result < GuideResultCount; ++result) SetSettingInt(Str("NewTouristResultInfo_", result), 0);
    SetSettingInt("Skip", 0);
}

// --- rating ------------------------------------------------------------------------------------

int32_t UserData::TodayRateCount() {
    const std::string today = DateText(Clock().Now());
    if (todayRateDate_ != today) {
        // Yesterday's count is not today's: a game left running over midnight starts again.
        todayRateDate_ = today;
        todayRateCount_ = 0;
    }
    // Each day has its own key, such as "TodayRateCount_2026-03-05", so a new day finds no stored
    // count and starts at 0.
    const std::string key = "TodayRateCount_" + today;
    if (HasSetting(key)) todayRateCount_ = GetSettingInt(key, todayRateCount_);
    return todayRateCount_;
}

void UserData::SetTodayRateCount(int32_t count) {
    // The date is set with the count; otherwise the next TodayRateCount() would take the count for
    // an older day's and clear it.
    todayRateDate_ = DateText(Clock().Now());
    todayRateCount_ = count;
    SetSettingInt("TodayRateCount_" + todayRateDate_, count, true);
}

int64_t UserData::LastRateTime() {
    // A negative value means not read yet. After the first call the member answers and the setting
    // is not read again.
    if (lastRateTime_ >= 0) return lastRateTime_;
    const int64_t now = Clock().Now().Ticks();
    int64_t ticks = now;
    // With nothing stored, the present moment is the default. It is remembered for this run but
    // not written back.
    const std::string text = GetSettingText("LastRateTime", std::to_string(now));
    if (!DocValue::TryInt64(Json(text), ticks) || text.empty()) {
        Log::Warning("UserData.LastRateTime: the stored time is not a number; using now");
        // Set again because the failed conversion had ticks as its output.
        ticks = now;
    }
    lastRateTime_ = ticks;
    return lastRateTime_;
}

void UserData::SetLastRateTime(int64_t ticks) {
    lastRateTime_ = ticks;
    SetSettingText("LastRateTime", std::to_string(ticks));
}

void UserData::SetRated(bool value) {
    rated_ = value;
    SetSettingInt("Rated", value ? 1 : 0);
}

void UserData::SetRateReceived(bool value) {
    rateReceived_ = value;
    SetSettingInt("rateReceived", value ? 1 : 0);
}

// --- promotion ----------------------------------------------------------------------------------

bool UserData::CanToPromoteURL() {
    // Compares texts, not dates: both sides must come from DefaultDateTimeText with the time cut
    // to midnight, or the same day would not match.
    if (GetSettingText("CanToPromoteURLKey", "5/11/2020 12:00:00 AM") == DefaultDateTimeText(Clock().Now().Date()))
        return _toPromoteCount() <= toPromoteTotalCount;
    // On a day other than the stored one the count starts again, so this question also changes
    // state. The date itself is stamped by SetCanToPromoteURL.
    Set_toPromoteCount(0);
    return true;
}

void UserData::SetCanToPromoteURL(bool shown) {
    // Only a promotion that was shown counts; false changes nothing.
    if (!shown) return;
    Set_toPromoteCount(_toPromoteCount() + 1);
    SetSettingText("CanToPromoteURLKey", DefaultDateTimeText(Clock().Now().Date()));
}

// --- account and verification ----------------------------------------------------------------------

std::string UserData::SessionKey() {
    // Works like Skip(): the stored key wins, and the member serves while none is stored.
    if (HasSetting("SessionKey")) sessionKey_ = GetSettingText("SessionKey", sessionKey_);
    return sessionKey_;
}

void UserData::SetSessionKey(const std::string& key) {
    sessionKey_ = key;
    SetSettingText("SessionKey", key);
}

std::string UserData::用户昵称() const {
    // Looked up with find, so asking for a missing name gives an empty text and adds no entry to
    // the document.
    auto it = doc_.find("用户昵称");
    return it == doc_.end() ? std::string() : DocValue::ToText(*it);
}

void UserData::SetAntiAddiction(bool value) {
    // Setting true again writes nothing, whereas false is written each time.
    if (value && antiAddiction_) return;
    antiAddiction_ = value;
    SetSettingInt("AntiAddiction", value ? 1 : 0, true);
}

void UserData::SetIs18Plus(bool value) {
    // The same rule as in SetAntiAddiction: a repeated true is not stored again.
    if (value && is18Plus_) return;
    is18Plus_ = value;
    SetSettingInt("Is18Plus", value ? 1 : 0, true);
}

// --- watch ---------------------------------------------------------------------------------------

void UserData::ShowInfoToWatch() {
    // Nothing is pushed before the player data is loaded, since the values would not be the
    // player's.
    if (!loaded_ || !AppleWatchSupport::IsSupported()) return;
    AppleWatchSupport::Init();
    AppleWatchSupport::UpdateContext("Level", std::to_string(playerLevel()));
    AppleWatchSupport::UpdateContext("CoinCount", std::to_string(CoinCount()));
    AppleWatchSupport::UpdateContext("Hook", std::to_string(Hook()));
    // Comes last, once level, coins and hook have all been updated.
    AppleWatchSupport::ShowContextChange();
}
