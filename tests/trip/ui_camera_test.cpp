// The UI camera's showing of models: the landed fish on its line at "point", an aquarium fish
// at "aqua", each on the layer the camera renders, and each released once by the next.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "tests/common/GameFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/FishLine.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

// Each test gets the singleton only after the base SetUp has run. A failed ASSERT in SetUp makes
// gtest skip the test body, so the bodies use ui without checking it again.
class UICameraTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui = UICamera::Instance();
        ASSERT_NE(ui, nullptr);
        watch = Layers::NameToLayer(UICamera::kModelLayer);
    }
    // Builds the nesting body/Fish_mouth under the model, the path by which the landing test looks
    // up the line's expected end point. Renaming either child here breaks that lookup.
    Entity_Fish* LandedFish() {
        GameObject* model = GameObject::Create("Fish");
        GameObject* body = GameObject::Create("body", &model->GetTransform());
        GameObject::Create("Fish_mouth", &body->GetTransform());
        return model->AddComponent<Entity_Fish>();
    }
    FishLine* Line() {
        GameObject* g = GameObject::Create("Fish_Line");
        g->AddComponent<LineRenderer>();
        return g->AddComponent<FishLine>();
    }
    UICamera* ui = nullptr;
    int watch = -1;
};

// The ASSERT inside the loop stops the test at a null anchor before the next line dereferences it.
TEST_F(UICameraTest, TheSingletonsObjectIsNamedUICameraAndHoldsItsAnchors) {
    GameObject* found = GameObject::FindByName("UICamera");
    ASSERT_NE(found, nullptr) << "the float bar finds the camera by this name";
    EXPECT_EQ(found, &ui->gameObject());
    for (GameObject* anchor : {ui->point.Get(), ui->start.Get(), ui->rod.Get(), ui->aqua.Get()}) {
        ASSERT_NE(anchor, nullptr);
        EXPECT_TRUE(anchor->GetTransform().IsChildOf(ui->transform()));
    }
    ASSERT_TRUE(ui->uicamera);
    EXPECT_TRUE(ui->uicamera->RendersLayer(watch));
    EXPECT_TRUE(ui->uicamera->RendersLayer(Layers::UI));
}

TEST_F(UICameraTest, ALandedFishHangsAtThePointOnItsLineOnTheWatchLayer) {
    Entity_Fish* fish = LandedFish();
    FishLine* line = Line();
    ui->SetFish(fish, line);
    Transform& t = fish->transform();
    EXPECT_EQ(t.Parent(), &ui->point->GetTransform());
    // World positions are compared, so the check holds wherever the anchor itself stands. The
    // tolerance absorbs float error from the transform chain.
    EXPECT_NEAR((t.Position() - ui->point->GetTransform().Position()).Magnitude(), 0.f, 1e-4f);
    EXPECT_EQ(t.LocalScale(), Vector3::one());
    EXPECT_NEAR(t.LocalEulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(fish->gameObject().Layer(), watch);
    EXPECT_EQ(t.Find("body/Fish_mouth")->gameObject().Layer(), watch) << "its children too";
    EXPECT_EQ(line->gameObject().Layer(), watch);
    EXPECT_EQ(line->gameObject().GetComponent<LineRenderer>()->SortingOrder(), 100);
    EXPECT_EQ(line->m_StartPoint.Get(), ui->start.Get());
    EXPECT_EQ(line->m_EndPoint.Get(), &t.Find("body/Fish_mouth")->gameObject()) << "the fish's mouth";

    ui->OpenFish(false);
    EXPECT_FALSE(fish->gameObject().ActiveSelf());
    ui->OpenFish(true);
    EXPECT_TRUE(fish->gameObject().ActiveSelf());

    // The Ref is taken while the fish still exists. After the release the raw pointers fish, line
    // and t must not be used, whereas a Ref can still be asked whether its object is alive.
    Ref<GameObject> fishRef(&fish->gameObject());
    ui->SetFish(nullptr, nullptr);
    EXPECT_EQ(ui->HeldFish(), nullptr);
    EXPECT_EQ(ui->HeldLine(), nullptr);
    EXPECT_FALSE(fishRef) << "released with its line";
    // The fish's Ref reads empty straight after the call, but the line is looked up by name only
    // after one more frame.
    E().Step();
    EXPECT_EQ(GameObject::FindByName("Fish_Line"), nullptr);
    ui->SetFish(nullptr, nullptr);  // nothing held: nothing happens
}

TEST_F(UICameraTest, AnAquariumFishSitsAtAquaAndTheNextReleasesIt) {
    GameObject* first = GameObject::Create("AquaFish1");
    GameObject* child = GameObject::Create("mesh", &first->GetTransform());
    // Starting away from the origin gives the zero local position below a meaning: an object
    // created there and merely reparented could pass by chance.
    first->GetTransform().SetPosition({5, 5, 5});
    ui->SetAquariumFish(first);
    EXPECT_EQ(first->GetTransform().Parent(), &ui->aqua->GetTransform());
    EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3::zero());
    EXPECT_EQ(child->Layer(), watch);
    EXPECT_EQ(ui->HeldFish(), first);

    Ref<GameObject> firstRef(first);
    GameObject* second = GameObject::Create("AquaFish2");
    ui->SetAquariumFish(second);
    EXPECT_FALSE(firstRef) << "the earlier fish is released";
    EXPECT_EQ(ui->HeldFish(), second);
    Ref<GameObject> secondRef(second);
    // Null releases the held fish without putting another in its place, so HeldFish goes back to
    // null.
    ui->SetAquariumFish(nullptr);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(ui->HeldFish(), nullptr);
}

}  // namespace
