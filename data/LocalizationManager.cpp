/*
 * Keeps the current language and answers texts and sprites. Init chooses the language from the
 * settings or the device and raises initOverEvent; SetLang changes it, saves it and raises
 * langChangeEvent, on which listeners ask again. Text lookups read the table in Resources at each
 * call, while sprites load asynchronously.
 */
#include "data/LocalizationManager.h"

#include <algorithm>

#include "data/Resources.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "framework/DebugAction.h"
#include "framework/assets/AA.h"

using namespace engine;

std::optional<LangType> ParseLangType(std::string_view name) {
    if (name == "simplified") return LangType::simplified;
    if (name == "traditional") return LangType::traditional;
    if (name == "english") return LangType::english;
    return std::nullopt;
}

std::string_view LangTypeName(LangType lang) {
    switch (lang) {
        case LangType::simplified: return "simplified";
        case LangType::traditional: return "traditional";
        case LangType::english: return "english";
    }
    // Reached only by a value that is no single member, such as 3 for two languages combined.
    return "";
}

void LocalizationManager::Init() {
    DebugAction::AddAction("simplified", [] { Instance().SetLang(LangType::simplified); });
    // The action's name is misspelt in the menu players of earlier builds know.
    DebugAction::AddAction("tarditional", [] { Instance().SetLang(LangType::traditional); });
    DebugAction::AddAction("english", [] { Instance().SetLang(LangType::english); });

    std::string stored = Engine::Current()->GetSettings().GetString(LangKey, "");
    // Set directly and not through SetLang, so a language taken from the device is not stored and
    // can follow the device at the next start. An unknown stored name is handled like none.
    lang_ = ParseLangType(stored).value_or(GetLangTypeBySystem());
    initOverEvent.Invoke(lang_);
}

void LocalizationManager::SetLang(LangType lang) {
    // Set before the event, because listeners read the language back through Lang or
    // GetStrByIdNew.
    lang_ = lang;
    SettingsStore& store = Engine::Current()->GetSettings();
    store.SetString(LangKey, LangTypeName(lang));
    if (!store.Save()) Log::Error("language: the choice is kept in memory only; the settings store did not save");
    langChangeEvent.Invoke(lang);
}

LangType LocalizationManager::GetLangTypeBySystem() {
    Engine* e = Engine::Current();
    // Without a current engine the answer is traditional.
    bool simplified = e && e->GetDevice().SystemLanguage() == SystemLanguage::ChineseSimplified;
    return simplified ? LangType::simplified : LangType::traditional;
}

std::string LocalizationManager::GetStrByIdNew(int32_t id) const {
    const auto& table = Resources::Instance().tableLangDic();
    auto it = table.find(id);
    if (it == table.end()) return id == 0 ? std::string() : std::to_string(id);
    const std::optional<std::string>* text = nullptr;
    switch (lang_) {
        case LangType::simplified: text = &it->second.simplified; break;
        case LangType::traditional:
        case LangType::english: text = &it->second.traditional; break;
        default: return ".";
    }
    if (!text->has_value()) return ".";
    std::string out = **text;
    // Removes only the plain space character, so "a b" becomes "ab" while line breaks stay.
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

// The name is taken by value so that the coroutine owns it even if the caller's text is gone.
Task<std::shared_ptr<const SpriteAsset>> LocalizationManager::GetSpriteByName(std::string name) {
    co_return co_await AsyncOperationHandleExtensions::GetAwaiter(AA::LoadAssetAsync<SpriteAsset>(SpriteAddress(name)));
}

void LocalizationManager::GetSpriteByName(const std::string& name,
                                          std::function<void(std::shared_ptr<const SpriteAsset>)> handleSucceed,
                                          std::function<void()> handleFail) {
    auto handle = AA::LoadAssetAsync<SpriteAsset>(SpriteAddress(name));
    // The handle is captured because its result is read only when the load ends; an empty callback
    // is skipped, as calling it would throw.
    handle->GetTask().ContinueWith([handle, handleSucceed = std::move(handleSucceed),
                                    handleFail = std::move(handleFail)](const Task<bool>&) {
        if (handle->Succeeded()) {
            if (handleSucceed) handleSucceed(handle->Result());
        } else if (handleFail) {
            handleFail();
        }
    });
}
