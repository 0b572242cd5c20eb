// The score screen: the parts count into one total, the strip follows it, the grade is stamped
// (3000 and more included), and a tap continues at once, whatever is still counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerRecords.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "results/Settlement_标签介绍.h"
#include "results/Settlement_鱼标签.h"
#include "results/View_Settlement.h"
#include "tests/results/ResultsFixture.h"
#include "trip/Entity_Fish.h"

using namespace engine;

namespace {

// One fish entity is reused: Open writes its three part scores and tags, waits for the view and
// starts the count-up, whose callback raises continued_. Timed checks assume the sequence is
// finished by 13 s for 1200 points; the test with 3000 waits 18 s.
class SettlementTest : public test::ResultsTest {
protected:
    static constexpr const char* kKey = "View_Settlement";

    void SetUp() override {
        ResultsTest::SetUp();
        SoundManager::SoundConfig();
        row_ = Resources::Instance().GetFishTableFromFishId(101);
        ASSERT_NE(row_, nullptr);
        fish_ = GameObject::Create("Fish")->AddComponent<Entity_Fish>();
        fish_->table_Fish = row_;
        fish_->重量 = 2500;
        fish_->长度 = 48.5f;
    }
    // As the fishing state does: opened and awaited, then the photo and the count-up.
    View_Settlement* Open(int32_t weight, int32_t length, int32_t power, const 已钓的鱼信息类* record = nullptr,
                          鱼标签 tags = 鱼标签::无) {
        fish_->重量评分 = weight, fish_->长度评分 = length, fish_->力量评分 = power;
        fish_->标签 = tags;
        Task<Ref<View_Settlement>> open = Views().OpenViewAsync<View_Settlement>(kKey, ViewGroup::Overlay);
        // Null comes back when the view is not open within 5 s, so callers assert on it before
        // touching the view.
        if (!E().RunUntil([&] { return open.IsDone(); }, 5) || !open.Result()) return nullptr;
        View_Settlement* v = open.Result().Get();
        v->设置鱼照片(nullptr);
        // A null record means the species was never caught before: the best reads 0 and a new
        // record is marked.
        v->播放评分动画(*fish_, record, [this] { ++continued_; });
        return v;
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        if (SoundManager* s = SoundManager::Instance())
            for (const auto& shot : s->audioSource1->OneShots()) names.push_back(shot.clip.name);
        return names;
    }
    static int Count(const std::vector<std::string>& v, const std::string& name) {
        return static_cast<int>(std::count(v.begin(), v.end(), name));
    }

