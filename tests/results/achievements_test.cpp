// The achievements: what each of the five counts, the list of grounds with its locks and
// records, a ground's panel with its covers and card groups, the single achievement, and the
// pictures named the same in every language.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/View_成就.h"
#include "results/单成就详情Panel.h"
#include "results/成就_渔场Item.h"
#include "results/成就进度.h"
#include "results/渔场成就详情Panel.h"
#include "tests/results/ResultsFixture.h"

using namespace engine;

namespace {

// --- the five counts, on small grounds of their own ----------------------------------------------

Table_鱼 Fish(int32_t id) {
    // Nothing but the ID is filled in, so whether a test row is ordinary, rare or a king follows
    // from its number alone.
    Table_鱼 f;
    f.ID = id;
    return f;
}

// Builds the record map from pairs of fish id and best score. Having an entry is what makes a fish
// caught: {3101, 0} still counts as a caught king, though a score of 0 reaches neither grade
// achievement. An id given twice keeps its last score.
std::map<int32_t, 已钓的鱼信息类> Records(std::initializer_list<std::pair<int32_t, int32_t>> caught) {
    std::map<int32_t, 已钓的鱼信息类> out;
    for (auto [id, score] : caught) {
        已钓的鱼信息类 r;
        r.Id = id;
        r.最高分数 = score;
        out[id] = r;
    }
    return out;
}

TEST(成就进度Test, EachAchievementCountsItsFishAndReachesAtOrAboveItsNeed) {
    // 101, 102 ordinary; 1101 rare; 3101 is a king although its id is in the rare range.
    const std::vector<Table_鱼> rows = {Fish(101), Fish(102), Fish(1101), Fish(2101), Fish(3101)};
    // The ground holds pointers into `rows`, so `rows` has to outlive it and must not grow while
    // it is in use.
    std::vector<const Table_鱼*> ground;
    for (const Table_鱼& f : rows) ground.push_back(&f);
    // 1800 is grade A (5), 2100 A+ (6), 2400 S (7).
    const auto records = Records({{101, 1800}, {1101, 2100}, {2101, 2400}, {3101, 0}});

    // Each pair is count and need. Ordinary: 101 of 101 and 102, 1/2. Rare: 1101, 1/1. Kings: 2101
    // and 3101 against a need of one, 2/1, so the count is not capped. A+ or better: 1101 at 2100
    // and 2101 at 2400, 2/5. S or better: 2101 alone, 1/5.
    const std::array<成就进度, 5> expected = {成就进度{1, 2}, 成就进度{1, 1}, 成就进度{2, 1}, 成就进度{2, 5}, 成就进度{1, 5}};
    const auto all = 成就::计算全部(ground, records);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(all[i], expected[i]) << "achievement " << i;
    EXPECT_TRUE(all[2].达成()) << "two kings caught reach the one king asked";
    // The rare fish at 1/1 and the kings at 2/1 are reached; 1/2, 2/5 and 1/5 fall short.
    EXPECT_EQ(成就::达成数(all), 2);
    // Valid achievement indexes are 0 to 4, and one past the end gives 0/0. A caller must not take
    // that for an unreached achievement, because 0/0 counts as reached, as the ground without
    // ordinary fish shows below.
    EXPECT_EQ(成就::计算(ground, records, 5), (成就进度{0, 0}));

    // A ground without ordinary fish has its first achievement at once; its kings still count.
    const std::vector<const Table_鱼*> noOrdinary = {&rows[2], &rows[3]};
    // The ground is one rare fish and one king with no records at all. The ordinary count is 0 of
    // 0 and so reached, while the king stands at 0 of 1 and is not.
    const auto none = 成就::计算全部(noOrdinary, {});
    EXPECT_EQ(none[0], (成就进度{0, 0}));
    EXPECT_TRUE(none[0].达成());
    EXPECT_FALSE(none[2].达成());
}

// With a single fish on the ground both grade achievements need just one, so each turns over
// exactly at its threshold: 2100 for A+ and 2400 for S. A score of 2700 is a grade above S and
// still counts for both.
TEST(成就进度Test, AGradeCountsForTheGradeAchievementsItReaches) {
    const Table_鱼 fish = Fish(101);
    const std::vector<const Table_鱼*> ground = {&fish};
    struct Case {
        int32_t score;
        bool aPlus, s;
    };
    for (Case c : {Case{1800, false, false}, Case{2100, true, false}, Case{2400, true, true}, Case{2700, true, true}}) {
        const auto all = 成就::计算全部(ground, Records({{101, c.score}}));
        EXPECT_EQ(all[3].达成(), c.aPlus) << c.score;
        EXPECT_EQ(all[4].达成(), c.s) << c.score;
    }
}

// --- the screen -----------------------------------------------------------------------------------

class AchievementsTest : public test::ResultsTest {
protected:
    // Opened as the lobby opens it, with back and the coin shop bound.
    View_成就* Open() {
        // Opens the screen and waits for the list to settle. On failure it returns nullptr and
        // leaves `view_` as it was, so a test asserts on the result before it uses Item, Panel or
        // Single, which dereference `view_` unchecked. Set the level, the catches and the language
        // first, as the screen is filled when it opens.
        View_成就Data data;
        data.back = [this] { ++backs_; };
        data.openCoinShop = [](ShopConfig::Product_Type_All) {};
        Views().OpenView<View_成就>(View_成就::kKey, nullptr, ViewGroup::Default, std::move(data));
        if (!RunUntilOpen(View_成就::kKey)) return nullptr;
        view_ = Opened<View_成就>(View_成就::kKey);
        // The list slides in when the screen opens. Without this wait a rest position read through
        // ListY would be taken in mid-slide.
        E().RunFor(0.3);
        return view_;
    }
    成就_渔场Item& Item(int32_t ground) { return *view_->渔场itemDic().at(ground).Get(); }
    渔场成就详情Panel& Panel() { return *view_->渔场成就详情Panel_; }
    单成就详情Panel& Single() { return *Panel().单成就详情Panel_; }
    float ListY() { return view_->渔场列表trs->AnchoredPosition().y; }
    // Presses a ground's item and waits for its panel and cards.
    void OpenGround(int32_t ground) {
        Press(*view_, Item(ground).点击btn()->gameObject());
        E().RunFor(0.9);
    }

