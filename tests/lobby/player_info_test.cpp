// The player info screen opened by name as the lobby opens it: the income over every kept
// fish, the two rates, the record texts, the equipped slots and the background's grow.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/View_UserInfo.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/anim/Tweening.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Puts known fish, cast counts and experience into the shared UserData, opens the player info
// screen through the view manager and compares its texts, slots and background scale with the
// expected ones. UserData is a single instance, so SetUp empties the kept fish and each case
// writes the other values it checks before it reads the screen. Open hands back the live view, or
// null when it does not open in time, so callers assert on it first. Close runs a single frame
// after the request, which leaves the background still shrinking.
class PlayerInfoTest : public test::ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        U().水族馆鱼Dic.clear();
    }
    void TearDown() override {
        E().RunFrames(10);  // slot sprite loads still in flight
        ViewTest::TearDown();
    }
    static UserData& U() { return UserData::Instance(); }
    View_UserInfo* Open() {
        Views().OpenView<View_UserInfo>(View_UserInfo::kKey, nullptr, ViewGroup::Overlay);
        if (!RunUntilOpen(View_UserInfo::kKey)) return nullptr;
        return Opened<View_UserInfo>(View_UserInfo::kKey);
    }
    void Close() {
        Views().CloseView(View_UserInfo::kKey);
        E().Step();
    }
    // The hall goes both into the fish and into the dictionary key, so the two agree; indexing
    // creates the hall's list on its first fish.
    static void Keep(渔场地图区域 hall, int32_t coins) {
        auto fish = std::make_shared<水族馆鱼信息类>();
        fish->所在馆 = hall;
        fish->售卖金币 = coins;
        U().水族馆鱼Dic[hall].push_back(fish);
    }
    // A missing text gives a marker that matches no expected string, so the comparison fails with
    // a readable message instead of following a null reference.
    static std::string Shown(const Ref<Text>& t) { return t ? t->GetText() : "(no text)"; }
    float BgScaleX(View_UserInfo& v) { return v.bgTrs->transform().LocalScale().x; }
};

