// Screen-fit adapters: the aspect-ratio choice and the device-class layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "framework/RunFlags.h"
#include "tests/common/GameFixture.h"
#include "ui/fit/FitNode.h"
#include "ui/fit/FitSize.h"
#include "ui/fit/FitView.h"
#include "ui/fit/LongScreenAdapter.h"
#include "ui/fit/RectLayoutAdapter.h"

using namespace engine;
using Type = DeviceInfo::DeviceType;

namespace {

// A screen below 0.562 counts as narrow. There the first usable ratio is the choice until a ratio
// that is itself narrow lies nearer; on other screens the nearest ratio wins. For 1080 x 2340,
// about 0.4615, the list 3:4, 9:16 gives index 0 although 9:16 is nearer, because 0.5625 just
// misses being narrow. With 18:39 in the list, the distance is about 0 and it wins.
TEST(AspectChoice, NarrowScreensKeepTheFirstUnlessANarrowOneIsNearer) {
    // NaN stands for a configuration without a ratio. Its distance to a screen cannot be ordered,
    // so such an entry has to be passed over, even when it comes first.
    const float r9x16 = 9.f / 16, r18x39 = 18.f / 39, r3x4 = 3.f / 4, nan = NAN;
    struct Case {
        std::vector<float> ratios;
        float screen;
        // Empty when there is no ratio to choose from, which differs from choosing index 0.
        std::optional<size_t> chosen;
        const char* what;
    } cases[] = {
        {{r9x16, r18x39, r3x4}, 1080.f / 2340, 1, "narrow: 18:39 is narrow and nearer"},
        {{r9x16, r18x39, r3x4}, 1080.f / 1920, 0, "0.5625 is not narrow: nearest"},
        {{r3x4, r9x16}, 1080.f / 2340, 0, "9:16 is not below 0.562, so the first stays"},
        {{r3x4, r3x4}, 0.8f, 0, "a tie goes to the earlier"},
        {{r18x39, r18x39}, 0.4f, 0, "a narrow tie goes to the earlier"},
        {{}, 0.5f, std::nullopt, "nothing to choose"},
        {{nan, r3x4}, 0.7f, 1, "a configuration without a ratio is never chosen"},
        {{nan, r3x4, r18x39}, 0.45f, 2, "narrow: the first usable one stands in"},
    };
    for (const Case& c : cases) EXPECT_EQ(AspectRatioAdapter::Choose(c.ratios, c.screen), c.chosen) << c.what;
}

class FitTest : public test::GameTest {
protected:
    // Tests call this before Build, so that the adapters find the new size when they start.
    void Screen(int w, int h) { E().GetDevice().SetScreen(ScreenProfile{"test", w, h, 400, {}}); }
    // Builds a template under a fresh canvas and lets it start.
    GameObject* Build(const char* json) {
        // Each layout goes under the one name Fit, which Instantiate looks up straight after.
        E().GetAssets().AddTemplate("Fit", Json::parse(json));
        GameObject* g = E().GetAssets().Instantiate("Fit", &UiRoot::Create().transform());
        E().Step();
        return g;
    }
    // The three positions differ, so the one found on the node tells which configuration was
    // applied. The vectors have two numbers each, and the applied position and scale end up with z
    // = 0.
    static constexpr const char* kRectLayout = R"({"name": "Fit", "components": [
        {"type": "RectTransform"},
        {"type": "RectLayoutAdapter", "configs": [
            {"screenRatio": "ScreenRatio_9x16", "localPos": [1, 1], "localScale": [1, 1]},
            {"screenRatio": "ScreenRatio_18x39", "localPos": [2, 2], "localScale": [0.5, 0.8]},
            {"screenRatio": "ScreenRatio_3x4", "localPos": [3, 3], "localScale": [2, 2]}]}]})";
};

// 1080/2340 is narrow and equals 18:39, so the second configuration applies. 1536/2048 is exactly
// 0.75, so a node built afterwards takes the third.
TEST_F(FitTest, RectLayoutAppliesTheConfigurationOfItsScreenRatioAsset) {
    Screen(1080, 2340);
    Transform& t = Build(kRectLayout)->GetTransform();
    EXPECT_EQ(t.LocalScale(), (Vector3{0.5f, 0.8f, 0}));
    EXPECT_EQ(t.LocalPosition(), (Vector3{2, 2, 0}));
    Screen(1536, 2048);
    EXPECT_EQ(Build(kRectLayout)->GetTransform().LocalPosition(), (Vector3{3, 3, 0}));
}

// 1080/1920 is 0.5625, for which 3:4 is a poor match, but it is the only entry whose ratio asset
// exists. The entry with the unknown asset comes first and must neither be applied nor stop the
// other.
TEST_F(FitTest, AMissingRatioAssetIsWarnedAndNeverChosen) {
    Screen(1080, 1920);
    Transform& t = Build(R"({"name": "Fit", "components": [{"type": "RectTransform"},
        {"type": "RectLayoutAdapter", "configs": [{"screenRatio": "ScreenRatio_nope", "localPos": [5, 5]},
                                                  {"screenRatio": "ScreenRatio_3x4", "localPos": [3, 3]}]}]})")
                       ->GetTransform();
    EXPECT_TRUE(log_.Contains("no asset 'ScreenRatio_nope'")) << log_.Dump();
    EXPECT_EQ(t.LocalPosition(), (Vector3{3, 3, 0}));
}

