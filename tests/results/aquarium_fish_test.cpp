// The aquarium's kept-fish panel and its swimming school: the panel's texts, stamp and marks,
// selling once and closing after the scale-out; the school's members, their removal, their
// touch reaction and their staying inside the area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "results/SchoolChild.h"
#include "results/SchoolController.h"
#include "results/水族馆_鱼详情Panel.h"
#include "tests/results/ResultsFixture.h"
#include "trip/UICamera.h"

using namespace engine;

namespace {

constexpr int32_t kCommon = 101;  // ground 1
constexpr int32_t kRare = 1101;
constexpr int32_t kKing = 2101;

水族馆鱼信息类 Kept(int32_t fishId, int32_t grade, float grams, float cm, int32_t coins, int32_t diamonds) {
    水族馆鱼信息类 info;
    info.鱼Id = fishId;
    // The grade is cast without a range check, which lets the tests store every grade up to 9.
    // Weight is in grams and length in centimetres.
    info.评分等级 = static_cast<钓鱼评级>(grade);
    info.重量 = grams;
    info.长度 = cm;
    info.售卖金币 = coins;
    info.售卖钻石 = diamonds;
    return info;
}

// The panel on its own under a 1080 by 1920 root, without the aquarium screen around it. Each test
// plays the screen's part: it hands over a slot, a kept fish and a sale callback, then opens the
// panel. Presses therefore use paths that begin at the panel's own name.
class AquariumPanelTest : public test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        UiRoot& root = UiRoot::Create("UIRoot", {1080, 1920}, 0);
        GameObject* made = E().GetAssets().Instantiate("水族馆_鱼详情Panel", &root.gameObject().GetTransform());
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use
        // `panel` without checking it again.
        ASSERT_NE(made, nullptr) << log_.Dump();
        panel = made->GetComponent<水族馆_鱼详情Panel>();
        ASSERT_NE(panel, nullptr);
    }
    // This overload hides the inherited TextOf that takes a text id, so the tests below have to
    // write ResultsTest::TextOf for localized texts.
    static std::string TextOf(const Ref<Text>& t) { return t->GetText(); }

    水族馆_鱼详情Panel* panel = nullptr;
};

TEST_F(AquariumPanelTest, ShowsTheKeptFishWithAndWithoutDiamondsAndItsMarks) {
    struct Case {
        int32_t fishId;
        int32_t diamonds;
        bool rare, king;
    };
    // One panel serves all three fish in turn, so each round also checks that the marks and the
    // diamond text of the fish before are replaced, not just added to.
    for (const Case& c : {Case{kCommon, 0, false, false}, Case{kRare, 7, true, false}, Case{kKing, 30, false, true}}) {
        SCOPED_TRACE(c.fishId);
        const Table_鱼* row = Resources::Instance().GetFishTableFromFishId(c.fishId);
        ASSERT_NE(row, nullptr);
        panel->设置信息(3, Kept(c.fishId, 4, 1234, 35.26f, 880, c.diamonds), nullptr);
        panel->打开详情();
        E().RunFrames(6);
        EXPECT_EQ(TextOf(panel->鱼名txt), row->名称);
        // The place name's text id is 4100100 plus the row's ground, so ground 1 reads text
        // 4100101.
        EXPECT_EQ(TextOf(panel->地点txt), "地点:" + ResultsTest::TextOf(4100100 + row->渔场));
        EXPECT_EQ(TextOf(panel->金币txt), "880");
        // A worth of 0 diamonds hides the text altogether instead of showing a zero, so its
        // content is compared only when there are some.
        EXPECT_EQ(panel->钻石txt->gameObject().ActiveSelf(), c.diamonds > 0);
        if (c.diamonds > 0) {
            EXPECT_EQ(TextOf(panel->钻石txt), std::to_string(c.diamonds));
        }
        // Grams are shown as kilograms and both measures are rounded to one decimal: 1234 g gives
        // 1.2 kg and 35.26 cm gives 35.3 cm.
        EXPECT_EQ(TextOf(panel->重量txt), "1.2 kg");
        EXPECT_EQ(TextOf(panel->长度txt), "35.3 cm");
        EXPECT_EQ(panel->稀有iconObj->ActiveSelf(), c.rare);
        EXPECT_EQ(panel->鱼王iconObj->ActiveSelf(), c.king);
        EXPECT_EQ(panel->鱼图标img->SpriteName(), row->图标);
        EXPECT_EQ(panel->评级img->SpriteName(), "钓鱼评级-4");
    }
    // Without this, the place check above would also pass if the name were missing, because both
    // sides would then be the bare prefix.
    EXPECT_NE(ResultsTest::TextOf(4100101), "") << "ground 1 has a name";
}

