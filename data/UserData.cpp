#include "data/UserData.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/GlobalData.h"

using namespace engine;

namespace {
SettingsStore& Store() { return Engine::Current()->GetSettings(); }
}  // namespace

Task<> UserData::加载玩家数据() {
    SettingsStore& store = Store();
    // First run on this device.
    if (!store.HasKey("Isfirst")) {
        store.SetInt("Isfirst", 1);
        if (GlobalData* g = GlobalData::Instance()) g->isNewPlay = true;
    }
    std::string text = store.GetString(DocumentKey, "");
    if (text.empty()) {
        doc_ = Json::object();
        Log::Info("玩家数据: new player");
    } else {
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            std::string aside = std::string(DocumentKey) + ".corrupt";
            if (!store.HasKey(aside)) store.SetString(aside, text);
            Log::Error(Str("玩家数据 unreadable: kept aside under '", aside, "', starting a new document"));
            doc_ = Json::object();
        } else {
            doc_ = std::move(j);
        }
    }
    loaded_ = true;
    Log::Info("玩家数据: loaded");
    co_return;
}

bool UserData::保存玩家本地数据() {
    if (!loaded_) {
        Log::Warning("玩家数据 not loaded yet: local save skipped");
        return false;
    }
    Store().SetString(DocumentKey, doc_.dump());
    return true;
}

void UserData::保存玩家远程数据() {
    if (!loaded_) {
        Log::Warning("玩家数据 not loaded yet: remote save skipped");
        return;
    }
    // The remote copy is keyed by the open id; without one only the local copy is written.
    // The remote service itself comes with the save-data work; the save ends locally.
    if (OpenId().empty()) Log::Warning("player unknown: remote copy skipped");
    保存玩家本地数据();
}

std::string UserData::OpenId() const { return Store().GetString("OpenId", ""); }
void UserData::SetOpenId(const std::string& id) { Store().SetString("OpenId", id); }

bool UserData::Mute() const { return Store().GetInt("Mute", 0) == 1; }
void UserData::SetMute(bool mute) { Store().SetInt("Mute", mute ? 1 : 0); }

void UserData::UpdateHook() { Hook_UpdateEvent.Invoke(); }
