// The equipped-tackle slot: frame and picture by level, currency and kind, the value text by
// kind, templates without some texts, a broken kind, and the slot's click.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/Resources.h"
#include "data/TackleNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/Bag已装备Item.h"

using namespace engine;

namespace {

// Gives each test a freshly instantiated slot and the loaded tackle tables, then compares the
// slot's texts and sprite names with what a table row should produce. Texts are set at once while
// sprites arrive over frames, so tests run a few frames before they read pictures.
class BagEquippedItemTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The tables must be in place before Row can find anything. The wrapper stops SetUp if
        // loading fails fatally, so no slot is built on missing data.
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        GameObject* made = E().GetAssets().Instantiate("Bag已装备Item", &root_->gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        slot_ = made->GetComponent<Bag已装备Item>();
        ASSERT_NE(slot_, nullptr);
    }
    // Searches the table by ID and throws for an unknown one, so a mistyped ID fails the test
    // instead of comparing against a wrong row.
    static const Table_渔具& Row(int32_t id) {
        for (const Table_渔具& row : Resources::Instance().渔具s())
            if (row.ID == id) return row;
        throw std::out_of_range("no tackle row " + std::to_string(id));
    }
    static std::string TextOf(const Ref<Text>& t) { return t ? t->GetText() : "<none>"; }
    static std::string SpriteOf(const Ref<Image>& i) { return i ? i->SpriteName() : "<none>"; }

    Bag已装备Item* slot_ = nullptr;
};

TEST_F(BagEquippedItemTest, ShowsFrameIconLevelNameAndValueByKind) {
    struct Case {
        int32_t id;
        const char *frame, *icon, *value;
    };
    // The frame depends on level and currency together: level 4 is blue for 金币 and purple for 钻石,
    // while level 3 in 钻石 is blue again. The picture name joins level, currency and kind, so 1004
    // gives "4级金币_鱼竿".
    const Case cases[] = {
        {1004, "渔具底板-蓝", "4级金币_鱼竿", "强度 <size=15>28</size>"},
        {1104, "渔具底板-紫", "4级钻石_鱼竿", "强度 <size=15>33.6</size>"},
        {2005, "渔具底板-紫", "5级金币_鱼线", "强度 <size=15>22.5</size>"},
        {3103, "渔具底板-蓝", "3级钻石_渔轮", "收线速度 <size=15>1.68</size>"},
        {4012, "渔具底板-金", "12级金币_浮漂", "灵敏值 <size=15>2.1</size>"},
        {5002, "渔具底板-绿", "2级金币_鱼钩", "强度 <size=15>8</size>"},
        {6001, "渔具底板-灰", "1级金币_鱼饵", "重量 <size=15>0.5</size>"},
    };
    for (const Case& c : cases) {
        const Table_渔具& row = Row(c.id);
        slot_->设置数据(row);
        EXPECT_EQ(TextOf(slot_->效果txt), c.value) << c.id << ": set at once";
        // The sprites need some frames to appear, unlike the value text checked just above.
        E().RunFrames(3);
        EXPECT_EQ(SpriteOf(slot_->底图img), c.frame) << c.id;
        EXPECT_EQ(SpriteOf(slot_->图标img), c.icon) << c.id;
        EXPECT_EQ(TextOf(slot_->等级txt), "lv." + std::to_string(row.等级)) << c.id;
        EXPECT_EQ(TextOf(slot_->名称txt), row.名称) << c.id;
        ASSERT_NE(slot_->渔具table(), nullptr);
        EXPECT_EQ(slot_->渔具table()->ID, c.id);
    }
}

TEST_F(BagEquippedItemTest, EveryTackleRowHasItsFrameAndPicture) {
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(Resources::Instance().渔具s().empty());
    for (const Table_渔具& row : Resources::Instance().渔具s()) {
        // The names are computed from the row, so a new row whose level, currency or kind has no
        // matching sprite fails here with its ID.
        EXPECT_TRUE(E().GetAssets().GetSprite(TackleNames::底板Sprite(row.等级, row.花费类型))) << row.ID;
        EXPECT_TRUE(E().GetAssets().GetSprite(TackleNames::图片Sprite(row.等级, row.花费类型, row.类别))) << row.ID;
    }
}

TEST_F(BagEquippedItemTest, ATemplateWithoutAValueTextShowsTheRest) {
    // The text's object is destroyed and a step run before the row is set, so the slot meets a
    // reference that no longer points to anything.
    Destroy(&slot_->效果txt->gameObject());
    E().Step();
    slot_->设置数据(Row(1004));
    E().RunFrames(3);
    EXPECT_EQ(SpriteOf(slot_->底图img), "渔具底板-蓝");
    EXPECT_EQ(SpriteOf(slot_->图标img), "4级金币_鱼竿");
    EXPECT_EQ(TextOf(slot_->等级txt), "lv.4");
    EXPECT_EQ(TextOf(slot_->名称txt), "碳素鱼竿");
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
}

TEST_F(BagEquippedItemTest, AKindOutsideTheTableIsAnErrorThatEndsTheValue) {
    // A valid row goes in first so that the end of the test can tell a value left alone from one
    // that was cleared or never set.
    slot_->设置数据(Row(1004));
    // This is a copy, so changing its kind leaves the shared table intact. It keeps ID 3103, which
    // is why the log line names that tackle.
    Table_渔具 broken = Row(3103);
    broken.类别 = static_cast<渔具类别>(7);
    EXPECT_THROW(Bag已装备Item::获取效果Str(broken), std::out_of_range);
    // The static function throws for this row, but setting it on the slot does not: the error is
    // logged, the name changes, the old value stays and the picture is emptied.
    slot_->设置数据(broken);
    E().RunFrames(3);
    EXPECT_TRUE(log_.Has("Bag已装备Item: tackle 3103: tackle kind 7 is outside 0-5; its value is not shown")) << log_.Dump();
    EXPECT_EQ(TextOf(slot_->名称txt), broken.名称);
    EXPECT_EQ(TextOf(slot_->效果txt), "强度 <size=15>28</size>") << "the value is not rewritten";
    EXPECT_EQ(SpriteOf(slot_->图标img), "") << "no picture for that kind, and none of the row before";
}

TEST_F(BagEquippedItemTest, TheSlotsClickRunsTheLatestCallbackWhileItsHostLives) {
    GameObject* host = GameObject::Create("Host");
    std::vector<std::string> clicks;
    // The callback is set while the slot has no row, so there is no ID to pass and the press must
    // not call it.
    slot_->设置点击格子回调(*host, [&](int32_t id) { clicks.push_back("first " + std::to_string(id)); });
    ASSERT_TRUE(Input().Press("Bag已装备Item"));
    E().Step();
    EXPECT_TRUE(clicks.empty()) << "no row, no call";

    slot_->设置数据(Row(3103));
    // Setting a callback again replaces the previous one: a single press then records only
    // "second", with the row's ID.
    slot_->设置点击格子回调(*host, [&](int32_t id) { clicks.push_back("second " + std::to_string(id)); });
    ASSERT_TRUE(Input().Press("Bag已装备Item"));
    E().Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"second 3103"}));

    // The slot keeps its row and callback, so only the host's death can explain why the next press
    // adds nothing.
    Destroy(host);
    E().Step();
    ASSERT_TRUE(Input().Press("Bag已装备Item"));
    E().Step();
    EXPECT_EQ(clicks.size(), 1u) << "the host is gone";
}

}  // namespace