TEST_F(AquariumPanelTest, EveryGradeHasItsStampUpToNineAfterASave) {
    // A catch of 3000 and above grades 9: its stamp exists, and it survives the save.
    for (int32_t grade = 0; grade < 水族馆_鱼详情Panel::k评级Count; ++grade) {
        SCOPED_TRACE(grade);
        const 水族馆鱼信息类 stored = Kept(kCommon, grade, 500, 20, 10, 0);
        // The fish goes through dumped text and back, as a save does, so a grade that can be
        // written but is refused on reading shows up here and not first in a player's aquarium.
        std::optional<水族馆鱼信息类> loaded = 水族馆鱼信息类::FromJson(Json(stored.ToJson().dump()));
        ASSERT_TRUE(loaded) << "a kept fish of grade " << grade << " must read back";
        EXPECT_EQ(*loaded, stored);
        panel->设置信息(0, *loaded, nullptr);
        E().RunFrames(6);
        EXPECT_EQ(panel->评级img->SpriteName(), Str("钓鱼评级-", grade));
        EXPECT_TRUE(Image::SpriteSize(panel->评级img->SpriteName())) << "the stamp is a shipped sprite";
    }
    // Grades outside 0 to 9 are held to the nearest end, so 10 takes stamp 9 and -1 takes stamp 0,
    // and a sprite name without a picture is never built from them.
    EXPECT_EQ(水族馆_鱼详情Panel::评级Sprite(10), "钓鱼评级-9");
    EXPECT_EQ(水族馆_鱼详情Panel::评级Sprite(-1), "钓鱼评级-0");
}

TEST_F(AquariumPanelTest, SellingCallsBackOnceWithTheSlotThenClosesAfterTheScaleOut) {
    std::vector<int32_t> sold;
    // The 4 is the slot the panel was given, not the fish's id, and it comes back unchanged to the
    // sale callback. The callback holds `sold` by reference, so the vector has to live as long as
    // the panel can call it.
    panel->设置信息(4, Kept(kCommon, 2, 800, 30, 50, 0), [&](int32_t id) { sold.push_back(id); });
    panel->打开详情();
    E().RunFor(0.3);
    Tap("水族馆_鱼详情Panel/详情bg/卖鱼btn");
    EXPECT_EQ(sold, std::vector<int32_t>{4}) << "the screen rebuilds while the panel scales out";
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    Tap("水族馆_鱼详情Panel/详情bg/卖鱼btn");
    EXPECT_EQ(sold.size(), 1u) << "a second press while closing sells nothing more";
    // The closing takes 200 ms from the first press. The panel is still there after this 0.15 s
    // and gone after the next 0.1 s, 0.25 s in all.
    E().RunFor(0.15);
    EXPECT_TRUE(panel->gameObject().ActiveSelf()) << "hidden only 200 ms after the close began";
    E().RunFor(0.1);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
}