    const Table_鱼* row_ = nullptr;
    Entity_Fish* fish_ = nullptr;
    int continued_ = 0;
};

TEST(SettlementPositions, GradesAndStripPositionsFollowTheThresholds) {
    struct Case {
        float total;
        int32_t grade;
        float stripX;
    };
    // Grade 0 spans 600 points and later grades 300 each, every span 280 units wide, starting at
    // -500. So 750 is halfway through grade 1: 280 + 140 - 500 = -80. From 3000 the grade stays 9
    // while the strip moves on, 2020 + 280 = 2300 at 3300.
    for (Case c : {Case{0, 0, -500}, Case{599, 0, 599.f / 600 * 280 - 500}, Case{600, 1, -220}, Case{750, 1, -80},
                   Case{2999, 8, 8.f * 280 + 299.f / 300 * 280 - 500}, Case{3000, 9, 2020}, Case{3300, 9, 2300}}) {
        EXPECT_EQ(View_Settlement::评分等级Of(c.total), c.grade) << c.total;
        EXPECT_NEAR(View_Settlement::计算评分等级条位置(c.total).x, c.stripX, 1e-3) << c.total;
        EXPECT_EQ(View_Settlement::计算评分等级条位置(c.total).y, 0) << c.total;
    }
    // A best mark is placed inside the strip with the sign turned: for 600 the strip stands at
    // -220 and the mark at -280, together -500, the strip's x at score 0. The mark thus meets that
    // spot when the running score reaches it.
    EXPECT_EQ(View_Settlement::计算历史分数位置(600), (Vector2{-280, 0}));
    EXPECT_EQ(View_Settlement::计算历史分数位置(0), (Vector2{0, 0}));
}

TEST_F(SettlementTest, ThePartsCountIntoOneTotalAndTheGradeIsStamped) {
    UserData::Instance().Set钓鱼成功次数(0);
    View_Settlement* v = Open(500, 400, 300);
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(v->GetOrder(), 999);
    EXPECT_TRUE(v->点击可跳过obj->ActiveSelf()) << "a player without a catch yet is told a tap skips";
    EXPECT_EQ(v->最高分txt->GetText(), "0") << "a first catch has no best";
    EXPECT_EQ(v->鱼名txt->GetText(), row_->名称);
    EXPECT_FALSE(v->重量历史trs->ActiveSelf());

    Wait(4);  // the entry: the strip is under the marker, the first part counts
    EXPECT_NEAR(RectTransform::Of(*v->所有等级图标trs).AnchoredPosition().x, -500, 1e-3);
    EXPECT_FALSE(v->评分等级img->gameObject().ActiveSelf());
    Wait(9);
    // 500 + 400 + 300 = 1200, which is 600 points into the 300-point grades, so 1 + 2 = grade 3.
    EXPECT_EQ(v->目标分数, 1200);
    EXPECT_EQ(v->评分等级(), 3);
    // The text's first three characters are its placeholder and are swapped for the number; a
    // template that puts it elsewhere breaks these comparisons.
    EXPECT_EQ(v->冲分条分数txt->GetText(), TextOf(44650).replace(0, 3, "1200"));
    EXPECT_NEAR(RectTransform::Of(*v->所有等级图标trs).AnchoredPosition().x, 3 * 280 - 500, 1e-3);
    EXPECT_TRUE(v->评分等级img->gameObject().ActiveSelf());
    EXPECT_EQ(v->评分等级img->SpriteName(), "评级_B");
    EXPECT_TRUE(v->新记录trs->ActiveSelf());
    EXPECT_TRUE(v->点击继续Obj->ActiveSelf());
    EXPECT_FALSE(v->点击可跳过obj->ActiveSelf());
    EXPECT_EQ(continued_, 0) << "only a tap continues";

    const std::vector<std::string> sounds = Sounds();
    EXPECT_EQ(Count(sounds, "FX_盖戳"), 1);
    const int ticks = Count(sounds, "FX_涨分");
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 1200 / 33) << "one tick per more than 33 points";

    Tap(kKey);
    EXPECT_EQ(continued_, 1);
    EXPECT_TRUE(v->关闭了);
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 2));
}

TEST_F(SettlementTest, ATapDuringTheEntryContinuesOnceAndNothingIsStamped) {
    UserData::Instance().Set钓鱼成功次数(3);
    // The tag is what makes the first-time description due later; leaving early has to suppress
    // it.
    View_Settlement* v = Open(500, 400, 300, nullptr, 鱼标签::大型);
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_FALSE(v->点击可跳过obj->ActiveSelf());
    Wait(1);
    Tap(kKey);
    // This reaches the handler without the input system, so the handler itself must ignore a
    // second call.
    v->当点击继续时();  // a second tap in the same frame
    EXPECT_EQ(continued_, 1);
    EXPECT_EQ(v->目标分数, 1200) << "the parts still make the total, unseen";
    // Longer than the 13 s in which a full count of 1200 finishes, so anything still scheduled
    // after the tap would show up here.
    Wait(15);
    EXPECT_EQ(continued_, 1);
    EXPECT_FALSE(Views().IsOpenedView(kKey));
    EXPECT_FALSE(v->评分等级img->gameObject().ActiveSelf());
    EXPECT_FALSE(v->新记录trs->ActiveSelf());
    EXPECT_EQ(Count(Sounds(), "FX_盖戳"), 0);
    EXPECT_FALSE(UserData::Instance().弹出过首次标签介绍()) << "no first-time description after leaving";
}

