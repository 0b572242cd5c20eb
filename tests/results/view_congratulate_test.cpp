// The congratulation popup: one pooled cell per reward entry, cells of the last opening only,
// what a cell shows, open data of another type, and the close button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "results/View_Congratulate.h"
#include "tests/ui/view/ViewFixture.h"

using namespace engine;
using Common::Pool::ObjectPoolCompoent;

namespace {

// Opens the popup through the view manager with a list of {reward id, amount} entries and inspects
// the cells that end up active under its parent object. Opening again first closes the popup and
// waits for that, so each opening takes its cells from the pool after the previous ones went back.
// The pool is found through a registry component in the scene, which therefore has to exist before
// the first opening.
constexpr const char* kKey = "View_Congratulate";

class CongratulateTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // LoadTables can fail fatally inside its own body, which alone would only return from that
        // function; the wrapper stops SetUp as well.
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        // The scene's pool registry, as the game's scenes carry it.
        GameObject::Create("Pools")->AddComponent<ObjectPoolCompoent>();
    }
    // Opens (or reopens) the popup with `data`; the popup once open.
    View_Congratulate* Open(std::any data) {
        // Waits up to two seconds for the close to complete, so the new opening does not meet a
        // view that is still open.
        if (Views().IsOpenedView(kKey)) {
            Views().CloseView(kKey);
            EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 2));
        }
        // The payload travels as std::any, so the compiler accepts a value of the wrong type and
        // the view has to check it at run time.
        Views().OpenView<View_Congratulate>(kKey, nullptr, ViewGroup::Default, std::move(data));
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value; callers check the pointer instead.
        EXPECT_TRUE(RunUntilOpen(kKey)) << log_.Dump();
        return Opened<View_Congratulate>(kKey);
    }
    static View_CongratulateData Rewards(std::vector<std::vector<int>> list) { return {std::move(list)}; }
    // Cells active under the parent.
    static std::vector<RewardItem*> Shown(View_Congratulate& v) {
        // Only direct children that are active themselves and carry a RewardItem count, which
        // leaves out cells lying inactive in the pool.
        std::vector<RewardItem*> out;
        Transform& parent = v.rewardItemParent->GetTransform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            GameObject& child = parent.GetChild(i).gameObject();
            if (child.ActiveSelf())
                if (auto* cell = child.GetComponent<RewardItem>()) out.push_back(cell);
        }
        return out;
    }
};

TEST_F(CongratulateTest, ASecondOpeningShowsOnlyItsOwnCellsReusingThePooledOnes) {
    View_Congratulate* v = Open(Rewards({{10000, 500}, {10001, 5}, {10003, 80}}));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(*v).size(), 3u);
    EXPECT_FALSE(v->rewardItemTemplate->gameObject().ActiveSelf()) << "the template stays hidden";
    ASSERT_NE(ObjectPoolCompoent::Instance()->TryGetPool<RewardItem>(View_Congratulate::kPoolName), nullptr)
        << "the pool sits in the scene's registry";

    v = Open(Rewards({{10002, 10}}));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(*v).size(), 1u);
    EXPECT_EQ(v->rewardItems.size(), 1u) << "returned cells are forgotten (a list keeping them holds 3 + 1)";

    v = Open(Rewards({{10000, 1}, {10001, 2}}));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(*v).size(), 2u);
    EXPECT_EQ(v->rewardItems.size(), 2u);
    // The openings so far showed 3, 1 and 2 cells. With reuse the clone count stays at the peak of
    // 3; without it, it would reach 6.
    EXPECT_EQ(v->rewardItemPool->AllCloneCount(), 3) << "no more cells made than the most ever shown";

    v = Open(Rewards({}));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Shown(*v).empty()) << "an empty list shows no cell";
}

TEST_F(CongratulateTest, ACellShowsItsRewardsIconNameAndAmount) {
    // The three entries are a normal one, one with an id but no amount, and one with an unknown
    // id. Entry 1 is dropped and logged by its zero-based index, so cells[1] shows entry 2.
    View_Congratulate* v = Open(Rewards({{10001, 12345}, {7}, {99999, 3}}));
    ASSERT_NE(v, nullptr);
    const std::vector<RewardItem*> cells = Shown(*v);
    ASSERT_EQ(cells.size(), 2u) << "an entry without an amount is left out";
    EXPECT_TRUE(log_.Contains("reward entry 1")) << log_.Dump();

    EXPECT_EQ(cells[0]->rewardIcon()->SpriteName(), "icon_diamond_hud");
    EXPECT_EQ(cells[0]->rewardName()->GetText(), LocalizationManager::Instance().GetStrByIdNew(44802));
    // The comparison above uses the same lookup on both sides and would also pass if a missing row
    // came back as its own id; this rules that out.
    EXPECT_NE(cells[0]->rewardName()->GetText(), "44802") << "the name has a text row";
    // 12345 / 10000 is 1.2345, shown with one decimal.
    EXPECT_EQ(cells[0]->rewardNum()->GetText(), "1.2万");
    EXPECT_EQ(cells[0]->transform().LocalScale(), Vector3::one());

    EXPECT_EQ(cells[1]->rewardName()->GetText(), "") << "an unknown reward shows its amount only";
    EXPECT_EQ(cells[1]->rewardNum()->GetText(), "3");
    EXPECT_TRUE(log_.Contains("reward id 99999")) << log_.Dump();
}

TEST_F(CongratulateTest, OpenDataOfAnotherTypeShowsNoCellAndSaysSo) {
    // A valid opening comes first, so that data or cells left over from it would show up after the
    // bad one.
    View_Congratulate* v = Open(Rewards({{10000, 5}}));
    ASSERT_NE(v, nullptr);
    // Cleared so that the message found below can only come from the second opening.
    log_.Clear();
    v = Open(std::string("500 coins"));
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Shown(*v).empty());
    EXPECT_EQ(v->myData(), nullptr);
    EXPECT_TRUE(log_.Contains("View_Congratulate: open data is")) << log_.Dump();
}

TEST_F(CongratulateTest, TheCloseButtonClosesThePopup) {
    ASSERT_NE(Open(Rewards({{10000, 5}})), nullptr);
    Tap("View_Congratulate/Pad/btn_Close");
    // Closing is not expected to be immediate after the tap, so the test polls for up to two
    // seconds.
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 2)) << log_.Dump();
}

}  // namespace