TEST_F(AquariumPanelTest, ClosingLetsGoOfTheUiCamerasAquariumFishOnceHidden) {
    UICamera* camera = UICamera::Instance();
    ASSERT_NE(camera, nullptr);
    camera->SetAquariumFish(GameObject::Create("shown fish"));
    panel->设置信息(0, Kept(kCommon, 1, 800, 30, 50, 0), nullptr);
    panel->打开详情();
    E().RunFor(0.3);
    Tap("水族馆_鱼详情Panel/详情bg/关闭btn");
    E().RunFor(0.1);
    // The fish is held for as long as the panel is visible. Letting go when the close begins would
    // take the model out of a panel still scaling out.
    EXPECT_NE(camera->HeldFish(), nullptr);
    E().RunFor(0.15);
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    EXPECT_EQ(camera->HeldFish(), nullptr);

    // Opening again while it closes keeps it open.
    panel->打开详情();
    E().RunFor(0.3);
    panel->关闭详情();
    E().RunFor(0.1);
    // The close began 0.1 s ago, so its hide would fall due about 0.1 s from now. The 0.3 s that
    // follow run past that moment, so a hide left over from the earlier close would be seen.
    panel->打开详情();
    E().RunFor(0.3);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
}

// --- the school ----------------------------------------------------------------------------

class TestCell : public WithFields<TestCell, Behaviour>, public I水族馆鱼Cell {
public:
    // The smallest cell that can be handed to FHAddFish: it adds no fields of its own and takes
    // the loaded model through the interface's 鱼模型obj.
    TestCell() { SetTypeName("TestCell"); }
    static void Declare(FieldsOf<TestCell>&) {}
};

class FishSchoolTest : public test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        GameObject* made = E().GetAssets().Instantiate("SchoolController", nullptr);
        ASSERT_NE(made, nullptr) << log_.Dump();
        school = made->GetComponent<SchoolController>();
        ASSERT_NE(school, nullptr);
        // The school is moved away from the origin, so a waypoint that ignored its position would
        // miss the value checked below.
        made->GetTransform().SetPosition({0, 1, 20});
    }
    bool Loaded(int32_t count) {
        // Models arrive some frames after FHAddFish, so tests wait here before they touch a
        // member. The count has to match exactly, and after 5 s without a match the result is
        // false.
        return E().RunUntil([&] { return school->ChildAmount() == count; }, 5);
    }
    // Gathers the living members in the school's own order, skipping references whose object is
    // gone. The pointers are raw and hold only until the members are removed.
    std::vector<SchoolChild*> Members() {
        std::vector<SchoolChild*> out;
        for (const Ref<SchoolChild>& r : school->Roamers())
            if (SchoolChild* c = r.Get()) out.push_back(c);
        return out;
    }

    SchoolController* school = nullptr;
};

TEST_F(FishSchoolTest, EachKeptFishBecomesAMemberAndRemovingAllLeavesNone) {
    std::vector<GameObject*> cells;
    for (int k = 0; k < 3; ++k) cells.push_back(GameObject::Create(Str("cell", k)));
    const int32_t ids[] = {kCommon, kCommon, kRare};  // two of one species are two members
    // Each call stands for one kept fish, not one species. The checks below rely on members,
    // `children` and cells all keeping the order of these calls.
    for (int k = 0; k < 3; ++k) school->FHAddFish(ids[k], cells[k]->AddComponent<TestCell>());
    ASSERT_TRUE(Loaded(3)) << log_.Dump();

    std::vector<SchoolChild*> members = Members();
    ASSERT_EQ(members.size(), 3u);
    ASSERT_EQ(school->children.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SchoolChild* m = members[static_cast<size_t>(k)];
        EXPECT_EQ(m->gameObject().Name(), Str("Model-", ids[k]));
        EXPECT_EQ(m->fishID, ids[k]);
        EXPECT_EQ(m->_spawner.Get(), school);
        EXPECT_EQ(m->_model.Get(), &m->gameObject());
        EXPECT_EQ(school->children[static_cast<size_t>(k)].second, ids[k]);
        EXPECT_EQ(cells[static_cast<size_t>(k)]->GetComponent<TestCell>()->鱼模型obj.Get(), &m->gameObject());
    }
    EXPECT_NE(members[0], members[1]);

    // The reference turns empty when its object is destroyed, so it can still be asked after the
    // removal; the raw pointers in `members` must not be used from there on.
    Ref<GameObject> first = &members[0]->gameObject();
    school->FHAllRemoveFish();
    E().RunFrames(2);
    EXPECT_EQ(school->ChildAmount(), 0);
    EXPECT_TRUE(school->Roamers().empty());
    EXPECT_TRUE(school->children.empty());
    EXPECT_FALSE(first) << "the models go with the members";
}

