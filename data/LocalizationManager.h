#pragma once
// The current language and the texts of the language table by numeric text id. The language
// is kept under the settings entry "lang"; until it is set once it follows the device.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/tasks/Task.h"
#include "framework/singleton/Singleton.h"

// Bit values, so a set of languages fits one number.
enum class LangType : int32_t { simplified = 1, traditional = 2, english = 4 };

std::optional<LangType> ParseLangType(std::string_view name);  // the member's exact name
std::string_view LangTypeName(LangType lang);

class LocalizationManager : public Common::Singleton::Singleton<LocalizationManager> {
public:
    static constexpr const char* LangKey = "lang";

    // Once, after the language table has loaded: the developer actions, then the stored
    // language or the system's. Nothing is written to the settings store here.
    void Init();

    LangType Lang() const { return lang_; }
    // Stores the language under "lang", flushes the store and raises langChangeEvent.
    void SetLang(LangType lang);
    // simplified on a Chinese (Simplified) device, traditional on any other.
    static LangType GetLangTypeBySystem();

    // The text of an id in the current language, spaces removed; english reads the traditional
    // column. An id without a row answers its decimal text ("" for 0); a missing text ".".
    std::string GetStrByIdNew(int32_t id) const;

    // Sprites under "simplified/" whatever the language. The awaitable gives nothing when the
    // load yields none and ends with the failure when the load fails.
    engine::Task<std::shared_ptr<const engine::SpriteAsset>> GetSpriteByName(std::string name);
    void GetSpriteByName(const std::string& name,
                         std::function<void(std::shared_ptr<const engine::SpriteAsset>)> handleSucceed,
                         std::function<void()> handleFail);
    static std::string SpriteAddress(const std::string& name) { return "simplified/" + name + ".png"; }

    engine::Event<LangType> langChangeEvent;
    engine::Event<LangType> initOverEvent;

private:
    friend class Common::Singleton::Singleton<LocalizationManager>;
    LocalizationManager() = default;

    LangType lang_ = LangType::simplified;
};
