// The pause popup: its three choices reach the actions the fishing state binds, and its sound
// switch follows the mute setting both ways with one listener however often it opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/ui/Toggle.h"
#include "fishing/View_Pause.h"
#include "framework/SoundManager.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;

namespace {

class PauseTest : public test::ViewTest {
protected:
    static constexpr const char* kKey = "View_Pause";

    // Opened as the fishing state does: the three actions bound in the pre-open step.
    View_Pause* Open() {
        // The actions are bound before the popup opens, so they are in place by the first tap.
        // Each one copies name, a pointer to a string literal that outlives the loop, and appends
        // it to calls_ when raised.
        Views().OpenView<View_Pause>(kKey, [this](View_Pause* v) {
            if (!v) return;
            for (const char* name : {"Continue", "Restart", "Return"})
                v->SetAction(name, std::function<void()>([this, name] { calls_.push_back(name); }));
        }, ViewGroup::Default);
        if (!RunUntilOpen(kKey)) return nullptr;
        return Opened<View_Pause>(kKey);
    }
    // Returns void because ASSERT_TRUE needs it; a failed close leaves only this helper, and the
    // calling test runs on.
    void Close() {
        Views().CloseView(kKey);
        ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 5));
    }

    std::vector<std::string> calls_;
};

TEST_F(PauseTest, TheThreeButtonsRaiseTheStatesActions) {
    View_Pause* p = Open();
    ASSERT_NE(p, nullptr) << log_.Dump();
    EXPECT_EQ(p->GetOrder(), 1);
    // The vectors are compared in order, so these taps must keep the order of the names expected
    // below.
    for (const char* b : {"button_Continue", "button_Restart", "buttonReturn"}) Tap(std::string(kKey) + "/Panel/" + b);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Continue", "Restart", "Return"}));
}

TEST_F(PauseTest, TheSoundSwitchFollowsTheMuteBothWaysWithOneListener) {
    ASSERT_NE(SoundManager::Instance(), nullptr);
    // Stored before Open(), so the opening itself has to bring the switch to the setting.
    UserData::Instance().SetMute(true);
    View_Pause* p = Open();
    ASSERT_NE(p, nullptr) << log_.Dump();
    Toggle& sfx = *p->toggle_SFX;
    EXPECT_TRUE(sfx.IsOn()) << "muted shows the switch on";

    const std::string toggle = std::string(kKey) + "/Panel/toggle_SFX";
    Tap(toggle);
    EXPECT_FALSE(UserData::Instance().Mute()) << "switching it off unmutes at once";
    EXPECT_FALSE(SoundManager::IsMuted());
    Tap(toggle);
    EXPECT_TRUE(UserData::Instance().Mute());
    EXPECT_TRUE(SoundManager::IsMuted());

    // The second tap left the switch on and the mute stored as true. Storing false here means the
    // off state checked after the reopenings has to come from the stored setting.
    UserData::Instance().SetMute(false);
    for (int i = 0; i < 3; ++i) {
        Close();
        ASSERT_EQ(Open(), p) << "the manager reuses the popup";
    }
    EXPECT_FALSE(sfx.IsOn()) << "each opening shows the stored setting";
    // Adding a listener at each opening would give 4 here: one from the first Open() and three
    // from the loop.
    EXPECT_EQ(sfx.OnValueChanged().ListenerCount(), 1) << "one listener over four openings";
}

}  // namespace
