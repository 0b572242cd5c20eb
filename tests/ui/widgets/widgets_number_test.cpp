// Digit-sprite numbers and the short number texts.
#include <gtest/gtest.h>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "engine/ui/Image.h"
#include "tests/ui/WidgetFixture.h"
#include "ui/widgets/NumberSprite.h"
#include "ui/widgets/NumberTools.h"

using namespace engine;
using TV = NumberSprite::Transverse;

// Shortened values are cut, not rounded: 1999 gives 1.9, and 12345678 / 10000000 = 1.23 gives 1.2.
// A zero decimal is dropped, so 1000 gives 1 and not 1.0. Negative numbers and numbers from
// 1000000000 up stay plain digits.
TEST(NumberTools, FormatIntTable) {
    const std::pair<int, const char*> cases[] = {
        {999, "999"},        {1000, "1千"},          {1999, "1.9千"},    {10000, "1万"},
        {5000000, "500万"},  {12345678, "1.2千万"},  {100000000, "1亿"}, {123456789, "1.2亿"},
        {1000000000, "1000000000"}, {-5000, "-5000"}, {0, "0"},          {2147483647, "2147483647"},
    };
    for (auto [num, text] : cases) EXPECT_EQ(NumberTools::FormatInt(num), text) << num;
}

// The text is drawn glyph by glyph, and the sprite set has digits, signs, a dot and units but no
// letter e. 1e10 is exactly representable as a float, so its digits can be compared literally.
TEST(NumberSpriteText, FloatsUseOneFixedFormWithoutExponent) {
    EXPECT_EQ(NumberSprite::FloatText(1.5f), "1.5");
    EXPECT_EQ(NumberSprite::FloatText(99999.f), "99999");
    EXPECT_EQ(NumberSprite::FloatText(1e10f), "10000000000") << "no exponent to draw";
    EXPECT_EQ(NumberSprite::FloatText(-0.25f), "-0.25");
    // Negative zero must lose its sign, or a minus would be drawn in front of 0.
    EXPECT_EQ(NumberSprite::FloatText(-0.0f), "0");
}

class NumberSpriteTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The node starts with no width because the widget sets the width itself from the glyphs
        // it lays out.
        number_ = Node("damage", {0, 60})->AddComponent<NumberSprite>();
        // The position in the array selects the glyph: digits at their own value, then plus at 10,
        // minus at 11, dot at 12 and the two units at 13 and 14. The critical set has to keep the
        // same order.
        for (const char* g : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "plus", "minus", "dot", "wan", "yi"}) {
            number_->numberSpriteArray.push_back(std::string("num_") + g);
            number_->numberCritSpriteArray.push_back(std::string("num_crit_") + g);
        }
    }
    // Lists the sprites in node order, skipping hidden nodes, since the widget keeps surplus nodes
    // from longer numbers.
    std::vector<std::string> Glyphs() const {
        std::vector<std::string> out;
        for (auto& node : number_->ObjList())
            if (node && node->ActiveSelf()) out.push_back(node->GetComponent<Image>()->SpriteName());
        return out;
    }
    // The index counts all kept nodes, hidden ones included, so it matches a shown glyph only
    // while the shown ones come first.
    float X(int i) const { return RectTransform::Of(*number_->ObjList()[i].Get()).AnchoredPosition().x; }

    NumberSprite* number_ = nullptr;
};

