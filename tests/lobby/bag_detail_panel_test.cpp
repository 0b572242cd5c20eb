// The tackle detail popup: its six button modes, what it shows of a row, its button, and that
// only the latest of two quick openings fills and binds it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "data/Resources.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Bag详情Panel.h"
#include "tests/ui/WidgetFixture.h"

using namespace engine;

namespace {

// Exercises the tackle detail popup on its own, instantiated under the widget root with no bag or
// shop around it. A test picks a button mode with 背包设置数据 or 渔具商店设置数据, then calls Show, which hands
// 显示弹窗 a row, a host object and a callback that records into pressed_. The popup loads and binds
// over later frames, so a test lets time run before it reads texts and sprites; Press then tells
// whether the callback was bound.
constexpr const char* kButton = "Bag详情Panel/弹窗bg/按钮";

class BagDetailPanelTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadTables());
        GameObject* made = E().GetAssets().Instantiate("Bag详情Panel", &root_->gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        panel_ = made->GetComponent<Bag详情Panel>();
        ASSERT_NE(panel_, nullptr);
        host_ = GameObject::Create("Bag");
    }
    static const Table_渔具& Row(int32_t id) {
        // The search is linear and ends at the first row with the id; an unknown id throws, so the
        // test fails there instead of going on with a wrong row.
        for (const Table_渔具& row : Resources::Instance().渔具s())
            if (row.ID == id) return row;
        throw std::out_of_range("no tackle row " + std::to_string(id));
    }
    void Show(int32_t id, const char* who) {
        // Who is kept as a bare pointer until the button is pressed, so pass a string literal or
        // something else that outlives the popup's use. The prefix tells which opening was bound:
        // "newer " and 3103 give "newer 3103".
        panel_->显示弹窗(Row(id), *host_, [this, who](int32_t shown) { pressed_.push_back(who + std::to_string(shown)); });
    }
    // Returns whether the input reached the button, not whether a callback ran; pressed_ answers
    // that. The step after the press gives its effects one frame.
    bool Press() {
        UiPressResult r = Input().Press(kButton);
        E().Step();
        return r.ok;
    }
    std::string Label() const { return panel_->按钮txt->GetText(); }
    bool Enabled() const { return panel_->按钮->Interactable(); }

    Bag详情Panel* panel_ = nullptr;
    GameObject* host_ = nullptr;
    std::vector<std::string> pressed_;
};

TEST_F(BagDetailPanelTest, TheSixButtonModesAndAnyOtherState) {
    struct Case {
        bool bag;
        int32_t state;
        const char* label;
        bool enabled;
    };
    // These numbers are the popup's own modes, not the stored tackle states: the bag shows an
    // equipped piece, stored as 2, through mode 1 here. The same number also means different
    // things to the two setters, 1 being 已装备 in the bag but 购买 in the shop.
    const Case cases[] = {
        {true, 0, "装备", true},     {true, 1, "已装备", false},  {true, 2, "体验中", false},
        {false, 0, "未解锁", false}, {false, 1, "购买", true},    {false, 2, "已购买", false},
    };
    for (const Case& c : cases) {
        c.bag ? panel_->背包设置数据(c.state) : panel_->渔具商店设置数据(c.state);
        EXPECT_EQ(Label(), c.label) << (c.bag ? "bag " : "shop ") << c.state;
        EXPECT_EQ(Enabled(), c.enabled) << (c.bag ? "bag " : "shop ") << c.state;
    }
    // Mode 0 leaves the button enabled with a known label, so the unknown mode 3 that follows has
    // to switch it off while keeping the word.
    panel_->背包设置数据(0);
    for (bool bag : {true, false}) {
        bag ? panel_->背包设置数据(3) : panel_->渔具商店设置数据(-1);
        EXPECT_EQ(Label(), "装备") << "the label stays";
        EXPECT_FALSE(Enabled());
    }
}

