// The tag row of the result screens: slots in the tags' order with their pictures, the
// new-species item first, a tap opens the tag's description, the invitation comes once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "results/Settlement_标签Item.h"
#include "results/Settlement_标签介绍.h"
#include "results/Settlement_鱼标签.h"
#include "tests/results/ResultsFixture.h"

using namespace engine;

namespace {

// Each test starts from one row instantiated under a 1080x1920 UI root, loads it with tag flags,
// plays the stamps and then reads slot, bubble and user state. The order matters: the tags are set
// first, the animation activates the slots, and only then can a tap reach one. The row and the
// bubble it references share the engine's clock, so tests run time forward before they look at
// anything animated. Whether the invitation was already given is kept in UserData, outside the
// row.
class TagRowTest : public test::ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        UiRoot& root = UiRoot::Create("UIRoot", {1080, 1920}, 0);
        GameObject* made = E().GetAssets().Instantiate("Settlement_鱼标签", &root.gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        row_ = made->GetComponent<Settlement_鱼标签>();
        ASSERT_NE(row_, nullptr);
        // Bubble() and BubbleText() dereference this reference unchecked. A fatal failure in SetUp
        // keeps the test body from running, so it has to be asserted here.
        ASSERT_NE(row_->标签介绍.Get(), nullptr);
    }
    GameObject& Bubble() { return row_->标签介绍->gameObject(); }
    std::string BubbleText() { return row_->标签介绍->标签介绍txt->GetText(); }

    Settlement_鱼标签* row_ = nullptr;
};

