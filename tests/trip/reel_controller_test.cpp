// The reel control on the fishing screen: presses, the two drag gestures, the spin, the looks
// of the phases and the guide's resume, driven by pointer input through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "data/EquipInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AA.h"
#include "tests/trip/TripGameStandIn.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/InGameInfo.h"
#include "trip/ReelConrllerEvent.h"
#include "trip/ReelController.h"

using namespace engine;

namespace {

// The handle's turn about its forward axis, in (-180, 180].
float TurnOf(const GameObject& handle) {
    float z = handle.GetTransform().LocalRotation().EulerAngles().z;
    // A reading of 328 comes out as -32, so a clockwise step compares as a negative number; 180
    // itself stays 180.
    return z > 180 ? z - 360 : z;
}

// A 200 x 100 reel at the centre of its parent, which sits at the centre of the screen, so a
// pointer's offset from the screen's centre is its point in the parent.
class ReelTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* pad = Node("Pad", {800, 800});
        GameObject* button = Node("Reel", {200, 100}, pad);
        button->AddComponent<Image>();
        handle_ = Node("handle", {80, 80}, button);
        effect_ = Node("effect", {100, 100}, button);
        // Hidden at the start, so finding it active later proves that a release turned it on.
        effect_->SetActive(false);
        reel_ = button->AddComponent<ReelController>();
        reel_->reel = handle_;
        reel_->relaceEnergyEffect = effect_;
        button->AddComponent<ReelConrllerEvent>()->reelController = reel_;
        reel_->SetGame(&game_);
        // Clicks reach game_ only through this subscription, so game_.clicks counts how often the
        // controller raised its event, not how often a pointer went down.
        click_ = reel_->onClickReelBtn.AddListener(*reel_, [this] { game_.OnReelClick(); });
    }

    // The centre is (540, 960), so At(-70, 0) is the screen point (470, 960).
    static Vector2 At(float dx, float dy) { return {540 + dx, 960 + dy}; }
    // Each pointer helper sends one event and runs one frame, so the expectation that follows sees
    // the event handled. That frame also advances whatever spin, shake or growth is under way.
    void Down(Vector2 p, int id = 0) {
        Input().PointerDown(p, id);
        E().Step();
    }
    void Move(Vector2 p, int id = 0) {
        Input().PointerMove(p, id);
        E().Step();
    }
    void Up(Vector2 p, int id = 0) {
        Input().PointerUp(p, id);
        E().Step();
    }
    Vector2 Pos() const { return RectTransform::Of(reel_->gameObject()).AnchoredPosition(); }

    test::TripGameStandIn game_;
    ReelController* reel_ = nullptr;
    GameObject* handle_ = nullptr;
    GameObject* effect_ = nullptr;
    Connection click_;  // the trip controller's subscription
};

// The width is 200 and the share 0.35, so the limit is 70 and it must be passed: -70 only moves
// the button, -71 fires.
TEST_F(ReelTest, ASidewaysDragFiresOncePastItsShareOfTheWidthAndOnlyOnThePromptedSide) {
    game_.fight = FightState::Fight;
    InGameInfo::DragDir() = -1;
    Down(At(0, 0));
    Move(At(100, 0));
    EXPECT_EQ(Pos(), Vector2(0, 0)) << "a left prompt keeps the button left of where it rests";
    Move(At(-70, 0));
    EXPECT_EQ(Pos(), Vector2(-70, 0));
    EXPECT_TRUE(game_.drags.empty()) << "0.35 of 200 is not yet passed";
    Move(At(-71, 0));
    ASSERT_EQ(game_.drags.size(), 1u);
    // The game is told a unit direction, not how far the pointer went.
    EXPECT_EQ(game_.drags[0], Vector3(-1, 0, 0));
    Move(At(-90, 0));
    Move(At(-120, 0));
    EXPECT_EQ(game_.drags.size(), 1u) << "the controller cleared the prompt: no repeat";
    Up(At(-120, 0));

    // Firing cleared the prompt, so the second drag needs a new one before it can do anything.
    InGameInfo::DragDir() = 1;
    Down(At(0, 0));
    Move(At(-2000, 0));
    // A bound and not zero, because a shake may still be moving the button. Following the pointer
    // would have put it far beyond 60.
    EXPECT_LE(std::fabs(Pos().x), 60.f) << "only the shake's offset: a right prompt never goes left";
    // The pointer also rises by 30, yet the direction reported below has no vertical part.
    Move(At(2000, 30));
    ASSERT_EQ(game_.drags.size(), 2u);
    EXPECT_EQ(game_.drags[1], Vector3(1, 0, 0));
}

