/*
 * Hands out guide texts as const references into one shared ConfigTexts, so callers copy nothing
 * but depend on that instance staying alive.
 */
#include "data/Config.h"

#include "data/LocalizationManager.h"
#include "framework/singleton/Singleton.h"

namespace {
// The texts of one run, made at their first use.
class ConfigTexts : public Common::Singleton::Singleton<ConfigTexts> {
public:
    // Four empty entries keep indexes 0 to 3 valid.
    std::vector<std::string> newGuideTitle{"", "", "", ""};
    std::vector<std::string> newGuideNPCName;
    std::map<int32_t, std::string> resultGuideDic;

private:
    friend class Common::Singleton::Singleton<ConfigTexts>;
    ConfigTexts() {
        // Texts are looked up once, here; later changes in what the manager returns do not reach
        // the stored copies.
        LocalizationManager& loc = LocalizationManager::Instance();
        newGuideNPCName = {loc.GetStrByIdNew(43213), "22", "33"};
        // The text id is 43096 plus the key, so key 3 takes 43099.
        resultGuideDic = {{1, loc.GetStrByIdNew(43097)},
                          {2, loc.GetStrByIdNew(43098)},
                          {3, loc.GetStrByIdNew(43099)},
                          {4, loc.GetStrByIdNew(43100)},
                          {5, loc.GetStrByIdNew(43101)}};
    }
};
}  // namespace

const std::vector<std::string>& Config::newGuideTitle() { return ConfigTexts::Instance().newGuideTitle; }
const std::vector<std::string>& Config::newGuideNPCName() { return ConfigTexts::Instance().newGuideNPCName; }
const std::map<int32_t, std::string>& Config::resultGuideDic() { return ConfigTexts::Instance().resultGuideDic; }
