// UserData: coins, diamonds, shells, experience and level, energy, props, shop totals and
// rewards by id.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "data/DocValue.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/RunFlags.h"

using namespace engine;

namespace {
WallClock& Clock() { return Engine::Current()->GetWallClock(); }

// Lets callers add in 64 bits and cut the result to the int32 range, instead of overflowing in 32.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Stops at the int64 limits instead of wrapping. A sum can overflow only when both numbers have
// the same sign, so the sign of b alone tells which limit applies.
int64_t AddSaturated(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}

// Null marks a currency without a shop total: reading it then gives 0 and adding to it does
// nothing.
const char* ShopTotalKey(int32_t currencyType) {
    switch (currencyType) {
        case 0: return "coin";
        case 1: return "diamond";
        case 2: return "hook";
        default: return nullptr;
    }
}
}  // namespace

// --- coins and diamonds ---------------------------------------------------------------------

void UserData::SetCoinCount(int64_t value) {
    // Stored before the event goes out, so a listener that reads the count back gets the new one.
    // Diamonds follow the same order.
    SetMigratedLong("CoinCount", value);
    Coin_Subject.Invoke();
}

void UserData::SetDiamondCount(int64_t value) {
    SetMigratedLong("DiamondCount", value);
    Diamond_Subject.Invoke();
}

// --- experience and level ---------------------------------------------------------------------

namespace {
// The level row's id for an experience total; nothing while the level table is empty.
std::optional<uint16_t> LevelOf(int32_t exp) {
    const Table_Level* row = Resources::Instance().GetNowLevelFromExp(exp);
    if (!row) return std::nullopt;
    return row->tableId;
}

// "PlayerLevel" mirrors the level for the watch and the analytics; unchanged, it is not
// written again, so the once-a-second energy tick does not write the store each time.
void MirrorLevel(int32_t level) {
    if (!UserData::HasSetting("PlayerLevel") || UserData::GetSettingInt("PlayerLevel", 0) != level)
        UserData::SetSettingInt("PlayerLevel", level);
}
}  // namespace

// Derived from the experience on each call, and the stored mirror is updated on the way, so this
// getter can write a setting. The flag keeps the missing-table warning to one line per object.
uint16_t UserData::Level() {
    std::optional<uint16_t> level = LevelOf(Exp());
    if (!level && !saidNoLevels_) {
        saidNoLevels_ = true;
        Log::Warning("UserData.Level: the level table is not loaded; level 1 until it is");
    }
    MirrorLevel(level.value_or(1));
    return level.value_or(1);
}

// The old level must be worked out before the new total is stored, because Level() reads the
// stored experience.
void UserData::SetExp(int32_t value) {
    const uint16_t newLevel = LevelOf(value).value_or(1);
    MirrorLevel(newLevel);
    const uint16_t oldLevel = Level();  // still the stored experience
    ExpChangeEvent.Invoke(value, oldLevel < newLevel);
    // Stored after the event: listeners take the new total from the event's argument, as Exp()
    // still returns the old one while they run.
    SetMigratedInt("Exp", value);
}

void UserData::SetLevel(uint16_t level) {
    // Has an effect only in test runs. It sets just the mirror and not the experience, so the next
    // Level() call writes the derived level back.
    if (!RunFlags::Instance().isTest) return;
    Level();
    SetSettingInt("PlayerLevel", level, true);
}

// --- energy -----------------------------------------------------------------------------------

void UserData::SetHook(int32_t value) {
    // An unchanged value raises no event and writes nothing.
    if (value == Hook()) return;
    SetMigratedInt("Hook", value);
    Hook_UpdateEvent.Invoke();
}

void UserData::Set上次改变体力时间(DateTime time) {
    TakeLegacy("上次改变体力时间");
    SetDocTime("上次改变体力时间", time);
}

// Credits the energy regained since the stamp, one point per HookCoolDown seconds, then moves the
// stamp. With a cooldown of 300, for example, 700 seconds give 2 points and move the stamp by 600,
// so the other 100 count toward the next point. A full bar leaves the stamp alone.
void UserData::UpdateHook() {
    const int32_t max = GetMaxHook();
    if (Hook() < max) {
        const DateTime now = Clock().UtcNow();
        const DateTime last = 上次改变体力时间();
        if (now > last) {
            const int64_t seconds = static_cast<int64_t>((now - last).TotalSeconds());
            const int64_t units = seconds / Config::HookCoolDown;
            if (units > 0) {
                // Added in 64 bits, since a very old stamp can give more points than an int32
                // holds; the clamp then limits the result to 0..max.
                const int64_t sum = static_cast<int64_t>(Hook()) + units;
                SetHook(std::clamp(ClampToInt32(sum), 0, max));
                // The seconds toward the next point stay counted; only a full bar starts afresh.
                if (sum >= max)
                    Set上次改变体力时间(now);
                else
                    Set上次改变体力时间(last + TimeSpan::FromSeconds(static_cast<double>(units * Config::HookCoolDown)));
            }
        } else if (now < last) {
            // The clock was set back: a stamp in the future would freeze the energy until the
            // clock caught up. Nothing is credited; regeneration counts from now.
            Log::Info("UserData.UpdateHook: the energy stamp lies ahead of the clock; counting from now");
            Set上次改变体力时间(now);
        }
    }
    // Raised on every call, even when no point was gained, and so a second time when SetHook has
    // already raised it.
    Hook_UpdateEvent.Invoke();
}