TEST_F(ReelTest, AnUpwardDragReleasesFullEnergyPastItsShareOfTheHeightAndTheShakeSettlesBack) {
    game_.fight = FightState::Fight;
    Down(At(0, 0));
    // 80 is well past the limit of 45 (0.45 of a height of 100), so the missing energy is the one
    // thing that holds the button back.
    Move(At(0, 80));
    EXPECT_EQ(Pos(), Vector2(0, 0)) << "energy not full: nothing moves";
    // The energy fills while the pointer is already down, so the controller has to look at it on
    // each move and not just at the press.
    game_.energyFull = true;
    Move(At(0, 45));
    EXPECT_EQ(Pos(), Vector2(0, 45));
    EXPECT_EQ(game_.releases, 0) << "0.45 of 100 is not yet passed";
    Move(At(0, 46));
    EXPECT_EQ(game_.releases, 1);
    EXPECT_TRUE(effect_->ActiveSelf());
    Move(At(0, 90));
    EXPECT_EQ(game_.releases, 1) << "no second release while one plays";

    // The pointer is still held at 90 when the shake ends, so the resting place wins over the
    // pointer's.
    E().RunFor(1.1);
    EXPECT_EQ(Pos(), Vector2(0, 0)) << "the shake ends where the button rests";
    Up(At(0, 90));
    // By now the shake is over and the pointer is up; the test does not tell which of the two
    // hides the effect.
    EXPECT_FALSE(effect_->ActiveSelf());
}

TEST_F(ReelTest, ReleasingReturnsTheButtonUnlessIdleAndAPausedShakeLeavesItWhereItIs) {
    InGameInfo::DragDir() = -1;
    Down(At(0, 0));
    // 50 stays under the limit of 70, so nothing fires and the prompt of -1 is still there for the
    // second drag below.
    Move(At(-50, 0));
    Up(At(-50, 0));
    EXPECT_EQ(Pos(), Vector2(-50, 0)) << "Idel: left where the drag put it";

    // The same drag as before with only the state changed, so the state alone decides whether the
    // button goes back.
    reel_->state = ReelState::Clockwise_Normal;
    Down(At(0, 0));
    Move(At(-50, 0));
    Up(At(-50, 0));
    EXPECT_EQ(Pos(), Vector2(0, 0));

    game_.energyFull = true;
    InGameInfo::DragDir() = 0;
    Time::SetTimeScale(0);
    Down(At(0, 0));
    // 60 is past the upward limit of 45, so the release happens even with time stopped; it is the
    // shake that must not hold or displace the button.
    Move(At(0, 60));
    ASSERT_EQ(game_.releases, 1);
    E().RunFrames(30);
    EXPECT_EQ(Pos(), Vector2(0, 60)) << "a shake started while paused ends at once";
    // The scale is set through a static call and not on the fixture, so it is put back here.
    Time::SetTimeScale(1);
}