// The insets become offsets from the stretched corners: OffsetMin is (left, down) = (10, 40) and
// OffsetMax is (-right, -up) = (-20, -90). The size delta is their difference, (-30, -130), and
// replaces the panel's own 300 x 300.
TEST_F(FitTest, LongScreenInsetsItsScreenRectangle) {
    Screen(1080, 2340);
    GameObject* g = Build(R"({"name": "Fit", "components": [{"type": "RectTransform", "anchorMin": [0, 0],
            "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "LongScreenAdapter", "screenRect": "@Panel", "configs": [
            {"screenRatio": "ScreenRatio_9x16"},
            {"screenRatio": "ScreenRatio_18x39", "left": 10, "right": 20, "up": 90, "down": 40}]}],
        "children": [{"name": "Panel", "components": [{"type": "RectTransform", "sizeDelta": [300, 300]}]}]})");
    RectTransform& panel = *g->Find("Panel")->GetComponent<RectTransform>();
    EXPECT_EQ(panel.AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(panel.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(panel.OffsetMin(), Vector2(10, 40));
    EXPECT_EQ(panel.OffsetMax(), Vector2(-20, -90));
    EXPECT_EQ(panel.SizeDelta(), Vector2(-30, -130));
}

TEST_F(FitTest, DeviceClassComesFromTheModelTableElseFromTheScreen) {
    // IPAD is an answer that neither of the first two models gives, so it shows when a class did
    // not come from the model table, as for the last model here. The three adapters are asked in
    // turn and must share one way of finding the class.
    RunFlags::Instance().iOS = Type::IPAD;
    E().GetDevice().SetDeviceModel("iPhone6,2");
    EXPECT_EQ(FitView::DeviceType(), Type::IPHONE);
    E().GetDevice().SetDeviceModel("iPhone10,6");
    EXPECT_EQ(FitSize::getIphoneType(), Type::IPHONEX);
    E().GetDevice().SetDeviceModel("iPhone14,2");
    EXPECT_EQ(FitNode::getIphoneType(), Type::IPAD);
}

TEST_F(FitTest, DeviceLayoutsApplyTheirClassesConfiguration) {
    E().GetDevice().SetDeviceModel("Desktop");
    // Desktop is no phone or tablet model, so the class is the IPHONEX set here. It selects the
    // xserial blocks of FitSize and FitNode, while FitView compares it with its own m_DeviceType.
    RunFlags::Instance().iOS = Type::IPHONEX;
    GameObject* g = Build(R"({"name": "Fit", "components": [{"type": "RectTransform",
            "anchoredPosition": [7, 8], "sizeDelta": [10, 10]},
          {"type": "FitSize", "normal": {"sizeDelta": [1, 1]},
           "xserial": {"enablePosi": false, "pos": [50, 50], "sizeDelta": [540, 500], "localScale": [2, 2, 1]}}],
        "children": [
          {"name": "node", "components": [{"type": "FitNode", "pad": {"pos": [9, 9, 9]},
            "xserial": {"pos": [1, 2, 3], "rot": [0, 0, 90], "sca": [3, 3, 3]}}]},
          {"name": "x", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
            {"type": "FitView", "m_DeviceType": "IPHONEX", "top": 100, "down": 20, "left": 5, "right": 6}]},
          {"name": "pad", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
              "sizeDelta": [0, 0]},
            {"type": "FitView", "m_DeviceType": "IPAD", "top": 100}]}]})");
    RectTransform& rt = *g->GetComponent<RectTransform>();
    EXPECT_EQ(rt.AnchoredPosition(), Vector2(7, 8)) << "position not enabled: kept";
    EXPECT_EQ(rt.SizeDelta(), Vector2(540, 500));
    EXPECT_EQ(rt.transform().LocalScale(), (Vector3{2, 2, 1}));

    Transform& node = g->Find("node")->GetTransform();
    EXPECT_EQ(node.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_NEAR(node.LocalEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(node.LocalScale(), (Vector3{3, 3, 3}));

    RectTransform& x = *g->Find("x")->GetComponent<RectTransform>();
    // As with the long-screen insets, the right and top distances turn negative in OffsetMax, and
    // left and down go into OffsetMin unchanged.
    EXPECT_EQ(x.OffsetMax(), Vector2(-6, -100));
    EXPECT_EQ(x.OffsetMin(), Vector2(5, 20));
    RectTransform& pad = *g->Find("pad")->GetComponent<RectTransform>();
    EXPECT_EQ(pad.OffsetMax(), Vector2(0, 0)) << "another class: untouched";
    EXPECT_EQ(pad.OffsetMin(), Vector2(0, 0));
}

}  // namespace