    View_成就* view_ = nullptr;
    int backs_ = 0;
};

TEST_F(AchievementsTest, EveryGroundShowsItsRecordAndALockedOneIsStillCounted) {
    // Level 10 lies below the 15 that the third ground asks, so one opening shows an open ground
    // and a locked one side by side.
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));
    ASSERT_NO_FATAL_FAILURE(Caught(2101));  // both kings of the first ground
    ASSERT_NO_FATAL_FAILURE(Caught(3101));
    ASSERT_NO_FATAL_FAILURE(Caught(2103));  // a king of the third ground, unlocked at 15
    ASSERT_NE(Open(), nullptr) << log_.Dump();

    EXPECT_EQ(view_->渔场itemDic().size(), Resources::Instance().table_Maps().size());
    成就_渔场Item& first = Item(1);
    EXPECT_EQ(first.名称txt()->GetText(), "青湖");
    EXPECT_EQ(first.场景图img()->SpriteName(), "map1.png");
    EXPECT_EQ(first.战绩txt()->GetText(), "我的战绩 01/05") << "2 kings of 1 count";
    EXPECT_TRUE(first.点击btn()->Interactable());
    EXPECT_FALSE(first.未解锁obj()->gameObject().ActiveSelf());

    成就_渔场Item& locked = Item(3);
    EXPECT_FALSE(locked.点击btn()->Interactable());
    EXPECT_TRUE(locked.未解锁obj()->gameObject().ActiveSelf());
    EXPECT_EQ(locked.未解锁txt()->GetText(), "lv.15 解锁");
    EXPECT_EQ(locked.战绩txt()->GetText(), "我的战绩 01/05") << "computed behind the lock";
    // The arguments are the ground and the achievement index, here the kings of ground 3. The
    // single catch of 2103 gives 1/1, which is the one reached achievement in the locked item's
    // 01/05.
    EXPECT_EQ(View_成就::获取渔场成就进度(3, 2), (成就进度{1, 1}));

    // A press on the locked ground opens nothing.
    const std::string path = "View_成就/" + *RelativePath(view_->gameObject(), locked.点击btn()->gameObject());
    // UiInput is asked directly because the refusal itself is the result to check.
    EXPECT_FALSE(UiInput::Current()->Press(path).ok) << "a locked ground cannot be pressed";
    E().RunFor(0.5);
    EXPECT_FALSE(Panel().gameObject().ActiveSelf());
}

