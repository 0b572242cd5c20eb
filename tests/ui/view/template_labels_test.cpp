// Every shipped template and scene, loaded under each language, shows its labels in that
// language: a label reads empty, numbers and symbols, or a text the language table gives in that
// language. Loading them logs
// no template warning. Templates and scenes are found at run time, so new ones are covered too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/LocalizationStr.h"
#include "data/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

// The driver's sample screen is a tool's, with English texts of its own code.
const std::set<std::string> kToolScreens = {"Sample", "View_Sample"};

// True when the text holds no letter of any script: digits, blanks and punctuation only.
bool IsSymbols(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return false;
            ++i;
            continue;
        }
        const int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        uint32_t cp = c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        i += len;
        const bool symbol = (cp >= 0x2000 && cp <= 0x206F)     // general punctuation
                            || (cp >= 0x3000 && cp <= 0x303F)  // CJK punctuation
                            || (cp >= 0xFF01 && cp <= 0xFF20); // full-width digits and punctuation
        if (!symbol) return false;
    }
    return true;
}

class TemplateLabelsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
    }

    // What the localization gives for every id of the table in the current language (english
    // reads the traditional column, as the localization does).
    std::set<std::string> Column() const {
        std::set<std::string> texts;
        for (const auto& [id, row] : Resources::Instance().tableLangDic())
            texts.insert(LocalizationManager::Instance().GetStrByIdNew(id));
        return texts;
    }

    // Every label of the tree as it shows once its object is shown: a localized label puts its
    // text on at its first frame, which an object still hidden has not had. Its id must have a
    // row with all three languages.
    static std::vector<std::pair<std::string, std::string>> Labels(const std::string& name, GameObject& root) {
        std::vector<std::pair<std::string, std::string>> labels;
        const auto& rows = Resources::Instance().tableLangDic();
        for (Text* t : root.GetComponentsInChildren<Text>(true)) {
            if (auto* loc = t->GetComponent<LocalizationStr>()) {
                auto row = rows.find(loc->id);
                const bool complete = row != rows.end() && row->second.simplified && !row->second.simplified->empty() &&
                                      row->second.traditional && !row->second.traditional->empty() &&
                                      row->second.english && !row->second.english->empty();
                EXPECT_TRUE(complete) << name << "/" << t->gameObject().Name() << ": text id " << loc->id
                                      << " needs a row with all three languages";
                loc->Apply();
            }
            labels.emplace_back(t->gameObject().Name(), t->GetText());
        }
        return labels;
    }

    // A failure for each label that is not in the language's column.
    void CheckLabels(const std::string& name, const std::vector<std::pair<std::string, std::string>>& labels,
                     const std::set<std::string>& column, LangType lang) {
        for (const auto& [object, text] : labels) {
            if (text.empty() || IsSymbols(text) || column.count(text)) continue;
            ADD_FAILURE() << name << "/" << object << " under " << LangTypeName(lang) << " shows '" << text
                          << "', no text of that language's column";
        }
    }

    // Warnings and errors that building a template or scene logged.
    std::string BuildLog() const {
        std::string out;
        for (const LogLine& line : log_.Lines())
            if (line.level == LogLevel::Warning || line.level == LogLevel::Error) out += line.text + "\n";
        return out;
    }
};

TEST_F(TemplateLabelsTest, EveryShippedLabelShowsInThePlayersLanguageAndLoadsWithoutWarnings) {
    Assets& assets = E().GetAssets();
    std::vector<std::string> templates = assets.TemplateNames();
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets.Root())) {
        const std::string file = entry.path().filename().string();
        if (file.size() > 11 && file.ends_with(".scene.json")) scenes.push_back(file.substr(0, file.size() - 11));
    }
    std::sort(scenes.begin(), scenes.end());
    ASSERT_GT(templates.size(), 20u) << "the shipped templates";
    ASSERT_TRUE(std::count(scenes.begin(), scenes.end(), "Start")) << "the shipped scenes";

    LocalizationManager& loc = LocalizationManager::Instance();
    for (LangType lang : {LangType::simplified, LangType::traditional, LangType::english}) {
        SCOPED_TRACE(LangTypeName(lang));
        loc.SetLang(lang);
        const std::set<std::string> column = Column();
        for (const std::string& name : templates) {
            if (kToolScreens.count(name)) continue;
            log_.Clear();
            GameObject* root = assets.Instantiate(name);
            ASSERT_NE(root, nullptr) << name << "\n" << log_.Dump();
            EXPECT_EQ(BuildLog(), "") << "template " << name;
            E().Step();
            CheckLabels(name, Labels(name, *root), column, lang);
            Destroy(root);
            E().Step();
        }
        for (const std::string& name : scenes) {
            if (kToolScreens.count(name)) continue;
            log_.Clear();
            ASSERT_TRUE(W().LoadScene(name)) << name << "\n" << log_.Dump();
            EXPECT_EQ(BuildLog(), "") << "scene " << name;
            E().Step();  // the scene's labels take their texts at their first frame
            for (const auto& root : W().ActiveScene().Roots())
                CheckLabels(name, Labels(name, *root), column, lang);
            ASSERT_TRUE(W().LoadScene("Empty"));
            E().Step();
        }
    }
}

// The rule the test above leans on: numbers and symbols pass, a letter of any script does not.
TEST(TemplateLabelsRule, OnlyNumbersAndSymbolsNeedNoTextId) {
    struct Case {
        const char* text;
        bool symbols;
    };
    const Case cases[] = {{"0", true},       {"14+", true},  {"0.0%", true},  {"60/61", true}, {"，！", true},
                          {"１２", true},    {"x0", false},  {"Lv.1", false}, {"确定", false}, {"1万", false},
                          {"Ｌｖ", false}, {"é", false}};
    for (const Case& c : cases) EXPECT_EQ(IsSymbols(c.text), c.symbols) << c.text;
}

}  // namespace