TEST_F(PlayerInfoTest, IncomeIsTheWholePartOfOnePercentOfEveryKeptFish) {
    View_UserInfo* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    const struct {
        std::vector<std::pair<渔场地图区域, int32_t>> fish;
        const char* shown;
    } cases[] = {
        {{}, "0金币/小时"},
        {{{渔场地图区域::东亚, 99}}, "0金币/小时"},
        {{{渔场地图区域::东亚, 12'000}, {渔场地图区域::东亚, 345}}, "123金币/小时"},
        {{{渔场地图区域::东亚, 1'000'000}, {渔场地图区域::太平洋, 234'567}}, "1.2万金币/小时"},
        // a damaged save: a negative price counts for nothing
        {{{渔场地图区域::东亚, -5'000}, {渔场地图区域::东南亚, 250}}, "2金币/小时"},
        // three fish at the top of an int: summed wide, not wrapped
        {{{渔场地图区域::东亚, INT_MAX}, {渔场地图区域::东亚, INT_MAX}, {渔场地图区域::太平洋, INT_MAX}}, "6.4千万金币/小时"},
    };
    // The fraction is dropped, not rounded: 12,000 + 345 = 12,345, one percent is 123.45, shown as
    // 123. Large incomes are shortened to one decimal: 1,234,567 gives 12,345, shown as 1.2万.
    for (const auto& c : cases) {
        // One open screen serves all rows, so the fish of the row before must go first or they
        // would add to this sum.
        U().水族馆鱼Dic.clear();
        for (auto [hall, coins] : c.fish) Keep(hall, coins);
        U().水族馆鱼Dic[渔场地图区域::东南亚].push_back(nullptr);  // an empty entry is skipped
        // Called directly so that the open screen recomputes its income without being closed and
        // opened again.
        v->设置数据();
        EXPECT_EQ(Shown(v->展览收入txt), c.shown) << c.fish.size() << " fish";
    }
}

TEST_F(PlayerInfoTest, RatesShowOneDecimalOfTheCasts) {
    const struct {
        int32_t casts, successes, perfect;
        const char *success, *perfectShown;
    } cases[] = {
        {0, 0, 0, "0.0%", "0.0%"},      // a new player
        {40, 10, 4, "25.0%", "10.0%"},
        {3, 1, 2, "33.3%", "66.7%"},
        {0, 5, 5, "0.0%", "0.0%"},      // counts without casts
        {4, 9, -1, "100.0%", "0.0%"},   // a damaged save stays within the scale
    };
    // The rates are rounded to one decimal: 1 of 3 gives 33.3% and 2 of 3 gives 66.7%. Out of
    // range counts are held to the scale: 9 of 4 would be 225% and shows 100.0%.
    for (const auto& c : cases) {
        U().Set钓鱼次数(c.casts);
        U().Set钓鱼成功次数(c.successes);
        U().Set完美甩杆次数(c.perfect);
        View_UserInfo* v = Open();
        ASSERT_NE(v, nullptr) << log_.Dump();
        EXPECT_EQ(Shown(v->垂钓成功率txt), c.success) << c.casts << " casts";
        EXPECT_EQ(Shown(v->完美甩杆率txt), c.perfectShown) << c.casts << " casts";
        Close();
    }
}

TEST_F(PlayerInfoTest, RecordTextsAndOneSlotPerEquippedKind) {
    const Table_Level& third = Resources::Instance().table_Levels().at(2);
    // Seven points above a table value, so the experience does not fall exactly on it.
    const int32_t exp = static_cast<int32_t>(third.exp) + 7;
    U().SetExp(exp);
    U().Set抓获鱼王次数(3);
    U().Set抓获稀有鱼王次数(1);
    View_UserInfo* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();

    EXPECT_EQ(Shown(v->等级txt), Str(U().Level()));
    const Table_Level* row = Resources::Instance().table_LevelsOfLevel().at(U().Level());
    EXPECT_EQ(Shown(v->经验txt), Str(Resources::Instance().GetNowLevelRealExp(exp), "/", row->aNeedExpToNextLevel));
    EXPECT_EQ(Shown(v->抓获鱼王txt), "3");
    EXPECT_EQ(Shown(v->抓获稀有鱼王txt), "1");

    const auto equipped = U().装备的渔具();
    // Checked before the loop, which would pass without testing a slot if the map were empty.
    ASSERT_EQ(equipped.size(), 6u);
    for (const auto& [kind, tackle] : equipped) {
        // The kind's enum value is the index of its slot, so the order of the slot list must
        // follow the enum.
        Bag已装备Item* slot = v->已装备items.at(static_cast<size_t>(kind)).Get(*v);
        ASSERT_NE(slot, nullptr) << static_cast<int>(kind);
        ASSERT_NE(slot->渔具table(), nullptr) << static_cast<int>(kind);
        EXPECT_EQ(slot->渔具table()->ID, tackle->ID) << "the slot of kind " << static_cast<int>(kind);
    }
}

TEST_F(PlayerInfoTest, TheBackgroundGrowsOnEachOpeningAndShrinksBeforeTheScreenHides) {
    View_UserInfo* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    E().RunFor(0.3);
    EXPECT_FLOAT_EQ(BgScaleX(*v), 1.f);
    // Counted after the first grow has ended, as the base for the comparison after the second
    // opening.
    const int tweens = Tweening::ActiveCount();

    Close();
    E().RunFor(0.1);
    EXPECT_TRUE(v->gameObject().ActiveSelf()) << "still up while it shrinks";
    EXPECT_GT(BgScaleX(*v), 0.f);
    EXPECT_LT(BgScaleX(*v), 1.f);
    // With the 0.1 s above this makes 0.3 s, enough for the shrink to end and the hide to follow.
    E().RunFor(0.2);
    EXPECT_FALSE(v->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(BgScaleX(*v), 0.f);

    ASSERT_EQ(Open(), v) << "the manager reuses the screen";
    E().RunFor(0.1);
    EXPECT_GT(BgScaleX(*v), 0.f);
    EXPECT_LT(BgScaleX(*v), 1.f) << "grows again";
    E().RunFor(0.2);
    EXPECT_FLOAT_EQ(BgScaleX(*v), 1.f);
    EXPECT_EQ(Tweening::ActiveCount(), tweens) << "the same tween replayed, not a new one";

    // Opened again while it shrinks: the late hide leaves it up.
    Close();
    E().RunFor(0.05);
    ASSERT_EQ(Open(), v);
    // Long enough for the interrupted shrink's hide to have come due and for the new grow to
    // finish.
    E().RunFor(0.4);
    EXPECT_TRUE(v->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(BgScaleX(*v), 1.f);
}

}  // namespace