TEST_F(AchievementsTest, AGroundOpensItsPanelWithCoversAndTheCardsArriveInThreeGroups) {
    ASSERT_NO_FATAL_FAILURE(SetLevel(10));
    // Caught turns grade 7 into a score of 7 * 300 + 300 = 2400, the lowest that is S. The king
    // added next has grade 0 and so helps the king achievement only.
    for (int32_t id : {101, 201, 301, 401}) ASSERT_NO_FATAL_FAILURE(Caught(id, 7));  // every ordinary fish at S
    ASSERT_NO_FATAL_FAILURE(Caught(2101));
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    const float rest = ListY();
    // Both rest positions are read before the press, while nothing moves; the slide checks below
    // are measured against them.
    const Vector3 g2Rest = Panel().组2Trs->transform().LocalPosition();

    Press(*view_, Item(1).点击btn()->gameObject());
    E().RunFor(0.25);
    EXPECT_NEAR(ListY(), rest - 800, 1) << "the list slid out";
    ASSERT_TRUE(Panel().gameObject().ActiveSelf());
    EXPECT_FALSE(Panel().组1Trs->gameObject().ActiveSelf()) << "the cards wait for the body";
    E().RunFor(0.25);  // 0.5 s after the panel opened: group 2 started 0.1 s after group 1
    EXPECT_TRUE(Panel().组3Trs->gameObject().ActiveSelf());
    EXPECT_LT(Panel().组2Trs->transform().LocalPosition().y, g2Rest.y - 100) << "group 2 is still below its place";
    E().RunFor(0.5);
    EXPECT_NEAR(Panel().组2Trs->transform().LocalPosition().y, g2Rest.y, 0.01);

    // Ordinary fish, king and the three grades of four ordinary fish: 0, 2 reached.
    EXPECT_EQ(Panel().战绩txt->GetText(), "我的战绩 02/05");
    EXPECT_EQ(Panel().渔场名称txt->GetText(), "青湖");
    const std::array<bool, 5> covered = {false, true, false, true, true};
    // A cover lies over each achievement not yet reached. The ordinary fish (0) and the king (2)
    // are done; no rare fish is caught (1), and the grades (3 and 4) have four of the ground's
    // twelve fish.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Panel().未解锁objs[i].Get(Panel())->gameObject().ActiveSelf(), covered[i]) << "cover " << i;

    // The single achievement: the king, 1 of 1; the first card keeps the template's photo.
    Press(*view_, Panel().成就Btns[2].Get(Panel())->gameObject());
    EXPECT_TRUE(Single().gameObject().ActiveSelf());
    EXPECT_EQ(Single().成就描述txt->GetText(), "钓到鱼王");
    EXPECT_EQ(Single().成就进度txt->GetText(), "1/1");
    EXPECT_FALSE(Single().未达成obj->ActiveSelf());
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(Single().成就相片imgs[k].Get(Single())->gameObject().ActiveSelf(), k == 2) << "photo " << k;
    EXPECT_EQ(Single().成就相片imgs[2].Get(Single())->SpriteName(), "成就3相片_青湖");
    Press(*view_, Panel().成就Btns[3].Get(Panel())->gameObject());
    // Index 3 is the A+ achievement. Grade 7 is above the 6 it asks, so the four S fish count here
    // too, while the king at grade 0 adds nothing. The card is pressed with the single panel
    // already open, so the panel has to replace the king's text and show its unreached mark again.
    EXPECT_EQ(Single().成就进度txt->GetText(), "4/12") << "the four ordinary fish at S";
    EXPECT_TRUE(Single().未达成obj->ActiveSelf());
    Press(*view_, Panel().成就Btns[0].Get(Panel())->gameObject());
    EXPECT_EQ(Single().成就相片imgs[0].Get(Single())->SpriteName(), "成就1相片");
    E().RunFor(0.3);
    EXPECT_EQ(Single().bgTrs->GetTransform().LocalScale(), (Vector3{1, 1, 1})) << "scaled in";

    // Closing the ground slides the list back.
    Press(*view_, view_->详情关闭btn->gameObject());
    E().RunFor(0.1);
    EXPECT_TRUE(Panel().gameObject().ActiveSelf()) << "the body slides out first";
    E().RunFor(0.4);
    EXPECT_FALSE(Panel().gameObject().ActiveSelf());
    EXPECT_NEAR(ListY(), rest, 1);
}

