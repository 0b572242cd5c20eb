#pragma once
// The player's save data. For now: the document under the settings-store entry "玩家数据",
// the channel open id and the save guards; the typed properties grow with the save-data work.
#include <string>

#include "engine/base/Json.h"
#include "engine/tasks/Task.h"
#include "engine/core/Event.h"
#include "framework/singleton/Singleton.h"

class UserData : public Common::Singleton::Singleton<UserData> {
public:
    static constexpr const char* DocumentKey = "玩家数据";

    // Loads the document from the settings store. A missing document starts a new one; an
    // unreadable one is kept aside under DocumentKey + ".corrupt" (never overwritten) and a new
    // one is started, with an error line.
    engine::Task<> 加载玩家数据();
    bool IsLoaded() const { return loaded_; }
    const engine::Json& Document() const { return doc_; }

    // Saves only once the document has loaded and the player is known: a save before that
    // would overwrite the stored progress with an empty document.
    bool 保存玩家本地数据();
    void 保存玩家远程数据();

    std::string OpenId() const;
    void SetOpenId(const std::string& id);
    std::string UserId() const { return OpenId(); }

    bool Mute() const;
    void SetMute(bool mute);

    // The one-second energy tick; raises Hook_UpdateEvent.
    void UpdateHook();
    engine::Event<> Hook_UpdateEvent;

private:
    friend class Common::Singleton::Singleton<UserData>;
    UserData() = default;

    engine::Json doc_ = engine::Json::object();
    bool loaded_ = false;
};
