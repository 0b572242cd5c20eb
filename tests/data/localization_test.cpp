/*
 * Checks how the language is chosen at load, how texts and sprites are looked up, and how labels
 * and images follow a change of language. Most tests start the engine on a small fixture, load the
 * tables and then work through the LocalizationManager singleton, whose events reach the
 * components. Sprites arrive some frames after they are asked for, so frames are run before an
 * image is checked. The last test covers configuration values, which live as long as one run and
 * begin anew with the next Start.
 */
#include <gtest/gtest.h>

#include "data/Config.h"
#include "data/ImageLoaclizeByName.h"
#include "data/ImageLocalizeBySo.h"
#include "platform/KVConfig.h"
#include "data/LocalizationManager.h"
#include "data/LocalizationStr.h"
#include "data/SetActiveByLocation.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DebugAction.h"
#include "tests/data/DataFixture.h"
#include "framework/RunFlags.h"

using namespace engine;
using datatest::Fixture;

namespace {

class LocalizationTest : public datatest::DataTest {
protected:
    LocalizationManager& L() { return LocalizationManager::Instance(); }
    // Loads the fixture on a device of that language, with "lang" stored when given.
    void Boot(SystemLanguage system, const char* stored = nullptr) {
        // The device language and the stored name have to be set between Start and Load, since the
        // load is what picks the language.
        Start(Fixture{});
        E().GetDevice().SetSystemLanguage(system);
        // Without a stored name the key stays absent, and the device language decides.
        if (stored) E().GetSettings().SetString(LocalizationManager::LangKey, stored);
        ASSERT_TRUE(Load().Succeeded());
    }
};

TEST_F(LocalizationTest, TheLanguageComesFromTheStoredNameOrTheDevice) {
    struct Case {
        SystemLanguage system;
        const char* stored;
        LangType lang;
    };
    // A stored "english" wins over the device. "tarditional" is not accepted as a stored name: the
    // last two cases store the same word and get different languages, each the one its device
    // would give without it. A device that is not set to simplified Chinese, such as an English
    // one, gives traditional.
    for (Case c : {Case{SystemLanguage::English, nullptr, LangType::traditional},
                   Case{SystemLanguage::ChineseSimplified, nullptr, LangType::simplified},
                   Case{SystemLanguage::ChineseSimplified, "english", LangType::english},
                   Case{SystemLanguage::English, "tarditional", LangType::traditional},
                   Case{SystemLanguage::ChineseSimplified, "tarditional", LangType::simplified}}) {
        Boot(c.system, c.stored);
        EXPECT_EQ(L().Lang(), c.lang) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(E().GetSettings().GetString("lang", "unset"), c.stored ? c.stored : "unset")
            << "the start-up never writes the language";
    }
}

TEST_F(LocalizationTest, TextsFallBackAndLoseTheirSpaces) {
    Boot(SystemLanguage::ChineseSimplified);
    struct Case {
        LangType lang;
        int32_t id;
        const char* text;
    };
    // A row with no text in the chosen language gives ".", and so does a language value outside
    // the known ones. An id without a row gives its own digits, as 43120 does, so a gap in the
    // table shows on screen instead of failing.
    for (Case c : {Case{LangType::simplified, 7, "你好"}, Case{LangType::traditional, 7, "Goodmorning"},
                   Case{LangType::english, 7, "Goodmorning"}, Case{LangType::simplified, 8, "只有简体"},
                   Case{LangType::traditional, 8, "."}, Case{LangType::simplified, 0, ""},
                   Case{LangType::simplified, 5, "5"}, Case{LangType::english, 43120, "43120"},
                   Case{static_cast<LangType>(3), 7, "."}}) {
        L().SetLang(c.lang);
        EXPECT_EQ(L().GetStrByIdNew(c.id), c.text) << "id " << c.id << " lang " << static_cast<int>(c.lang);
    }
}

TEST_F(LocalizationTest, SettingTheLanguageStoresItAndTellsTheListeners) {
    Start(Fixture{});
    RunFlags::SetDevelopmentBuild(true);  // the language actions are offered in development builds only
    std::vector<std::string> actions;
    std::map<std::string, std::function<void()>> byName;
    TaskScope listeners;
    // The vector keeps the order in which the actions were offered, and the map keeps them
    // callable after the listener is gone.
    Connection listed = DebugAction::AddActionEvent().AddListener(listeners, [&](const std::string& n, std::function<void()> a) {
        actions.push_back(n);
        byName[n] = std::move(a);
    });
    ASSERT_TRUE(Load().Succeeded());
    // The actions are offered during the load, so nothing more is expected from here on.
    listed.Disconnect();
    EXPECT_EQ(actions, (std::vector<std::string>{"simplified", "tarditional", "english"}));

    std::vector<LangType> changes;
    Connection changed = L().langChangeEvent.AddListener(listeners, [&](LangType l) { changes.push_back(l); });
    byName["english"]();
    byName["tarditional"]();
    EXPECT_EQ(changes, (std::vector<LangType>{LangType::english, LangType::traditional}));
    // The action is named "tarditional", but the name it stores is "traditional". The two
    // spellings are not interchangeable, as the start-up cases above show.
    EXPECT_EQ(E().GetSettings().GetString("lang"), "traditional");
}

// A label shown before the language table has loaded (the login screen) keeps its template
// text, never the id in digits, and takes the table's text when the load ends.
TEST_F(LocalizationTest, ALabelKeepsItsTemplateTextUntilTheTableHasLoaded) {
    Start(Fixture{});
    E().GetDevice().SetSystemLanguage(SystemLanguage::ChineseSimplified);
    GameObject* label = GameObject::Create("label");
    Text* text = label->AddComponent<Text>();
    text->SetText("登录");
    label->AddComponent<LocalizationStr>()->id = 7;
    // Lets the label come alive while the table is still missing, the moment at which digits could
    // replace the template text.
    E().RunFrames(3);
    EXPECT_EQ(text->GetText(), "登录");
    ASSERT_TRUE(Load().Succeeded());
    E().RunFrames(1);
    EXPECT_EQ(text->GetText(), "你好");
}

TEST_F(LocalizationTest, ComponentsFollowTheLanguageWhileEnabled) {
    Boot(SystemLanguage::ChineseSimplified);
    E().GetAssets().AddSprite("simplified/flag.png", 10, 10);
    for (const char* s : {"cn", "tw", "en"}) E().GetAssets().AddSprite(s, 10, 10);

    GameObject* label = GameObject::Create("label");
    Text* text = label->AddComponent<Text>();
    LocalizationStr* str = label->AddComponent<LocalizationStr>();
    // The id and the surrounding strings are set before the first frame, when the label takes its
    // text.
    str->id = 7;
    str->beforeStr = "[";
    str->afterStr = "]";
    GameObject* picture = GameObject::Create("picture");
    Image* pictureImage = picture->AddComponent<Image>();
    // The sprites are given in the order simplified, traditional, english.
    picture->AddComponent<ImageLocalizeBySo>()->spriteSo = {"cn", "tw", "en"};
    GameObject* named = GameObject::Create("named");
    Image* namedImage = named->AddComponent<Image>();
    named->AddComponent<ImageLoaclizeByName>()->spriteName = "flag";
    GameObject* shownFor3 = GameObject::Create("chinese only");
    // With 3 the object shows in simplified and hides in english, as this object and the one at
    // the end of the test prove.
    shownFor3->AddComponent<SetActiveByLocation>()->langType = 3;
    E().RunFrames(3);

    EXPECT_EQ(text->GetText(), "[你好]");
    EXPECT_EQ(pictureImage->SpriteName(), "cn");
    EXPECT_EQ(namedImage->SpriteName(), "simplified/flag.png");
    EXPECT_TRUE(shownFor3->ActiveSelf());

    L().SetLang(LangType::english);
    E().RunFrames(3);
    EXPECT_EQ(text->GetText(), "[Goodmorning]");
    EXPECT_EQ(pictureImage->SpriteName(), "en");
    EXPECT_TRUE(shownFor3->ActiveSelf()) << "the visibility is decided once, at the first frame";

    str->SetEnabled(false);
    L().SetLang(LangType::simplified);
    // Read without running a frame: a label changes its text within the event call itself, so a
    // label that still followed would already show the other text.
    EXPECT_EQ(text->GetText(), "[Goodmorning]") << "a disabled label does not follow";
    str->SetEnabled(true);
    // Raised by hand with the current language, this makes the enabled label take its text again.
    // The check that follows rests on this event and not on enabling alone.
    L().initOverEvent.Invoke(L().Lang());
    EXPECT_EQ(text->GetText(), "[你好]");

    // A sprite that fails to load leaves the image as it is.
    E().GetAssets().FailAddress("simplified/flag.png");
    L().SetLang(LangType::traditional);
    E().RunFrames(3);
    EXPECT_EQ(namedImage->SpriteName(), "simplified/flag.png");

    // A new object is needed, because the first one made its decision long ago. The language is
    // set before this one sees its first frame.
    GameObject* english = GameObject::Create("english only");
    english->AddComponent<SetActiveByLocation>()->langType = 3;
    L().SetLang(LangType::english);
    E().RunFrames(2);
    EXPECT_FALSE(english->ActiveSelf());
}

TEST_F(LocalizationTest, SpriteLoadsLookUnderSimplifiedWhateverTheLanguage) {
    Boot(SystemLanguage::English);
    // An English device makes the language traditional here, yet the name "logo" still resolves to
    // the simplified folder.
    E().GetAssets().AddSprite("simplified/logo.png", 4, 4);
    Task<std::shared_ptr<const SpriteAsset>> found = L().GetSpriteByName("logo");
    Task<std::shared_ptr<const SpriteAsset>> missing = L().GetSpriteByName("nothing");
    int succeeded = 0, failed = 0;
    // The callback form reports each load through one of its two callbacks: "logo" adds one
    // success and "nothing" one failure. The task form reports the same miss as a faulted task.
    L().GetSpriteByName("logo", [&](std::shared_ptr<const SpriteAsset> s) { succeeded += s != nullptr; }, [&] { ++failed; });
    L().GetSpriteByName("nothing", [&](std::shared_ptr<const SpriteAsset>) { ++succeeded; }, [&] { ++failed; });
    E().RunFrames(3);
    ASSERT_TRUE(found.Succeeded());
    EXPECT_EQ(found.Result()->name, "simplified/logo.png");
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(LocalizationTest, ConfigTextsAreTakenOncePerRunAndSwitchesStartOverWithEachRun) {
    Fixture f;
    // Only two ids have rows. Other ids that the configuration looks up come back as digits, such
    // as 43098 below.
    f.lang = Json::parse(R"([{"langId": 43213, "simplified": "老王", "traditional": "老 王"},
                            {"langId": 43097, "simplified": "甩竿", "traditional": "甩竿"}])");
    Start(f);
    ASSERT_TRUE(Load().Succeeded());
    EXPECT_EQ(Config::newGuideNPCName(), (std::vector<std::string>{"老王", "22", "33"}));
    // Traditional has a different text in this row, so a second lookup after the change would not
    // necessarily give the same name. The list taken at the first use must stay as it was.
    LocalizationManager::Instance().SetLang(LangType::traditional);
    EXPECT_EQ(Config::newGuideNPCName()[0], "老王") << "taken at the first use";
    EXPECT_EQ(Config::resultGuideDic().at(1), "甩竿");
    EXPECT_EQ(Config::resultGuideDic().at(2), "43098");
    EXPECT_EQ(Config::newGuideTitle(), std::vector<std::string>(4, ""));
    EXPECT_EQ(Config().GetmaxInGameHook(), 1000);
    // This is 1.6 in single precision widened to double. Comparing with a plain 1.6 would fail, as
    // the two differ from the eighth decimal on.
    EXPECT_EQ(AquaConfig::grothCompleteCoinMultiple, 1.600000023841858);

    // The editor profile only masks the switch when it is read. The value set here is kept and
    // shows as soon as the profile is Android.
    E().GetDevice().SetProfile(BuildProfile::Editor);
    KVConfig::Instance().SetAntiAddiction(true);
    EXPECT_FALSE(KVConfig::Instance().AntiAddiction()) << "never in the editor";
    E().GetDevice().SetProfile(BuildProfile::Android);
    EXPECT_TRUE(KVConfig::Instance().AntiAddiction());
    // Both switches are moved off their starting values, so the checks after the next Start show
    // that they were restored.
    KVConfig::Instance().SetAntiAddiction(false);
    KVConfig::Instance().ShowGift_ShowShop = true;
    EXPECT_FALSE(KVConfig::Instance().AntiAddiction());

    // The next run starts from the build's values again.
    Start(f);
    EXPECT_TRUE(KVConfig::Instance().AntiAddiction());
    EXPECT_FALSE(KVConfig::Instance().ShowGift_ShowShop);
    EXPECT_EQ(KVConfig::Instance().EvaluationNumEveryDay, 4);
    EXPECT_EQ(KVConfig::Instance().promotePropEachWin, 2);
    EXPECT_FALSE(KVConfig::Instance().promoteFormActive);
}

}  // namespace