TEST_F(FishSchoolTest, ALoadOfAnEmptiedSchoolDropsItsModel) {
    school->FHAddFish(kCommon);
    school->FHAllRemoveFish();  // a rebuild before the model arrived
    school->FHAddFish(kRare);
    ASSERT_TRUE(Loaded(1));
    // The wait above ends as soon as one member has joined. These extra frames give the load begun
    // before the emptying time to arrive as well, and its model must be dropped rather than join
    // the new school.
    E().RunFrames(10);
    EXPECT_EQ(school->ChildAmount(), 1);
    EXPECT_EQ(GameObject::FindByName("Model-101"), nullptr);
    EXPECT_NE(GameObject::FindByName("Model-1101"), nullptr);
    school->FHAddFish(999999);  // no such fish: logged, nothing joins
    E().RunFrames(5);
    EXPECT_EQ(school->ChildAmount(), 1);
}

TEST_F(FishSchoolTest, PlacingShowsTheAreasBackgroundAndSetsTheMovementValues) {
    // Both fields are first set to values far from the expected 0.5 and 3, so the checks below
    // prove that placing overwrites whatever the template or an earlier area left.
    school->_minSpeed = 9;
    school->_spawnSphere = 40;
    school->初始化鱼模型的位置(2);
    for (size_t a = 0; a < school->水族馆bgs.size(); ++a)
        EXPECT_EQ(school->gameObject().Find(school->水族馆bgs[a])->ActiveSelf(), a == 2) << a;
    EXPECT_FLOAT_EQ(school->_spawnSphere, 3);
    EXPECT_FLOAT_EQ(school->_spawnSphereDepth, 5);
    EXPECT_FLOAT_EQ(school->_spawnSphereHeight, 3);
    EXPECT_FLOAT_EQ(school->_childSpeedMultipler, 2);
    EXPECT_FLOAT_EQ(school->_minSpeed, 0.5f);
    EXPECT_FLOAT_EQ(school->_maxSpeed, 1.1f);
    EXPECT_FLOAT_EQ(school->_acceleration, 0.01f);
    EXPECT_FLOAT_EQ(school->_brake, 0.002f);
    // The school's speed is drawn at random on placing, so only its range from 1 to 2 can be
    // checked.
    EXPECT_GE(school->_schoolSpeed, 1);
    EXPECT_LE(school->_schoolSpeed, 2);
    EXPECT_EQ(school->_posBuffer, school->transform().Position() + school->_posOffset);
    school->初始化鱼模型的位置(0);
    EXPECT_TRUE(school->gameObject().Find(school->水族馆bgs[0])->ActiveSelf());
    EXPECT_FALSE(school->gameObject().Find(school->水族馆bgs[2])->ActiveSelf());
}