TEST_F(TagRowTest, TagsFillTheSlotsInOrderBehindTheNewSpeciesItem) {
    // The flags are joined by OR, which loses the order they are written in, so the order expected
    // below comes from the row itself. One new-species item plus three tags gives four animated
    // entries, with slot i at entry i + 1.
    row_->设置鱼标签信息(true, 鱼标签::鱼王 | 鱼标签::大型 | 鱼标签::凶猛);
    EXPECT_EQ(row_->标签s(), (std::vector<鱼标签>{鱼标签::大型, 鱼标签::凶猛, 鱼标签::鱼王}));
    ASSERT_EQ(row_->动画items().size(), 4u);
    EXPECT_EQ(row_->动画items()[0].Get(), row_->新鱼种item.Get());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(row_->动画items()[i + 1].Get(), row_->标签items[i].Get()) << i;
    E().RunFrames(3);
    EXPECT_EQ(row_->标签items[0]->img->SpriteName(), "标签_大型");
    EXPECT_EQ(row_->标签items[2]->显示img->SpriteName(), "标签_鱼王");
    for (const auto& slot : row_->标签items) EXPECT_FALSE(slot->gameObject().ActiveSelf()) << "nothing shows before the stamps";

    row_->显示鱼标签动画();
    E().RunFor(0.2);
    EXPECT_TRUE(row_->新鱼种item->gameObject().ActiveSelf());
    EXPECT_TRUE(row_->标签items[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(row_->标签items[2]->gameObject().ActiveSelf()) << "0.45 s after the first";
    // The two runs add up to 0.9 s, past the 0.45 s start of the third slot and long enough for
    // its stamp to settle at scale 1.
    E().RunFor(0.7);
    EXPECT_TRUE(row_->标签items[2]->gameObject().ActiveSelf());
    EXPECT_FALSE(row_->标签items[3]->gameObject().ActiveSelf()) << "a slot without a tag stays hidden";
    EXPECT_EQ(row_->标签items[2]->显示img->transform().LocalScale(), (Vector3{1, 1, 1})) << "landed at its size";

    // A known species: no new-species item; more tags than slots fill every slot.
    row_->设置鱼标签信息(false, static_cast<鱼标签>(0x1FFFFE));
    // 0x1FFFFE sets bits 1 to 20, so twenty tags are offered and the list must be cut to the
    // number of slots.
    EXPECT_EQ(row_->标签s().size(), row_->标签items.size());
    EXPECT_EQ(row_->动画items().size(), row_->标签items.size());
    EXPECT_FALSE(row_->新鱼种item->gameObject().ActiveSelf());
}

TEST_F(TagRowTest, ATapOnATagOpensItsDescriptionAndATapAnywhereClosesIt) {
    row_->设置鱼标签信息(false, 鱼标签::高速 | 鱼标签::稀有);
    row_->显示鱼标签动画();
    E().RunFor(1);
    Tap("UIRoot/Settlement_鱼标签/标签item1");
    EXPECT_TRUE(Bubble().ActiveSelf());
    EXPECT_EQ(BubbleText(), TextOf(44679));
    EXPECT_EQ(row_->标签介绍->标签sizeTxt->GetText(), BubbleText());
    EXPECT_TRUE(row_->标签items[1]->cav->OverrideSorting()) << "the tapped slot is drawn above the bubble's cover";

    Tap("UIRoot/Settlement_鱼标签/标签介绍");
    // Closing has two stages: the sorting override is dropped at once, while the bubble object
    // stays active until its pop-out ends.
    EXPECT_FALSE(row_->标签items[1]->cav->OverrideSorting());
    EXPECT_TRUE(Bubble().ActiveSelf()) << "it pops out first";
    E().RunFor(0.25);
    EXPECT_FALSE(Bubble().ActiveSelf());
}

TEST_F(TagRowTest, TheInvitationOpensOnceAndNeverForARowWithoutTags) {
    // A new species without tags still has an item to animate, but that must neither open the
    // bubble nor use up the one invitation, which the next row still needs.
    row_->设置鱼标签信息(true, 鱼标签::无);
    row_->显示首次标签介绍();
    EXPECT_FALSE(Bubble().ActiveSelf());
    EXPECT_FALSE(UserData::Instance().弹出过首次标签介绍());

    row_->设置鱼标签信息(false, 鱼标签::谨慎);
    row_->显示首次标签介绍();
    EXPECT_TRUE(Bubble().ActiveSelf());
    EXPECT_EQ(BubbleText(), TextOf(44660));
    EXPECT_TRUE(UserData::Instance().弹出过首次标签介绍());
    row_->标签介绍->关闭弹窗();
    // Lets the pop-out finish; otherwise the bubble from the first invitation would still be
    // active and the last check could not tell it from a second one.
    E().RunFor(0.3);
    row_->显示首次标签介绍();
    EXPECT_FALSE(Bubble().ActiveSelf());
}

TEST_F(TagRowTest, EveryTagHasItsTextAndACombinationIsAnError) {
    std::vector<std::string> texts{Settlement_标签介绍::标签介绍文本(鱼标签::无)};
    // Index and bit match, so texts[11] belongs to 1 << 11; index 0 holds the text for no tag.
    for (int bit = 1; bit <= 20; ++bit) texts.push_back(Settlement_标签介绍::标签介绍文本(static_cast<鱼标签>(1 << bit)));
    EXPECT_EQ(texts.front(), "点击标签可查看标签介绍");
    EXPECT_EQ(texts[1], "最大力量提升5%");
    EXPECT_EQ(texts[11], "每次受到伤害时，有概率清空能量槽并阻止能量恢复，持续3秒");
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) EXPECT_NE(texts[i], texts[j]) << i << " " << j;
    // The three rejected kinds are two bits at once (3), bit 0, which belongs to no tag, and the
    // first bit past the last tag.
    for (int32_t bad : {3, 1, 1 << 21}) {
        try {
            Settlement_标签介绍::标签介绍文本(static_cast<鱼标签>(bad));
            ADD_FAILURE() << bad << " gave a text";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "bb");
        }
    }
    // No try block surrounds this call: an exception escaping from it would fail the test, so the
    // popup has to deal with the bad value itself.
    row_->标签介绍->打开弹窗(nullptr, 鱼标签::大型 | 鱼标签::高速);
    EXPECT_FALSE(Bubble().ActiveSelf()) << "no bubble for a combination";
}

}  // namespace
