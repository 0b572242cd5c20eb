// Sounds by clip id on the two sources: one request at a time, the clip cache, loops and
// their stops, and requests that cannot be played.
#include <gtest/gtest.h>

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/AudioSource.h"
#include "flow/GlobalData.h"
#include "framework/SoundManager.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

// Requests go in through the GlobalData calls, and the results are read from the manager's two
// sources: loops by the id each source holds, effects by the one-shot history of source 1.
class SoundManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Fills the clip table, which is why the call inside the table test below counts as a
        // repeated registration.
        SoundManager::SoundConfig();
        sound_ = SoundManager::Instance();
        ASSERT_NE(sound_, nullptr);
    }
    // S1 and S2 dereference without a check, so they may be used only after SetUp has found the
    // manager.
    AudioSource& S1() { return *sound_->audioSource1.Get(); }
    AudioSource& S2() { return *sound_->audioSource2.Get(); }
    // Names come in the order played with repeats kept, so a test can check both the order and the
    // number of plays.
    std::vector<std::string> OneShots() {
        std::vector<std::string> names;
        for (const auto& shot : S1().OneShots()) names.push_back(shot.clip.name);
        return names;
    }

    SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, TheTableHoldsEveryIdOnce) {
    EXPECT_EQ(SoundManager::Clips().size(), 56u);
    // The ids have gaps, 2 and 48 among them, and two ids may share one clip, as 5 and 7 do. The
    // number of ids is therefore not the number of clips.
    EXPECT_EQ(SoundManager::Clips().count(2), 0u);
    EXPECT_EQ(SoundManager::Clips().count(48), 0u);
    EXPECT_EQ(SoundManager::Clips().at(5), SoundManager::Clips().at(7));
    SoundManager::SoundConfig();  // a second registration is refused, id by id
    EXPECT_TRUE(log_.Has("SoundManager: clip id 1 is already mapped"));
    EXPECT_EQ(SoundManager::Clips().size(), 56u);
}

TEST_F(SoundManagerTest, ThreeLoopsTakeTheTwoSourcesAndAStopFreesOne) {
    GlobalData::OnLoopFXPlay(1);
    GlobalData::OnLoopFXPlay(6);
    GlobalData::OnLoopFXPlay(45);
    E().RunFrames(10);
    EXPECT_EQ(sound_->source1播放index(), 1);
    EXPECT_EQ(sound_->source2播放index(), 6);
    EXPECT_EQ(S1().Clip().name, "BGM_Lobby");
    EXPECT_EQ(S2().Clip().name, "FX_Sea_Ripple");
    EXPECT_TRUE(S2().IsPlaying());
    // A loop that finds both sources taken is dropped, not queued: 45 has to be requested again
    // below, after 6 has stopped.
    EXPECT_EQ(S1().PlayCount() + S2().PlayCount(), 2) << "45 found no free source";

    GlobalData::OnLoopFXStop(6);
    EXPECT_FALSE(S2().IsPlaying());
    // An index of 0 means that the source holds no loop.
    EXPECT_EQ(sound_->source2播放index(), 0);
    GlobalData::OnLoopFXPlay(45);
    E().RunFrames(5);
    EXPECT_EQ(sound_->source2播放index(), 45);
    EXPECT_EQ(S2().Clip().name, "BGM_Fighting");
    EXPECT_TRUE(S1().IsPlaying()) << "the lobby music plays on";
}

TEST_F(SoundManagerTest, ALoopAlreadyPlayingOnTheSecondSourceIsNotStartedTwice) {
    GlobalData::OnLoopFXPlay(1);
    GlobalData::OnLoopFXPlay(6);
    E().RunFrames(5);
    GlobalData::OnLoopFXStop(1);  // source 1 is free, 6 still plays on source 2
    // Source 1 is empty now, so a search that stopped at the first free source would start 6 there
    // as well. The playing ids have to be checked first.
    GlobalData::OnLoopFXPlay(6);
    E().RunFrames(5);
    EXPECT_EQ(sound_->source1播放index(), 0) << "no second copy on the free source";
    EXPECT_EQ(sound_->source2播放index(), 6);
    // Both starts happened on source 2: the first request and the repeated one.
    EXPECT_EQ(S2().PlayCount(), 2) << "restarted where it plays";
}