TEST_F(FishSchoolTest, MembersSwimButStayInsideTheAreaOverManySteps) {
    // A fixed seed makes the random waypoints and speeds the same on each run, so a frame number
    // reported below can be reached again.
    Random::UI().Seed(77);
    for (int k = 0; k < 5; ++k) school->FHAddFish(k % 2 ? kRare : kCommon);
    ASSERT_TRUE(Loaded(5));
    school->初始化鱼模型的位置(1);
    // The extents are half sizes: a member is inside while its distance from the centre is at most
    // the extent on each axis. They are read after placing, which sets the movement values for the
    // area.
    const Vector3 c = school->AreaCentre(), e = school->AreaExtents();
    std::vector<Vector3> start;
    for (SchoolChild* m : Members()) start.push_back(m->transform().Position());
    const Vector3 firstTarget = school->_posBuffer;

    float travelled = 0;
    // 3600 steps, a minute of swimming. Every member is checked after each step, since a look at
    // the end alone would miss one that left the area and came back.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        E().Step();
        for (SchoolChild* m : Members()) {
            const Vector3 p = m->transform().Position();
            ASSERT_LE(std::abs(p.x - c.x), e.x + 1e-3f) << "frame " << frame;
            ASSERT_LE(std::abs(p.y - c.y), e.y + 1e-3f) << "frame " << frame;
            ASSERT_LE(std::abs(p.z - c.z), e.z + 1e-3f) << "frame " << frame;
        }
    }
    std::vector<SchoolChild*> members = Members();
    // Adds up the straight distances from start to end, not the path swum. Index k means the same
    // fish in both lists because nobody joins or leaves in between.
    for (size_t k = 0; k < members.size(); ++k) travelled += Vector3::Distance(start[k], members[k]->transform().Position());
    EXPECT_GT(travelled, 1.f) << "they swim";
    EXPECT_NE(school->_posBuffer, firstTarget) << "the school picks new waypoints within a minute";
    EXPECT_EQ(school->_activeChildren, 5);
}

TEST_F(FishSchoolTest, ATouchedMemberReactsOncePerCoolDown) {
    GameObject* bubbles = GameObject::Create("Bubbles");
    // The effect has to be on the school before the fish is added, because a joining member makes
    // its own copy from it and hangs that copy under itself.
    school->m_FishTouchEffcet = bubbles->AddComponent<ParticleSystem>();
    school->FHAddFish(kCommon);
    ASSERT_TRUE(Loaded(1));
    SchoolChild* member = Members().at(0);
    ASSERT_NE(member->m_FishTouchEffcet.Get(), nullptr);
    EXPECT_NE(member->m_FishTouchEffcet.Get(), school->m_FishTouchEffcet.Get()) << "its own copy";
    EXPECT_TRUE(member->m_FishTouchEffcet->transform().IsChildOf(member->transform()));
    E().RunFrames(2);

    // A camera straight in front of the fish.
    GameObject* eye = GameObject::Create("Main Camera");
    // 触摸 is given a screen point and no camera, so the scene needs one tagged as the main camera
    // to turn the point into a ray.
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    const Vector3 at = member->transform().Position();
    eye->GetTransform().SetPosition(at - Vector3{0, 0, 3});
    eye->GetTransform().LookAt(at);
    // No frame runs between this projection and the touches, so the fish is still exactly at the
    // point computed here.
    const Vector3 screen = camera->WorldToScreenPoint(at);
    Animator* animator = member->gameObject().GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    const int plays = member->m_FishTouchEffcet->PlayCount();

    EXPECT_TRUE(school->触摸({screen.x, screen.y}));
    // No game time passes between the two calls, so the second falls within the cool-down for
    // certain and reports no reaction.
    EXPECT_FALSE(school->触摸({screen.x, screen.y})) << "within the cool-down";
    EXPECT_FALSE(school->触摸({1, 1})) << "nothing there";
    std::vector<std::string> triggers = animator->TriggerHistory();
    // Three touches leave a single trigger and, below, a single extra play of the effect: the
    // refused touch and the miss start neither.
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), SchoolChild::kTouchTrigger), 1);
    EXPECT_TRUE(animator->HasParameter(SchoolChild::kTouchTrigger)) << "every fish model has the touch trigger";
    EXPECT_EQ(member->m_FishTouchEffcet->PlayCount(), plays + 1);
}

}  // namespace