TEST_F(ReelTest, TheHandleTurnsByTheStateTablePerFrameTimesTheTimeScale) {
    const std::pair<ReelState, float> table[] = {
        {ReelState::Clockwise_High, -32}, {ReelState::AntiClockwise_High, 25}, {ReelState::Clockwise_Slow, -1},
        {ReelState::AntiClockwise_Slow, 4}, {ReelState::Clockwise_Normal, -8}, {ReelState::Idel, 0},
    };
    for (auto [state, step] : table) {
        // Starting each state from no turn makes the reading the step itself. Two steps of -32
        // give -64, well inside the range TurnOf can tell apart.
        handle_->GetTransform().SetLocalRotation(Quaternion::identity());
        reel_->state = state;
        E().Step();
        EXPECT_NEAR(TurnOf(*handle_), step, 1e-3) << "state " << static_cast<int>(state);
        E().Step();
        EXPECT_NEAR(TurnOf(*handle_), 2 * step, 1e-3) << "per frame, state " << static_cast<int>(state);
    }

    Time::SetTimeScale(0);
    for (ReelState state : {ReelState::Clockwise_High, ReelState::Struggle}) {
        handle_->GetTransform().SetLocalRotation(Quaternion::identity());
        reel_->state = state;
        // Five unpaused frames at -32 would read -160, so a handle that ignored the pause could
        // not pass as still.
        E().RunFrames(5);
        EXPECT_NEAR(TurnOf(*handle_), 0, 1e-3) << "paused, state " << static_cast<int>(state);
    }
    Time::SetTimeScale(1);

    // Struggling rocks by fightRange, flipping every 0.1 s.
    handle_->GetTransform().SetLocalRotation(Quaternion::identity());
    // The state is still Struggle from the last pass of the paused loop, so restoring the time
    // scale is enough to start the rocking.
    int forward = 0, back = 0;
    float before = 0;
    // At 1/60 s a frame this is 0.4 s, about four swings of 0.1 s. That gives roughly twelve
    // frames each way, and the limit of 8 leaves room for where the flips fall.
    for (int i = 0; i < 24; ++i) {
        E().Step();
        const float turn = TurnOf(*handle_);
        // The handle is not reset between frames here, so a step is the difference of two
        // readings. A swing of 6 or 7 frames at 4 degrees stays far from the wrap at 180.
        const float delta = turn - before;
        before = turn;
        EXPECT_NEAR(std::fabs(delta), 4, 1e-3);
        (delta > 0 ? forward : back) += 1;
    }
    EXPECT_GE(forward, 8);
    EXPECT_GE(back, 8);
}

TEST_F(ReelTest, APressIsOneClickWhateverTheFingersAndAHeldPointerKeepsTheHoldInTheFight) {
    Down(At(0, 0), 0);
    Down(At(10, 0), 1);
    EXPECT_EQ(game_.clicks, 1) << "a second finger gives no second press";
    EXPECT_FALSE(reel_->isdrag) << "no hold outside the fight";
    Up(At(10, 0), 1);
    Up(At(0, 0), 0);

    game_.fight = FightState::Fight;
    Down(At(0, 0), 0);  // the primary pointer: a mouse's button or the first finger
    EXPECT_EQ(game_.clicks, 2);
    EXPECT_TRUE(reel_->isdrag);
    // No pointer events arrive during these frames, so the hold has to last on the button's held
    // state alone.
    E().RunFrames(20);
    EXPECT_TRUE(reel_->isdrag) << "a held primary button counts as a touch";
    Input().PointerUp(At(0, 0), 0);
    E().Step();
    EXPECT_FALSE(reel_->isdrag) << "released in this frame";
}

TEST_F(ReelTest, ASecondPressDuringTheGrowStillGrows) {
    Transform& t = reel_->transform();
    Down(At(0, 0));
    Up(At(0, 0));
    E().RunFrames(2);  // about 0.05 s into the 0.1 s grow
    // These two limits make sure the second press lands in the middle of the growth; at either end
    // the test would show nothing new.
    ASSERT_GT(t.LocalScale().x, 1.05f);
    ASSERT_LT(t.LocalScale().x, 1.29f);
    Down(At(0, 0));
    float most = 0;
    // Twelve frames are 0.2 s, twice the time of a grow, so the peak falls inside the sampled
    // stretch.
    for (int i = 0; i < 12; ++i) {
        most = std::max(most, t.LocalScale().x);
        E().Step();
    }
    EXPECT_GT(most, 1.29f) << "the second press grows to 1.3 like the first";
    // The second press is never lifted, so shrinking back does not wait for a release.
    E().RunFor(0.5);
    EXPECT_NEAR(t.LocalScale().x, 1, 1e-3) << "and shrinks back";
}