TEST_F(SoundManagerTest, AStopWinsOverAStartStillLoadingOrWaiting) {
    Assets::Current()->SetLoadFrames(3);
    GlobalData::OnFXSoundPlay(4);  // loading: the loop's start waits behind it
    GlobalData::OnLoopFXPlay(45);
    GlobalData::OnLoopFXPlay(6);
    // One step is less than the three load frames, so the stops below reach loops that have not
    // begun to play.
    E().Step();
    // A stop has to cancel waiting starts with its id too. No source plays 45 yet, so stopping
    // only the sources would let it begin later.
    GlobalData::OnLoopFXStop(45);
    GlobalData::OnLoopFXStop(6);
    // Three loads of 3 frames would take about 9 frames, so 20 leave time for a start that was not
    // cancelled to show itself.
    E().RunFrames(20);
    EXPECT_EQ(sound_->source1播放index(), 0);
    EXPECT_EQ(sound_->source2播放index(), 0);
    EXPECT_FALSE(S1().IsPlaying());
    EXPECT_FALSE(S2().IsPlaying());
    GlobalData::OnLoopFXPlay(6);  // a later start plays
    E().RunFrames(10);
    EXPECT_EQ(sound_->source1播放index(), 6);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrame) {
    GlobalData::OnFXSoundPlay(4);
    E().RunFrames(5);
    // The first play only served to load clip 4 into the cache and must not count below.
    S1().ClearHistory();

    // Cached: both play in the frame of the request.
    GlobalData::OnFXSoundPlay(4);
    GlobalData::OnFXSoundPlay(4);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"FX_UI_Button", "FX_UI_Button"}));

    // The first must load for 3 frames: the second waits until it has played.
    S1().ClearHistory();
    Assets::Current()->SetLoadFrames(3);
    GlobalData::OnFXSoundPlay(10);
    // Clip 4 is cached and could sound at once, but requests keep their order, so it waits behind
    // 10.
    GlobalData::OnFXSoundPlay(4);
    EXPECT_TRUE(OneShots().empty());
    E().RunFrames(2);
    EXPECT_TRUE(OneShots().empty()) << "still loading, the cached one waits";
    E().RunFrames(5);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"FX_Water_Plop", "FX_UI_Button"}));
    EXPECT_TRUE(sound_->HasCachedClip(10));
    // Back at 0, no request is in progress.
    EXPECT_EQ(sound_->当前index(), 0);
}

TEST_F(SoundManagerTest, AnUnknownIdOrAStuckLoadLogsAnErrorAndTheNextRequestPlays) {
    GlobalData::OnFXSoundPlay(2);
    // The error is there without a step: an unknown id is refused within the call and holds up
    // nothing behind it.
    EXPECT_TRUE(log_.Has("SoundManager: no clip has the id 2"));
    GlobalData::OnFXSoundPlay(4);
    E().RunFrames(3);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"FX_UI_Button"}));

    // A load that never ends is given up after its time limit.
    S1().ClearHistory();
    // At 60 frames a second this is about 28 minutes, so the load cannot end within the time
    // limit.
    Assets::Current()->SetLoadFrames(100000);
    GlobalData::OnFXSoundPlay(11);
    // Clip 4 was cached in the first half of this test, so it needs no load and plays as soon as
    // id 11 is given up.
    GlobalData::OnFXSoundPlay(4);
    E().RunFor(SoundManager::kClipLoadTimeout + 0.5);
    EXPECT_TRUE(log_.Contains("SoundManager: clip 'FX_UI_Event' (id 11) did not load within")) << log_.Dump();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"FX_UI_Button"}));
    EXPECT_FALSE(sound_->HasCachedClip(11));
}

TEST_F(SoundManagerTest, MuteIsSavedAndMutesBothSources) {
    sound_->SetMute(true);
    EXPECT_TRUE(UserData::Instance().Mute());
    EXPECT_TRUE(S1().Mute());
    EXPECT_TRUE(S2().Mute());
    sound_->SetMute(false);
    // The saved flag is set behind the manager's back, so the sources stay audible until the next
    // call reads it and applies it to them.
    UserData::Instance().SetMute(true);
    SoundManager::初始Mute();
    EXPECT_TRUE(S1().Mute()) << "one-shots play on source 1, so they are muted too";
}

}  // namespace