TEST_F(BagDetailPanelTest, ShowsTheRowThenItsButtonRunsTheCallbackAndHides) {
    panel_->背包设置数据(0);
    Show(1004, "equip ");
    EXPECT_TRUE(panel_->gameObject().ActiveSelf());
    // Time for the sprite loads and the scale-in; the popup is already active before this, but its
    // contents are not yet complete.
    E().RunFor(0.3);
    EXPECT_EQ(panel_->渔具底板img->SpriteName(), "渔具底板-蓝");
    EXPECT_EQ(panel_->渔具img->SpriteName(), "4级金币_鱼竿");
    EXPECT_EQ(panel_->等级txt->GetText(), "lv.4");
    EXPECT_EQ(panel_->效果txt->GetText(), "<color=#F9513B>强度:</color><size=30>28</size>");
    EXPECT_EQ(panel_->名称txt->GetText(), "碳素鱼竿");
    EXPECT_EQ(panel_->描述txt->GetText(), "4级鱼竿，强度28.0");
    EXPECT_EQ(panel_->弹窗bgTrs->GetTransform().LocalScale(), (Vector3{1, 1, 1})) << "scaled in";
    EXPECT_EQ(Label(), "装备") << "the mode set before stays";

    ASSERT_TRUE(Press());
    EXPECT_EQ(pressed_, (std::vector<std::string>{"equip 1004"}));
    EXPECT_FALSE(panel_->gameObject().ActiveSelf()) << "hidden at once";

    // The value word by kind, as the popup writes it.
    const std::pair<int32_t, const char*> values[] = {{6001, "<color=#F9513B>重量:</color><size=30>0.5</size>"},
                                                      {3103, "<color=#F9513B>收线速度:</color><size=30>1.68</size>"},
                                                      {4012, "<color=#F9513B>灵敏值:</color><size=30>2.1</size>"}};
    // 效果Str is static and needs only the row, so the other kinds are checked without opening the
    // popup again. Trailing zeros are dropped: the rod above reads 28 here while its description
    // says 28.0.
    for (const auto& [id, text] : values) EXPECT_EQ(Bag详情Panel::效果Str(Row(id)), text) << id;
}

// Two quick openings: the first one's loads are slow, the second one's quick, so the first
// would finish last and bind its own row.
TEST_F(BagDetailPanelTest, TheNewerOfTwoQuickOpeningsWins) {
    panel_->渔具商店设置数据(1);
    // The first opening starts its loads at 8 frames and the second, one step later, at 1. Without
    // a guard, row 1004 would finish after row 3103 and overwrite its picture and callback.
    E().GetAssets().SetLoadFrames(8);
    Show(1004, "older ");
    E().Step();
    E().GetAssets().SetLoadFrames(1);
    Show(3103, "newer ");
    // Shop mode 1 keeps the button enabled, so the press itself succeeds during the load. It must
    // not hide the popup either, or the second press below could not land.
    ASSERT_TRUE(Press());
    EXPECT_TRUE(pressed_.empty()) << "nothing is bound while the row loads";

    // Long enough for the older, slower loads to end as well, so a late overwrite would show up in
    // the checks.
    E().RunFor(0.5);
    EXPECT_EQ(panel_->渔具img->SpriteName(), "3级钻石_渔轮") << "the older row's picture never lands";
    EXPECT_EQ(panel_->名称txt->GetText(), Row(3103).名称);
    ASSERT_TRUE(Press());
    EXPECT_EQ(pressed_, (std::vector<std::string>{"newer 3103"}));
}

TEST_F(BagDetailPanelTest, AFailedSpriteLeavesItsImageEmptyAndTheRestIsSet) {
    E().GetAssets().FailAddress("4级金币_鱼竿");
    panel_->渔具img->SetSprite("3级钻石_渔轮");  // left from an earlier row
    panel_->背包设置数据(0);
    Show(1004, "equip ");
    E().RunFor(0.3);
    EXPECT_EQ(panel_->渔具底板img->SpriteName(), "渔具底板-蓝");
    // The name must be empty rather than the earlier row's: a failed load clears the image, then
    // the update goes on to the texts and the binding.
    EXPECT_EQ(panel_->渔具img->SpriteName(), "");
    EXPECT_EQ(panel_->名称txt->GetText(), "碳素鱼竿");
    ASSERT_TRUE(Press());
    EXPECT_EQ(pressed_, (std::vector<std::string>{"equip 1004"}));
}

TEST_F(BagDetailPanelTest, AKindOutsideTheTableEndsTheUpdateUnbound) {
    Table_渔具 broken = Row(3103);
    // The copy keeps id 3103 and its level, and only the kind is out of range, so the log line can
    // name the row. The table itself is not changed.
    broken.类别 = static_cast<渔具类别>(6);
    panel_->背包设置数据(0);
    panel_->显示弹窗(broken, *host_, [this](int32_t id) { pressed_.push_back(std::to_string(id)); });
    E().RunFor(0.3);
    EXPECT_TRUE(log_.Has("Bag详情Panel: tackle 3103: tackle kind 6 is outside 0-5; the popup is left unfinished"))
        << log_.Dump();
    // The level is written before the kind is looked up and the name after it, which is why one
    // text is set and the other still empty.
    EXPECT_EQ(panel_->等级txt->GetText(), "lv.3");
    EXPECT_EQ(panel_->名称txt->GetText(), "");
    // The button is enabled by bag mode 0, but the update ended before binding, so a press neither
    // calls back nor hides the popup.
    ASSERT_TRUE(Press());
    EXPECT_TRUE(pressed_.empty());
    EXPECT_TRUE(panel_->gameObject().ActiveSelf());
}

}  // namespace