TEST_F(ReelTest, InTheGuideAHoldAtLowTensionOrNoHoldAtHighTensionResumesAFailedTrip) {
    EquipInfo& equip = EquipInfo::Instance();
    // With a quantity of 10 the gauge values 1 and 9 below are a tenth and nine tenths of the full
    // tension.
    equip.TensionQuantity = 10;
    game_.inGuide = true;
    struct Case {
        bool hold;
        float tension;
        bool resumes;
    };
    const Case cases[] = {{true, 1, true}, {false, 9, true}, {true, 9, false}, {false, 1, false}};
    for (const Case& c : cases) {
        game_.fight = FightState::Failed;
        game_.pauses.clear();
        equip.CurrTensionGage = c.tension;
        // The hold is set directly because the fight is Failed here and a press outside the fight
        // starts none. The pointer still goes down for a held case, and both branches run exactly
        // one frame.
        reel_->ReelDrag(c.hold);
        if (c.hold)
            Down(At(0, 0));
        else
            E().Step();
        EXPECT_EQ(game_.fight, c.resumes ? FightState::Fight : FightState::Failed)
            << "hold " << c.hold << ", tension " << c.tension;
        // Resuming lifts the pause once; a case that does not resume must not touch the pause at
        // all.
        EXPECT_EQ(game_.pauses, c.resumes ? std::vector<bool>{false} : std::vector<bool>{});
        if (c.hold) Up(At(0, 0));
    }
}

// The control as the fishing screen ships it.
class ShippedReelTest : public test::WidgetTest {};

TEST_F(ShippedReelTest, ThePhasesShowTheirImages) {
    GameObject* made = AA::Loader().Instantiate("ReelControl", &root_->gameObject().GetTransform());
    ASSERT_NE(made, nullptr) << log_.Dump();
    ReelController* reel = made->GetComponent<ReelController>();
    ASSERT_NE(reel, nullptr);
    // An unbound reference also reads as not shown. That is why every part is asserted to be bound
    // first: otherwise the checks for hidden parts would pass on missing ones.
    auto shown = [](const Ref<Image>& image) { return image && image->gameObject().ActiveSelf(); };
    ASSERT_TRUE(reel->起竿img && reel->甩竿img && reel->reelImage && reel->guaidImage && reel->button && reel->reel &&
                reel->tensionHeighMark && reel->pointDownMark && reel->innerGlow && reel->relaceEnergyEffect)
        << "every part is bound";

    // The reel's look is put on first so that Reset has something to hide.
    reel->起竿后显示渔轮();
    reel->Reset();
    EXPECT_TRUE(shown(reel->甩竿img));
    for (const Ref<Image>* hidden : {&reel->起竿img, &reel->reelImage, &reel->guaidImage, &reel->tensionHeighMark,
                                      &reel->pointDownMark, &reel->innerGlow})
        EXPECT_FALSE(shown(*hidden)) << (*hidden)->gameObject().Name();
    EXPECT_FALSE(reel->button->ActiveSelf());

    reel->甩竿后显示起竿();
    EXPECT_FALSE(shown(reel->甩竿img));
    EXPECT_TRUE(shown(reel->起竿img));
    EXPECT_FLOAT_EQ(reel->起竿img->Alpha(), 0.6f);
    // This brings back full opacity only; the image stays up until the reel's look replaces it on
    // the next call.
    reel->恢复起竿按钮显示();
    EXPECT_FLOAT_EQ(reel->起竿img->Alpha(), 1.f);
    reel->起竿后显示渔轮();
    EXPECT_FALSE(shown(reel->起竿img));
    EXPECT_TRUE(shown(reel->reelImage) && shown(reel->guaidImage) && reel->button->ActiveSelf());

    reel->TensionHeigh();
    EXPECT_TRUE(shown(reel->tensionHeighMark));
    E().RunFor(0.35);
    EXPECT_FALSE(shown(reel->tensionHeighMark)) << "the mark flashes for 0.3 s";
    // One check at the end covers loading the template and every change of phase above.
    EXPECT_EQ(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error), 0) << log_.Dump();
}

}  // namespace