TEST_F(NumberSpriteTest, SignsFollowWithSymbol) {
    // After the alignment come the gap between glyphs, whether to show a sign, whether to use the
    // critical sprites, the callback for the end of the pop, and whether to pop at all.
    number_->SetNum(-7, TV::LEFT, 0, false, false, {}, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_7"})) << "the minus is taken away";
    number_->SetNum(-7, TV::LEFT, 0, true, false, {}, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_minus", "num_7"}));
    // Zero counts as positive when a sign is asked for.
    number_->SetNum(0, TV::LEFT, 0, true, false, {}, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_plus", "num_0"}));
    number_->SetNum(int64_t{-12}, TV::LEFT, 0, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_1", "num_2"}));
    number_->SetNum(3, TV::LEFT, 0, false, true, {}, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_crit_3"}));
}

TEST_F(NumberSpriteTest, LeftLayoutCountsTheSignInTheWidthAndPops) {
    // With a gap of -5 the glyphs overlap and start 25 apart: 0, 25, 50, 75. The width is 4 * 30 -
    // 15 = 105.
    int over = 0;
    number_->SetNum(123, TV::LEFT, -5, true, false, [&] { ++over; }, true);
    ASSERT_EQ(Glyphs().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(X(i), i * (30 - 5)) << "glyph " << i;
    // Three gaps between four glyphs of 30: the sign counts.
    EXPECT_FLOAT_EQ(number_->Width(), 3 * -5 + 4 * 30);
    EXPECT_FLOAT_EQ(RectTransform::Of(number_->gameObject()).Width(), number_->Width());
    // The two waits bracket the 0.7 s pop: nothing may have fired at 0.6 s, and exactly one call
    // must have come by 0.8 s.
    Wait(0.6);
    EXPECT_EQ(over, 0);
    Wait(0.2);
    EXPECT_EQ(over, 1) << "AnimOver when the 0.7 s pop ends";
}

TEST_F(NumberSpriteTest, GlyphsOfUnequalWidthSitEdgeToEdge) {
    // The minus is 24 wide, a digit 30 and the dot 14. With gaps of 2 the glyphs start at 0, 26,
    // 58 and 74, and the whole is 98 + 6 = 104 wide.
    number_->SetNum(-1.5f, TV::LEFT, 2, true);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_minus", "num_1", "num_dot", "num_5"}));
    const float expected[] = {0, 24 + 2, 24 + 30 + 4, 24 + 30 + 14 + 6};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(X(i), expected[i]) << "glyph " << i;
    EXPECT_FLOAT_EQ(number_->Width(), 24 + 30 + 14 + 30 + 3 * 2);
}

TEST_F(NumberSpriteTest, AShorterNumberAfterALongerOneLaysOutOnlyWhatShows) {
    // The second number reuses two of five nodes. If the three hidden ones still counted in the
    // layout, the shown digits would stand 90 units too far left.
    number_->SetNum(12345, TV::RIGHT, 0, false, false, {}, false);
    number_->SetNum(12, TV::RIGHT, 0, false, false, {}, false);
    EXPECT_EQ(number_->ObjList().size(), 5u) << "the surplus nodes are kept";
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_1", "num_2"}));
    EXPECT_FLOAT_EQ(X(1), 0) << "right-aligned: the last shown glyph stands at the right edge";
    EXPECT_FLOAT_EQ(X(0), -30);
    EXPECT_FLOAT_EQ(number_->Width(), 60);

    // The reused node was last laid out from the right, so its position and pivot must both be set
    // again for the new alignment.
    number_->SetNum(5, TV::LEFT, 0, false, false, {}, false);
    EXPECT_FLOAT_EQ(X(0), 0) << "a single glyph is not moved";
    EXPECT_EQ(RectTransform::Of(*number_->ObjList()[0].Get()).Pivot(), (Vector2{0, 0.5f}));
}

TEST_F(NumberSpriteTest, PopRisesFiftyAboveWhereTheNumberStands) {
    Transform& t = number_->transform();
    t.SetLocalPosition({10, 200, 0});
    t.SetLocalEulerAngles({0, 30, 0});  // an angle must not move it
    // The pop ends 50 above the starting height: 200 + 50 = 250. The wait of 0.8 s outlasts it, so
    // the final height and scale are read.
    number_->SetNum(8, TV::MIDDLE, 0, false, false, {}, true);
    Wait(0.8);
    EXPECT_NEAR(t.LocalPosition().y, 250, 0.01f);
    EXPECT_NEAR(t.LocalScale().x, 0.3f, 0.01f);
}

TEST_F(NumberSpriteTest, UnitsComeFromTheLanguageTable) {
    // A fatal failure inside the helper would only leave the helper; the macro ends this test as
    // well, so nothing below runs without tables.
    ASSERT_NO_FATAL_FAILURE(LoadTables());
    // The first check ties the unit to its table entry, the next pins down the text itself. Unlike
    // FormatInt this rounds: 123456 / 10000 = 12.3456 becomes 12.35.
    EXPECT_EQ(NumberSprite::CompanyText(123456), "12.35" + LocalizationManager::Instance().GetStrByIdNew(43188));
    EXPECT_EQ(NumberSprite::CompanyText(123456), "12.35万");
    EXPECT_EQ(NumberSprite::CompanyText(1.5e8f), "1.50亿");
    EXPECT_EQ(NumberSprite::CompanyText(99999), "99999");
    // 12.50 loses its last zero here, while the larger units keep two decimals, as in 1.50 and
    // 2.00.
    EXPECT_EQ(NumberSprite::CompanyText(125000), "12.5万");
    EXPECT_EQ(NumberSprite::CompanyText(2e12f), "2.00万亿");

    number_->SetNumWithCompany(123456, TV::LEFT, 0, false);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_1", "num_2", "num_dot", "num_3", "num_5", "num_wan"}));
    // The language changes between the two calls, so the unit's text changes too, and the widget
    // must still find the glyph for it.
    LocalizationManager::Instance().SetLang(LangType::traditional);
    number_->SetNumWithCompany(-1.5e8f, TV::LEFT, 0, true);
    EXPECT_EQ(Glyphs(), (std::vector<std::string>{"num_minus", "num_1", "num_dot", "num_5", "num_0", "num_yi"}))
        << "the traditional unit draws with the same glyph";
}
