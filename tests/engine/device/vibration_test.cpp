// Vibration requests as the device records them: time on the run's clock, kind, length, and
// what the build profile would play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "tests/common/EngineFixture.h"

namespace engine {
namespace {

// One profile with the text `DescribeVibrations` must give for the shared sequence of requests.
struct ProfileCase {
    BuildProfile profile;
    const char* record;
};

// The engine fixture is already the test base, so the parameter comes in through the interface
// class rather than through a second test base.
class VibrationProfileTest : public test::EngineTest, public ::testing::WithParamInterface<ProfileCase> {};

// The same requests under each profile: only the graded pulse depends on it.
TEST_P(VibrationProfileTest, RecordsEachRequestWithItsTime) {
    Device& device = E().GetDevice();
    device.SetProfile(GetParam().profile);
    E().RunFrames(30);  // 0.5 s
    device.Vibrate();
    E().RunFrames(30);
    device.Vibrate(120);
    // No frame runs between this and the buzz before it, so both carry the time 1.000s and keep
    // their call order.
    device.VibratePattern({100, 50, 100});
    E().RunFrames(30);
    device.VibratePulse(2);
    EXPECT_EQ(device.DescribeVibrations(), GetParam().record);
    // The count includes the pulse even under profiles that do not play it.
    EXPECT_EQ(device.VibrationCount(), 4);
    ASSERT_EQ(device.Vibrations().size(), 4u);
    EXPECT_EQ(device.Vibrations()[2].pattern, (std::vector<int>{100, 50, 100}));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << log_.Dump();
}

// A pattern's length is the sum of its steps, 100 + 50 + 100 = 250 ms. The 400 ms buzz is the one
// requested without a length.
constexpr const char* kAll = "0.500s buzz 400ms\n1.000s buzz 120ms\n1.000s pattern 100/50/100 250ms\n1.500s pulse 2 15ms\n";
constexpr const char* kNoPulse =
    "0.500s buzz 400ms\n1.000s buzz 120ms\n1.000s pattern 100/50/100 250ms\n1.500s pulse 2 15ms not played\n";

INSTANTIATE_TEST_SUITE_P(Profiles, VibrationProfileTest,
                         ::testing::Values(ProfileCase{BuildProfile::Editor, kAll},
                                           ProfileCase{BuildProfile::Android, kNoPulse},
                                           ProfileCase{BuildProfile::IOS, kAll},
                                           ProfileCase{BuildProfile::WebGL, kNoPulse},
                                           ProfileCase{BuildProfile::MiniGame, kAll}),
                         [](const ::testing::TestParamInfo<ProfileCase>& i) {
                             return std::string(BuildProfileName(i.param.profile));
                         });

class VibrationTest : public test::EngineTest {};

// Lengths are held to 1..10000 ms, pulses to 1..3 and pattern steps to 0..10000 ms, so the mixed
// pattern lasts 0 + 10000 + 30 = 10030 ms. A pulse is clamped and recorded even when it is not
// played.
TEST_F(VibrationTest, RequestsOutOfRangeAreClampedWithAWarning) {
    Device& device = E().GetDevice();
    device.Vibrate(-5);
    device.Vibrate(1'000'000);
    device.VibratePulse(0);
    device.VibratePulse(9);
    device.VibratePattern({-10, 20'000, 30});
    device.VibratePattern(std::vector<int>(100, 10));
    device.VibratePattern({});
    std::string kept;  // the first 64 steps of 10 ms
    for (int i = 0; i < 64; ++i) kept += i ? "/10" : "10";
    EXPECT_EQ(device.DescribeVibrations(),
              "0.000s buzz 1ms\n0.000s buzz 10000ms\n0.000s pulse 1 15ms not played\n0.000s pulse 3 15ms not played\n"
              "0.000s pattern 0/10000/30 10030ms\n0.000s pattern " + kept + " 640ms\n");
    EXPECT_EQ(device.VibrationCount(), 6) << "an empty pattern is not a request";
    // Seven calls leave six records but eight warnings, so a call may warn more than once, and the
    // empty pattern is dropped.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 8) << log_.Dump();
}

TEST_F(VibrationTest, TheRecordKeepsTheNewestAndClearsWithItsCount) {
    Device& device = E().GetDevice();
    // The length doubles as a serial number: the requests run from 1 ms upwards, so once the first
    // ten are pushed out the front record must be 11 ms. The count goes on past the limit of the
    // list.
    for (size_t i = 0; i < Device::kMaxVibrationRecords + 10; ++i) device.Vibrate(static_cast<int>(i) + 1);
    EXPECT_EQ(device.VibrationCount(), static_cast<int>(Device::kMaxVibrationRecords) + 10);
    ASSERT_EQ(device.Vibrations().size(), Device::kMaxVibrationRecords);
    EXPECT_EQ(device.Vibrations().front().durationMs, 11) << "the oldest go first";
    device.ClearVibrations();
    EXPECT_EQ(device.VibrationCount(), 0);
    EXPECT_TRUE(device.Vibrations().empty());
    EXPECT_EQ(device.DescribeVibrations(), "");
}

}  // namespace
}  // namespace engine
