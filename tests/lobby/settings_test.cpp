// The settings panel opened by name as the lobby opens it: the two switches follow and set
// the stored switches, both kept across starts, both closing buttons close, the privacy page
// opens the configured web address and the support address shown is the configured one.
#include <gtest/gtest.h>

#include <string>

#include "data/UserData.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "lobby/View_Setting.h"
#include "platform/Vibration.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/widgets/StateBtnSetting.h"

using namespace engine;

namespace {

// Opens the settings panel, presses its buttons by name and checks what reaches the settings
// store, the sound and vibration gates, the device's opened pages and its clipboard. The store
// outlives a panel, so each case writes the values it starts from, in most cases before Open,
// because the switches and the support address are shown as stored at opening. Open returns null
// when the panel does not come up, and the manager hands out the same panel object again after a
// close.
class SettingsTest : public test::ViewTest {
protected:
    static constexpr const char* kKey = View_Setting::kKey;

    static UserData& U() { return UserData::Instance(); }
    View_Setting* Open() {
        Views().OpenView<View_Setting>(kKey, nullptr, ViewGroup::Default);
        if (!RunUntilOpen(kKey)) return nullptr;
        E().RunFor(0.3);  // the pop-in
        return Opened<View_Setting>(kKey);
    }
    // A tap on a child of the panel, then the button's spring.
    void Press(const std::string& child) {
        ASSERT_NO_FATAL_FAILURE(Tap(std::string(kKey) + "/frame/" + child));
        E().RunFor(0.15);
    }
};

TEST_F(SettingsTest, TheSoundSwitchShowsAndStoresTheMute) {
    ASSERT_NE(SoundManager::Instance(), nullptr);
    U().SetMute(true);
    View_Setting* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(v->btn_SFX->IsOn()) << "muted shows the switch on";

    Press("btn_SFX");
    EXPECT_FALSE(SoundManager::IsMuted()) << "switching it off unmutes at once";
    // The default of -1 tells a stored 0 from a value that was not written at all.
    EXPECT_EQ(UserData::GetSettingInt("Mute", -1), 0);
    Press("btn_SFX");
    EXPECT_TRUE(SoundManager::IsMuted());
    EXPECT_EQ(UserData::GetSettingInt("Mute", -1), 1);

    // The mute changes behind the panel's back here; the next opening has to pick it up.
    U().SetMute(false);
    Views().CloseView(kKey);
    E().RunFor(0.1);
    ASSERT_EQ(Open(), v) << "the manager reuses the panel";
    EXPECT_FALSE(v->btn_SFX->IsOn()) << "each opening shows the stored setting";
    Press("btn_SFX");
    EXPECT_EQ(UserData::GetSettingInt("Mute", -1), 1);
    // The panel is reused, so a listener added at each opening would pile up and handle one press
    // twice.
    EXPECT_EQ(v->btn_SFX->switchEvent().ListenerCount(), 1) << "one listener over two openings";
}

TEST_F(SettingsTest, TheVibrationSwitchIsStoredAndSuppressesThePatterns) {
    // True means that vibration is off, against what the name suggests: after the first press the
    // flag is true and IsOff holds.
    U().Shake = false;
    View_Setting* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_FALSE(v->btn_Shake->IsOn());
    EXPECT_FALSE(::Vibration::IsOff());

    Press("btn_Shake");
    EXPECT_TRUE(U().Shake);
    EXPECT_TRUE(::Vibration::IsOff()) << "the gated patterns stop";
    EXPECT_EQ(UserData::GetSettingInt("Shake", -1), 1) << "stored as the mute is";
    Press("btn_Shake");
    EXPECT_FALSE(::Vibration::IsOff());
    EXPECT_EQ(UserData::GetSettingInt("Shake", -1), 0);
}

TEST_F(SettingsTest, AStoredVibrationSwitchHoldsOverTheRunsDefault) {
    // A new start: the save data's flag is back at its default, the store keeps the choice.
    UserData::SetSettingInt("Shake", 1);
    // Assigning the field leaves the stored 1 alone, and both the gate and the panel follow the
    // stored value over the field.
    U().Shake = false;
    EXPECT_TRUE(::Vibration::IsOff());
    View_Setting* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(v->btn_Shake->IsOn()) << "the panel shows the stored choice";
}

TEST_F(SettingsTest, CloseAndConfirmBothClose) {
    // Each button gets its own opening, since the press before has closed the panel.
    for (const char* button : {"closeBtn", "sureBtn"}) {
        ASSERT_NE(Open(), nullptr) << log_.Dump();
        Press(button);
        EXPECT_FALSE(Views().IsOpenedView(kKey)) << button;
    }
}

TEST_F(SettingsTest, PrivacyOpensTheConfiguredWebAddressOnly) {
    const struct {
        const char* stored;
        const char* opened;
    } cases[] = {
        {"", View_Setting::kDefaultPrivacyUrl},
        {"https://maker.example/privacy?lang=zh", "https://maker.example/privacy?lang=zh"},
        {"http://maker.example/privacy.html", "http://maker.example/privacy.html"},
        {"javascript:alert(1)", View_Setting::kDefaultPrivacyUrl},
        {"file:///etc/passwd", View_Setting::kDefaultPrivacyUrl},
        {"https://user@evil.example/", View_Setting::kDefaultPrivacyUrl},
        {"https://maker.example/a b", View_Setting::kDefaultPrivacyUrl},
    };
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    // The panel stays open through all rows while the stored address changes, so the address must
    // be read at each press, not once at opening.
    for (const auto& c : cases) {
        UserData::SetSettingText(View_Setting::kPrivacyUrlKey, c.stored);
        // Taken before the press: exactly one more page must open, which also makes the last entry
        // the one from this row.
        const size_t before = E().GetDevice().OpenedUrls().size();
        Press("privicyBtn");
        ASSERT_EQ(E().GetDevice().OpenedUrls().size(), before + 1) << c.stored;
        EXPECT_EQ(E().GetDevice().OpenedUrls().back(), c.opened) << c.stored;
    }
    // The row with a user part before the host is refused, and its host must not turn up in the
    // log either.
    EXPECT_EQ(log_.Dump().find("evil.example"), std::string::npos) << "the refused address is not logged";
}

TEST_F(SettingsTest, TheSupportAddressShownAndCopiedIsTheSetting) {
    const struct {
        const char* stored;
        const char* address;
    } cases[] = {
        {"", View_Setting::kDefaultFeedBackEmail},
        {"help@maker.example", "help@maker.example"},
        {"not an address", View_Setting::kDefaultFeedBackEmail},
        {"a@b@maker.example", View_Setting::kDefaultFeedBackEmail},
        {"help@localhost", View_Setting::kDefaultFeedBackEmail},
    };
    // A stored address is used only in a plain mail form. A second @ or a domain without a dot
    // brings back the default, both on the panel and in the copy.
    for (const auto& c : cases) {
        UserData::SetSettingText(View_Setting::kFeedBackEmailKey, c.stored);
        View_Setting* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        EXPECT_EQ(v->feedBackEmailTxt->GetText(), c.address) << c.stored;
        // Emptied first, because several rows expect the same default and an earlier copy would
        // otherwise pass for this one.
        E().GetDevice().SetClipboard("");
        Press("copyBtn");
        EXPECT_EQ(E().GetDevice().Clipboard(), c.address) << c.stored;
        EXPECT_TRUE(Views().IsOpenedView(kKey)) << "copying keeps the panel open";
        // Closed so that the next row's Open shows the newly stored address.
        Press("closeBtn");
    }
}

}  // namespace
