// The energy bar of the fight screen, built from its shipped template: the fill's creep, the
// sparks that trail it and the lightning pop.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/Energy.h"
#include "trip/Progress.h"

using namespace engine;
using Common::Pool::ObjectPoolCompoent;

namespace {

// Hangs the shipped bar under the widget root and runs one step so that it starts before a test
// sets a target. The helpers read the fill, the sparks and the icon through the bar's own
// references, so a template with a broken reference fails here too.
class EnergyTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* go = E().GetAssets().Instantiate("Energy", &root_->gameObject().GetTransform());
        ASSERT_NE(go, nullptr) << log_.Dump();
        bar_ = go->GetComponent<Energy>();
        ASSERT_NE(bar_, nullptr);
        E().Step();  // the bar starts
    }

    // The bar at `fill` with no spark running (a raise from an empty bar sends a spark that the
    // fill's first step already leaves within 0.01 of it).
    void FillTo(float fill) {
        // The fill climbs 0.5 per second, so it needs twice the target in seconds, plus 0.1 s of
        // slack: 0.7 s for 0.3. The assertion makes sure that no old spark is counted in what
        // follows.
        bar_->SetTargetProgress(fill);
        Wait(2 * fill + 0.1);
        ASSERT_TRUE(bar_->AnimObjs().empty());
    }
    float Fill() const { return bar_->progressEnergy->image_Progress.Get(*bar_->progressEnergy)->FillAmount(); }
    // The image's fill amount is not compared with the progress itself; it goes through the bar's
    // own mapping, which keeps the tests independent of the artwork's offsets.
    float FillOf(float shown) const { return bar_->progressEnergy->FillFor(shown); }
    EnergyAnim* Spark(size_t i) const { return bar_->AnimObjs().at(i)->Target(); }
    static bool Visible(const EnergyAnim& spark) { return spark.image.Get(spark)->Enabled(); }
    GameObject& Icon() const { return *bar_->闪电IconTrs; }

    Energy* bar_ = nullptr;
};

TEST_F(EnergyTest, TheFillCreepsUpAtHalfPerSecondAndDropsAtOnceToALowerTarget) {
    EXPECT_FALSE(bar_->energyAimTemplete->gameObject().ActiveSelf()) << "the template stays hidden";
    // Half a second at 0.5 per second gives 0.25. After 1.5 s the same speed would give 0.75, so
    // reading 0.6 proves that the fill stops at its target.
    bar_->SetTargetProgress(0.6f);
    Wait(0.5);
    EXPECT_NEAR(bar_->CurrentProcess(), 0.25f, 0.01f);
    EXPECT_NEAR(Fill(), FillOf(bar_->CurrentProcess()), 1e-5f);
    Wait(1.0);
    EXPECT_FLOAT_EQ(bar_->CurrentProcess(), 0.6f) << "held at the target";

    // The creep applies to rising only: one step after the lower target the fill already stands on
    // it.
    bar_->SetTargetProgress(0.2f);
    E().Step();
    EXPECT_FLOAT_EQ(bar_->CurrentProcess(), 0.2f) << "the release's drain shows at once";
    EXPECT_NEAR(Fill(), FillOf(0.2f), 1e-5f);

    bar_->SetTargetProgress(7);
    EXPECT_EQ(bar_->TargetProgress(), 1) << "held to the bar";
    // The target was 1 from the clamped 7. A NaN is logged and refused, so it must still be 1, not
    // poison the fill.
    bar_->SetTargetProgress(NAN);
    EXPECT_EQ(bar_->TargetProgress(), 1);
    EXPECT_TRUE(log_.Contains("not a finite number"));
}

