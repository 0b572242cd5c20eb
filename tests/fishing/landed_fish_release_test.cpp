// A landed fish shown by the UI camera is the trip's fish too: the next trip start releases
// it once, through the UI camera, and forgets it on both sides.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/fishing/FightFixture.h"
#include "trip/Entity_Fish.h"
#include "trip/FishLine.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

using namespace fight_test;

struct DestroyProbe : Behaviour {
    int* count = nullptr;
    void OnDestroy() override {
        if (count) ++*count;
    }
};

TEST_F(GameTest, RestartReleasesTheLandedFishOnceThroughTheUICamera) {
    game->Restart();
    GameObject* model = GameObject::Create("LandedFish");
    Entity_Fish* landed = model->AddComponent<Entity_Fish>();
    GameObject* mouth = GameObject::Create("Fish_mouth", &model->GetTransform());
    landed->m_MouthDummy = mouth;
    int fishGone = 0, lineGone = 0;
    model->AddComponent<DestroyProbe>()->count = &fishGone;
    GameObject* lineObject = GameObject::Create("Fish_Line");
    FishLine* line = lineObject->AddComponent<FishLine>();
    lineObject->AddComponent<DestroyProbe>()->count = &lineGone;
    game->SetFish(landed);
    UICamera* ui = UICamera::Instance();
    ASSERT_NE(ui, nullptr);
    ui->SetFish(landed, line);
    ASSERT_EQ(ui->HeldFish(), model);

    game->Restart();
    EXPECT_EQ(ui->HeldFish(), nullptr);
    EXPECT_EQ(ui->HeldLine(), nullptr);
    EXPECT_EQ(game->Fish(), nullptr);
    E().Step();
    EXPECT_EQ(fishGone, 1);
    EXPECT_EQ(lineGone, 1);
    game->Restart();
    E().Step();
    EXPECT_EQ(fishGone, 1) << "nothing is left to release";
    EXPECT_EQ(game->GetFightState(), FightState::Idel);
}

}  // namespace
