// The analytics facade keeps what it is asked and sends nothing.
#include <gtest/gtest.h>

#include "data/AnalyzeSuperProperties.h"
#include "data/UserData.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "tests/common/GameFixture.h"

namespace {

using Kind = AnalyzeManager::ReportKind;

// Calls the static reporting functions and reads back the in-memory list they fill, comparing
// kind, name and properties. The list is bounded and drops its oldest entries first. The super
// properties are tested separately: they are built from the player data and run flags at the
// moment of the call, so the tests change those between two calls.
class AnalyzeTest : public test::GameTest {};

TEST_F(AnalyzeTest, ReportsKeepTheirNamesAndPropertiesAndTheNewestThousand) {
    AnalyzeManager::ReportEvent("user_agreement", {{"agreement_check", 1}});
    AnalyzeManager::ReportEvent("currency_recharge", {{"recharge_success", 1}, {"currency_recharge_number", "hook:3"}});
    AnalyzeManager::ReportUserLogin("device");
    AnalyzeManager::ReportUserOut("u1", "杀后台", 42);
    // A reference to the live list, not a copy, so the checks after the loop below see the later
    // reports too.
    const auto& reports = AnalyzeManager::Reports();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].kind, Kind::Event);
    EXPECT_EQ(reports[0].eventName, "user_agreement");
    EXPECT_EQ(reports[0].properties, (AnalyzeManager::Properties{{"agreement_check", 1}}));
    EXPECT_EQ(reports[1].properties.at("currency_recharge_number"), AnalyzeManager::Value("hook:3"));
    EXPECT_EQ(reports[2].kind, Kind::UserLogin);
    EXPECT_EQ(reports[3].kind, Kind::UserOut);
    EXPECT_EQ(reports[3].properties,
              (AnalyzeManager::Properties{{"userId", "u1"}, {"reason", "杀后台"}, {"duration", 42}}));
    // Reports are kept even though analysis is off and the manager was never initialised.
    EXPECT_FALSE(AnalyzeManager::canAnalyze());
    EXPECT_FALSE(AnalyzeManager::Instance().inited);

    for (int i = 0; i < 1500; ++i) AnalyzeManager::ReportEvent("e", {{"i", i}});
    ASSERT_EQ(reports.size(), AnalyzeManager::kMaxReports) << "a long run does not grow the sink without end";
    // 1500 more reports push out the four above and the first 500 of the loop, leaving i from 500
    // to 1499, which is 1000 entries.
    EXPECT_EQ(reports.front().properties.at("i"), AnalyzeManager::Value(500));
    EXPECT_EQ(reports.back().properties.at("i"), AnalyzeManager::Value(1499));
}

TEST_F(AnalyzeTest, PlacementReportsKeepIdKindAndCount) {
    // No count is passed here, and the report below carries 1; the second call passes 2 and keeps
    // it.
    AnalyzeManager::微信事件上报("placement-0123456789ab", AnalyzeManager::PlacementShown);
    AnalyzeManager::微信事件上报("placement-0123456789ab", AnalyzeManager::PlacementClicked, 2);
    const auto& reports = AnalyzeManager::Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, Kind::Placement);
    EXPECT_EQ(reports[0].properties,
              (AnalyzeManager::Properties{{"id", "placement-0123456789ab"}, {"type", 1}, {"count", 1}}));
    EXPECT_EQ(reports[1].properties.at("type"), AnalyzeManager::Value(2));
    EXPECT_EQ(reports[1].properties.at("count"), AnalyzeManager::Value(2));
}

TEST_F(AnalyzeTest, SuperPropertiesAreReadWhenAskedInTheirOrder) {
    UserData& user = UserData::Instance();
    AnalyzeSuperProperties super;
    // Five billion does not fit in 32 bits, so a count narrowed on its way into the properties
    // would show up as a different number.
    user.SetCoinCount(5000000000LL);
    user.SetDiamondCount(12);
    RunFlags::Instance().isNewPlay = true;
    using P = IDynamicSuperProperties::Properties;
    P first = super.GetDynamicSuperProperties();
    // The result is an ordered list of pairs, so position matters as well as name, and the checks
    // below index into it. The integer widths are spelled out: the two currency counts are 64-bit
    // and the endurance count is 32-bit.
    EXPECT_EQ(first, (P{{"channel", std::string()},
                        {"login_mode", std::string()},
                        {"is_firstday", std::string("true")},
                        {"gold_count", int64_t{5000000000LL}},
                        {"diamond_count", int64_t{12}},
                        {"endurance_count", int32_t{user.Hook()}}}));
    user.SetCoinCount(7);
    RunFlags::Instance().isNewPlay = false;
    P second = super.GetDynamicSuperProperties();
    EXPECT_EQ(second[2].second, AnalyzeManager::Value(std::string("false")));
    EXPECT_EQ(second[3].second, AnalyzeManager::Value(int64_t{7})) << "each call reads the player anew";
}

}  // namespace