TEST_F(EnergyTest, EachRaiseSendsOneSparkThatTrailsTheFillAndGoesBackToThePool) {
    FillTo(0.3f);
    bar_->SetTargetProgress(0.5f);
    ASSERT_EQ(bar_->AnimObjs().size(), 1u);
    EnergyAnim* spark = Spark(0);
    EXPECT_EQ(&spark->transform().Parent()->gameObject(), bar_->animParent.Get());
    EXPECT_FALSE(Visible(*spark));
    bar_->SetTargetProgress(0.5f);
    // A spark depends on the previous target, not on the fill. Going down to 0.4 sends none, but
    // it makes the next 0.5 a raise again. No frame runs in between, so the first spark is still
    // in the list.
    bar_->SetTargetProgress(0.4f);
    EXPECT_EQ(bar_->AnimObjs().size(), 1u) << "the same or a lower target sends none";
    bar_->SetTargetProgress(0.5f);
    EXPECT_EQ(bar_->AnimObjs().size(), 2u);

    // The spark runs at 0.6 per second behind the fill's 0.5 and shows once past 0.1.
    bool shown = false;
    for (int i = 0; i < 200 && !bar_->AnimObjs().empty(); ++i) {
        E().Step();
        // The step may have returned the last spark, so the list is checked again before its first
        // entry is read.
        if (!bar_->AnimObjs().empty()) {
            EXPECT_LE(Spark(0)->CurrentProcess(), bar_->CurrentProcess() + 1e-6f);
            shown = shown || Visible(*Spark(0));
        }
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(bar_->AnimObjs().empty()) << "caught up with the fill";
    // The pointer stays valid after the return because the pool keeps its clones; the spark is
    // merely deactivated and set back to 0.
    EXPECT_FALSE(spark->gameObject().ActiveSelf()) << "back in the pool";
    EXPECT_EQ(spark->CurrentProcess(), 0);

    bar_->SetTargetProgress(0.6f);
    EXPECT_EQ(bar_->Pool()->AllCloneCount(), 2) << "a returned spark is used again";
}

TEST_F(EnergyTest, ASparkThatNeverPassesATenthStaysInvisible) {
    FillTo(0.04f);
    // A spark does not pass the fill, and the fill stops at 0.095, just under the 0.1 from which
    // sparks show.
    bar_->SetTargetProgress(0.095f);
    ASSERT_EQ(bar_->AnimObjs().size(), 1u);
    EnergyAnim* spark = Spark(0);
    float highest = 0;
    for (int i = 0; i < 60; ++i) {
        E().Step();
        highest = std::max(highest, spark->CurrentProcess());
        EXPECT_FALSE(Visible(*spark)) << i;
    }
    // Without this check a spark that never moved would pass the loop above as invisible.
    EXPECT_GT(highest, 0.05f) << "it ran";
    EXPECT_TRUE(bar_->AnimObjs().empty());
}

TEST_F(EnergyTest, TheLightningPopsAndAPopDuringAPopStartsAgain) {
    EXPECT_FALSE(Icon().ActiveSelf());
    bar_->显示闪电亮();
    // The pop peaks at scale 1.5 about 0.2 s in, is back at 1 by 0.32 s and ends at 0.5 s; the
    // three waits look at these points.
    Wait(0.2);
    EXPECT_TRUE(Icon().ActiveSelf());
    EXPECT_NEAR(Icon().GetTransform().LocalScale().x, 1.5f, 0.05f);
    Wait(0.12);
    EXPECT_NEAR(Icon().GetTransform().LocalScale().x, 1.f, 0.01f);
    Wait(0.2);
    EXPECT_FALSE(Icon().ActiveSelf()) << "hidden 0.5 s after the pop";

    bar_->显示闪电亮();
    // The second pop starts 0.4 s into the first. The check 0.2 s later is 0.6 s after the first
    // began, so the first one's hide would already have run had it survived the restart.
    Wait(0.4);
    bar_->显示闪电亮();
    EXPECT_LT(Icon().GetTransform().LocalScale().x, 1.05f) << "back to the start";
    Wait(0.2);
    EXPECT_TRUE(Icon().ActiveSelf()) << "past the first pop's end";
    EXPECT_NEAR(Icon().GetTransform().LocalScale().x, 1.5f, 0.05f);
    Wait(0.35);
    EXPECT_FALSE(Icon().ActiveSelf());
}

TEST_F(EnergyTest, ResetEmptiesTheBarHidesTheIconAndCallsTheSparksBack) {
    FillTo(0.3f);
    bar_->SetTargetProgress(0.9f);
    bar_->显示闪电亮();
    // 0.3 s in, both the spark and the pop are still under way, which is the state that Reset has
    // to break off.
    Wait(0.3);
    ASSERT_FALSE(bar_->AnimObjs().empty());
    bar_->Reset();
    EXPECT_FALSE(Icon().ActiveSelf());
    EXPECT_EQ(bar_->TargetProgress(), 0);
    EXPECT_EQ(bar_->CurrentProcess(), 0);
    EXPECT_NEAR(Fill(), FillOf(0), 1e-6f);
    // Reset does not empty the spark list itself. The spark is set to 0 and goes back to the pool
    // in the frames that follow.
    EXPECT_EQ(Spark(0)->CurrentProcess(), 0);
    Wait(0.5);
    EXPECT_TRUE(bar_->AnimObjs().empty());
    EXPECT_FALSE(Icon().ActiveSelf()) << "the pop under way does not show it again";
}

// With the scene's pool registry the sparks live in its "energyAnimPool", which goes with the
// bar: a later bar must not get a pool whose template is gone.
TEST_F(EnergyTest, TheRegistrysPoolGoesWithItsBar) {
    // The fixture's bar started before this registry existed, so the pool name is free for the
    // bars made below.
    GameObject* registry = GameObject::Create("Pools");
    registry->AddComponent<ObjectPoolCompoent>();
    ObjectPoolCompoent* pools = ObjectPoolCompoent::Instance();
    ASSERT_NE(pools, nullptr);
    // The second round is the point: it must get a fresh pool built on its own template, not the
    // one left by the destroyed bar.
    for (int round = 0; round < 2; ++round) {
        GameObject* go = E().GetAssets().Instantiate("Energy", &root_->gameObject().GetTransform());
        Energy* bar = go->GetComponent<Energy>();
        E().Step();
        EXPECT_EQ(pools->TryGetPool<EnergyAnim>(Energy::kPoolName).get(), bar->Pool()) << round;
        bar->SetTargetProgress(0.5f);
        ASSERT_EQ(bar->AnimObjs().size(), 1u) << round << "\n" << log_.Dump();
        Destroy(go);
        // The step lets the destruction take effect before the registry is asked again.
        E().Step();
        EXPECT_EQ(pools->TryGetPool<EnergyAnim>(Energy::kPoolName), nullptr) << round;
    }
}

}  // namespace