TEST_F(SettlementTest, AScoreOf3000StampsTheLastIconAndAShortStripNeverReadsPastItsEnd) {
    // 1500 + 1000 + 500 is exactly 3000, the lowest score of grade 9, whose icon is the tenth
    // child of the strip, index 9.
    View_Settlement* v = Open(1500, 1000, 500);
    ASSERT_NE(v, nullptr) << log_.Dump();
    Wait(18);
    EXPECT_EQ(v->评分等级(), 9);
    EXPECT_EQ(v->评分等级img->SpriteName(), "评级_SSS");
    EXPECT_NEAR(RectTransform::Of(*v->所有等级图标trs).AnchoredPosition().x, 2020, 1e-3);
    Tap(kKey);
    ASSERT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView(kKey); }, 2));

    // A strip of nine icons: grade 9 takes the ninth.
    Transform& strip = v->所有等级图标trs->GetTransform();
    // The change is made on the closed view and checked after the next Open, so it counts on the
    // same view object being opened again.
    strip.GetChild(8).gameObject().GetComponent<Image>()->SetSprite("评级_S");
    Destroy(&strip.GetChild(9).gameObject());
    // The destroyed child is given a step to leave the strip; without it ChildCount could still be
    // 10.
    E().Step();
    ASSERT_EQ(strip.ChildCount(), 9);
    v = Open(1500, 1000, 500);
    ASSERT_NE(v, nullptr);
    Wait(18);
    EXPECT_EQ(v->评分等级img->SpriteName(), "评级_S");
}

TEST_F(SettlementTest, TheEarlierBestsStandInTheStripAndTheFirstTagIsDescribedOnce) {
    已钓的鱼信息类 record;
    record.Id = row_->ID;
    record.重量记录 = 1800, record.长度记录 = 40.25f;
    // The three history score texts show running sums of these: 300, then 300 + 300 = 600, then
    // 600 + 250 = 850.
    record.重量评分记录 = 300, record.长度评分记录 = 300, record.力量评分记录 = 250;
    record.最高分数 = 850;
    View_Settlement* v = Open(500, 400, 300, &record, 鱼标签::大型 | 鱼标签::凶猛);
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(v->最高分txt->GetText(), "850");
    EXPECT_EQ(v->重量历史分txt->GetText(), TextOf(44650).replace(0, 3, "300"));
    EXPECT_EQ(v->长度历史分txt->GetText(), TextOf(44650).replace(0, 3, "600"));
    EXPECT_EQ(v->力量历史分txt->GetText(), TextOf(44650).replace(0, 3, "850"));
    // The weight record 1800 is shown divided by 1000 as 1.8, and the strength record 250 divided
    // by 100 as 2.5.
    EXPECT_EQ(v->历史重量txt->GetText(), TextOf(44651).replace(0, 3, "1.8"));
    EXPECT_EQ(v->历史力量txt->GetText(), TextOf(44653).replace(0, 3, "2.5"));
    EXPECT_EQ(RectTransform::Of(*v->长度历史trs).AnchoredPosition(), (Vector2{-280, 0}));
    EXPECT_FALSE(v->长度历史trs->ActiveSelf()) << "hidden until the counting starts";
    Wait(4);
    EXPECT_TRUE(v->长度历史trs->ActiveSelf());

    Settlement_鱼标签& tags = *v->鱼标签set;
    EXPECT_EQ(tags.标签s(), (std::vector<鱼标签>{鱼标签::大型, 鱼标签::凶猛}));
    EXPECT_EQ(tags.动画items().size(), 2u) << "a known species has no new-species item";
    Wait(10);
    EXPECT_TRUE(UserData::Instance().弹出过首次标签介绍());
    ASSERT_NE(tags.标签介绍.Get(), nullptr);
    GameObject* bubble = &tags.标签介绍->gameObject();
    EXPECT_TRUE(bubble->ActiveInHierarchy());
    EXPECT_EQ(bubble->Find("气泡/标签介绍txt")->GetComponent<Text>()->GetText(), TextOf(44660));
}

}  // namespace
