// The analytics facade keeps what it is asked and sends nothing.
#include <gtest/gtest.h>

#include "platform/AnalyzeManager.h"
#include "tests/common/GameFixture.h"

namespace {

using Kind = AnalyzeManager::ReportKind;

class AnalyzeTest : public test::GameTest {};

TEST_F(AnalyzeTest, ReportsKeepTheirNamesAndPropertiesAndTheNewestThousand) {
    AnalyzeManager::ReportEvent("user_agreement", {{"agreement_check", 1}});
    AnalyzeManager::ReportEvent("currency_recharge", {{"recharge_success", 1}, {"currency_recharge_number", "hook:3"}});
    AnalyzeManager::ReportUserLogin("device");
    AnalyzeManager::ReportUserOut("u1", "杀后台", 42);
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
    EXPECT_FALSE(AnalyzeManager::canAnalyze());
    EXPECT_FALSE(AnalyzeManager::Instance().inited);

    for (int i = 0; i < 1500; ++i) AnalyzeManager::ReportEvent("e", {{"i", i}});
    ASSERT_EQ(reports.size(), AnalyzeManager::kMaxReports) << "a long run does not grow the sink without end";
    EXPECT_EQ(reports.front().properties.at("i"), AnalyzeManager::Value(500));
    EXPECT_EQ(reports.back().properties.at("i"), AnalyzeManager::Value(1499));
}

}  // namespace
