/*
 * Checks how the screen's shape picks a device class and how a safe-area inset shifts UI elements.
 * The class tests set a screen size on the test engine and read the result through GlobalData, or
 * from DeviceInfo directly when there is no canvas, and the table test matches model strings
 * without an engine fixture. The safe-area test writes the screen data into GlobalData first, then
 * activates an element whose adapter reads it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "framework/DeviceInfo.h"
#include "flow/GlobalData.h"
#include "flow/安全区适配.h"
#include "tests/common/GameFixture.h"

using namespace engine;
using Type = DeviceInfo::DeviceType;

namespace {

class DeviceClassTest : public test::GameTest {
protected:
    void Screen(int w, int h) { E().GetDevice().SetScreen(ScreenProfile{"test", w, h, 400, {}}); }
};

TEST_F(DeviceClassTest, TheCanvasShapeGivesTheClassWithBothBoundsOrdinary) {
    // The start scene's canvas blends width and height, so its rectangle is the screen divided
    // by a factor that is no round number.
    UiRoot::Create("Canvas", {1080, 1920}, 0.5f);
    // The class follows height divided by width: 1500/1000 = 1.5 and 2150/1000 = 2.15 still count
    // as IPHONE, while one pixel less than the first gives IPAD and one more than the second gives
    // IPHONEX.
    struct Case {
        int w, h;
        Type type;
        const char* log;
    } cases[] = {
        {1080, 1920, Type::IPHONE, "当前设备：Iphone8"},  {1125, 2436, Type::IPHONEX, "当前设备：Iphonex"},
        {1536, 2048, Type::IPAD, "当前设备：Ipad"},       {1000, 1500, Type::IPHONE, "当前设备：Iphone8"},
        {1000, 2150, Type::IPHONE, "当前设备：Iphone8"},  {1000, 1499, Type::IPAD, "当前设备：Ipad"},
        {1000, 2151, Type::IPHONEX, "当前设备：Iphonex"},
    };
    for (const Case& c : cases) {
        Screen(c.w, c.h);
        // Several rows expect the same text, so a line left from an earlier row would satisfy the
        // check below.
        log_.Clear();
        GlobalData::Instance()->AppleDevice();
        EXPECT_EQ(GlobalData::Instance()->iOS(), c.type) << c.w << "x" << c.h;
        EXPECT_TRUE(log_.Has(c.log)) << c.w << "x" << c.h << "\n" << log_.Dump();
    }
}

TEST_F(DeviceClassTest, WithoutACanvasTheScreenDecidesWithAWarning) {
    // 2436/1125 is about 2.165, just above the 2.15 bound, so the screen alone must give IPHONEX.
    Screen(1125, 2436);
    EXPECT_EQ(DeviceInfo::AppleDevice(), Type::IPHONEX);
    EXPECT_TRUE(log_.Contains("no \"Canvas\"")) << log_.Dump();
}

TEST(DeviceInfoTable, ModelRowsMatchInTableOrder) {
    EXPECT_EQ(DeviceInfo::ios_device_info().size(), 23u);
    EXPECT_EQ(DeviceInfo::MatchModel("iPhone10,3"), Type::IPHONEX);  // entry 9, after entry 8 missed
    EXPECT_EQ(DeviceInfo::MatchModel("iPhone10,4"), Type::IPHONE);
    EXPECT_EQ(DeviceInfo::MatchModel("iPhone12,8"), Type::IPHONE);
    EXPECT_EQ(DeviceInfo::MatchModel("iPhone14,2"), std::nullopt);
    EXPECT_EQ(DeviceInfo::MatchModel("iPad8,12"), Type::IPAD);
    // A containment test: iPhone6's 1 also takes a model number 12.
    EXPECT_EQ(DeviceInfo::MatchModel("iPhone6,12"), Type::IPHONE);
    EXPECT_EQ(DeviceInfo::MatchModel(""), std::nullopt);
}

class SafeAreaTest : public test::GameTest {
protected:
    // A 200 x 100 element at the top of a 1080 x 1920 canvas, with the editor's 20 pixel inset.
    Transform& Element(安全区方向 direction, 安全区适配** adapter = nullptr) {
        // Rewritten on each call, which also puts the top inset back to 20 after the test has
        // raised it to 60.
        GlobalData* g = GlobalData::Instance();
        g->屏幕宽 = 1080;
        g->屏幕高 = 1920;
        g->屏幕安全区 = 屏幕安全区数据{0, 1080, 20, 1920};
        // Created once and shared by the elements of one test.
        if (!root_) root_ = &UiRoot::Create("Canvas");
        GameObject* o = GameObject::Create("bar", &root_->transform());
        RectTransform& rt = RectTransform::Of(*o);
        rt.SetAnchors({0.5f, 1}, {0.5f, 1});
        rt.SetSizeDelta({200, 100});
        rt.SetAnchoredPosition({0, -50});
        // Inactive before the adapter is added, so the test can read the untouched position and
        // then start the element by activating it.
        o->SetActive(false);
        auto* a = o->AddComponent<安全区适配>();
        a->方向 = direction;
        if (adapter) *adapter = a;
        return rt.transform();
    }
    UiRoot* root_ = nullptr;
};

TEST_F(SafeAreaTest, OnlyTheTopMovesWithTheStartUpSafeAreaAndOnlyOnce) {
    for (安全区方向 d : {安全区方向::上, 安全区方向::下, 安全区方向::左, 安全区方向::右}) {
        Transform& t = Element(d);
        Vector3 before = t.Position();
        t.gameObject().SetActive(true);
        E().Step();
        Vector3 moved = t.Position() - before;
        // The inset of 20 pixels lowers the top element by 20 units; the other three directions
        // stay put.
        EXPECT_EQ(moved, (d == 安全区方向::上 ? Vector3{0, -20, 0} : Vector3::zero())) << static_cast<int>(d);
        // An adapter that applied the inset again, or followed the new value, would show up as a
        // further shift after the next step.
        GlobalData::Instance()->屏幕安全区.top = 60;
        E().Step();
        EXPECT_EQ(t.Position() - before, moved) << "moved again after the safe area changed";
    }
}

}  // namespace