// Time to the next point as minutes and seconds: 125.7 seconds left gives "02:05". The text is
// empty when the bar is full, the stamp is not in the past, or a point is already due and waits
// for UpdateHook.
std::string UserData::HookTimeRemain() {
    if (Hook() >= GetMaxHook()) return {};
    const DateTime now = Clock().UtcNow();
    const DateTime last = 上次改变体力时间();
    if (!(now > last)) return {};
    const double remain = Config::HookCoolDown - (now - last).TotalSeconds();
    if (!(remain > 0)) return {};
    const auto whole = static_cast<int>(remain);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// --- shells and props ---------------------------------------------------------------------------

int64_t UserData::ShellCount() {
    // The member is a fallback: a readable setting replaces it, while a missing or unreadable one
    // leaves the last known count. A negative count is raised to 0 in memory only, without writing
    // the store.
    if (HasSetting("ShellCount")) {
        if (std::optional<int64_t> stored = GetSettingNumber("ShellCount"))
            shellCount_ = *stored;
        else
            Log::Warning("UserData.ShellCount: the stored count is not a number; keeping the last one");
    }
    if (shellCount_ < 0) shellCount_ = 0;
    return shellCount_;
}

void UserData::SetShellCount(int64_t value) {
    // The member is set together with the setting, so the fallback in ShellCount() is never older
    // than the last write made here.
    shellCount_ = value;
    SetSettingText("ShellCount", std::to_string(value), true);
    Shell_Action.Invoke();
}

void UserData::SetCoinPropCount(int32_t value) {
    SetSettingInt("CoinPropCount", value);
    CoinPropCount_Change_Action.Invoke();
}

void UserData::SetEXPPropCount(int32_t value) {
    SetSettingInt("EXPPropCount", value);
    EXPPropCount_Change_Action.Invoke();
}

void UserData::SetBigFishPropCount(int32_t value) {
    // The key differs from the method's name. Renaming it would cut off counts already stored
    // under it.
    SetSettingInt("TimePropCount", value);
    BigFishPropCount_Change_Action.Invoke();
}

// --- shop totals and rewards -----------------------------------------------------------------------

int64_t UserData::getCurrencyGodInShop(int32_t currencyType) const {
    const char* key = ShopTotalKey(currencyType);
    if (!key) return 0;
    int64_t total = 0;
    std::string text = GetSettingText(key, "0");
    // Empty text is rejected explicitly, whatever the parser makes of it. A missing setting reads
    // as "0" and so gives 0 without a warning.
    if (!DocValue::TryInt64(Json(text), total) || text.empty()) {
        Log::Warning(Str("UserData: the shop total '", key, "' is not a number; counting from 0"));
        return 0;
    }
    return total;
}

// Adds num to the total instead of replacing it: a stored 300 and a num of 50 give "350". An
// unreadable total restarts from 0.
void UserData::SetCurrencyGodInShop(int32_t currencyType, int64_t num) {
    const char* key = ShopTotalKey(currencyType);
    if (!key) return;
    SetSettingText(key, std::to_string(AddSaturated(getCurrencyGodInShop(currencyType), num)));
}

// Each reward goes through its setter so that the matching event is raised. Coins and diamonds
// saturate at 64 bits, the others are added in 64 bits and cut to int32. Unknown ids are ignored
// silently.
void UserData::ReceiveAwardByRewardId(int32_t id, int32_t count) {
    switch (id) {
        case 10000: SetCoinCount(AddSaturated(CoinCount(), count)); break;
        case 10001: SetDiamondCount(AddSaturated(DiamondCount(), count)); break;
        case 10002: SetHook(ClampToInt32(static_cast<int64_t>(Hook()) + count)); break;
        case 10003: SetExp(ClampToInt32(static_cast<int64_t>(Exp()) + count)); break;
        case 11001: SetCoinPropCount(ClampToInt32(static_cast<int64_t>(CoinPropCount()) + count)); break;
        case 11002: SetEXPPropCount(ClampToInt32(static_cast<int64_t>(EXPPropCount()) + count)); break;
        case 11003: SetBigFishPropCount(ClampToInt32(static_cast<int64_t>(BigFishPropCount()) + count)); break;
        default: break;
    }
}