TEST_F(AchievementsTest, PicturesCarryTheSimplifiedNameInEveryLanguage) {
    // The third ground unlocks at 15. Below that its item could not be pressed and OpenGround
    // would not reach the panel.
    ASSERT_NO_FATAL_FAILURE(SetLevel(20));
    LocalizationManager::Instance().SetLang(LangType::traditional);
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    OpenGround(3);
    EXPECT_EQ(Panel().渔场名称txt->GetText(), "尼羅河") << "the name shows in the player's language";
    for (const auto& image : Panel().成就背景imgs) EXPECT_EQ(image.Get(Panel())->SpriteName(), "成就背景_3尼罗河");
    // Starts at the third photo, whose name carries the ground; the first photo is plain 成就1相片 on
    // any ground and has nothing to translate.
    for (size_t k = 2; k < 5; ++k)
        EXPECT_EQ(Panel().成就相片imgs[k].Get(Panel())->SpriteName(), "成就" + std::to_string(k + 1) + "相片_尼罗河");
    Press(*view_, Panel().成就Btns[4].Get(Panel())->gameObject());
    E().RunFor(0.1);
    EXPECT_EQ(Single().相片背景img->SpriteName(), "成就背景_3尼罗河");
    EXPECT_EQ(Single().渔场图img->SpriteName(), "IM_map_3");
    EXPECT_EQ(Single().成就描述txt->GetText(), "所有魚達到S評分");
    // Matching sprite names do not tell whether the pictures were found, so the log is searched
    // for failed loads as well.
    EXPECT_FALSE(log_.Has("did not load")) << log_.Dump();
}

TEST_F(AchievementsTest, DescriptionsAndTheUnknownOne) {
    const char* texts[] = {"集齐普通鱼", "集齐稀有鱼", "钓到鱼王", "所有鱼达到A+评分", "所有鱼达到S评分"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(单成就详情Panel::获取成就描述(i), texts[i]) << i;
    // The indexes just outside 0 to 4 on either side give the fallback text instead of reading
    // past the list.
    for (int i : {-1, 5}) EXPECT_EQ(单成就详情Panel::获取成就描述(i), "未知成就") << i;
}

TEST_F(AchievementsTest, BackRunsTheOpenersActionAndClosingSlidesOutBeforeHiding) {
    ASSERT_NE(Open(), nullptr) << log_.Dump();
    Press(*view_, view_->button_Back->gameObject());
    // The action bound in Open does no more than count, so the test closes the screen itself
    // below.
    EXPECT_EQ(backs_, 1);

    const float rest = ListY();
    Views().CloseView(View_成就::kKey);
    E().RunFor(0.1);
    EXPECT_TRUE(view_->gameObject().ActiveSelf()) << "still shown while the list slides";
    E().RunFor(0.3);
    EXPECT_FALSE(view_->gameObject().ActiveSelf());
    // The closed screen is kept, hidden, with its list parked 800 below the rest position. That is
    // why `view_` may still be read here, and why opening again has to bring the list back up.
    EXPECT_NEAR(ListY(), rest - 800, 1);

    ASSERT_EQ(Open(), view_) << "the manager reuses the screen";
    EXPECT_NEAR(ListY(), rest, 1) << "and slides the list back in";
    EXPECT_FALSE(Panel().gameObject().ActiveSelf());
}

}  // namespace
