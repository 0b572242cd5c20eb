// Views read their open data with the type they open with: data of another type, or none where
// a view needs some, is one error line naming the view and both types; the right type is quiet.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/ViewClickGuide.h"
#include "ui/view/View_GlobalMask.h"

using namespace engine;

namespace {

// Opened under a key that is not its class name; takes an int, or nothing.
class CountView : public wrn::Assets::Scripts::View::View {
public:
    // A value that no open in these tests produces, so it shows that OnOpen has not run.
    int seen = -1;

protected:
    // OpenData gives null both for absent data and for data of another type, and both end as 0.
    // Allowed only keeps the absent case free of an error line.
    void OnOpen() override {
        const int* n = OpenData<int>(OpenDataAbsent::Allowed);
        seen = n ? *n : 0;
    }
};

class OpenDataTest : public test::ViewTest {
protected:
    // The base fixture comes first because E() is used right after it. The template names
    // CountView by its type string, which the registry entry resolves.
    void SetUp() override {
        ViewTest::SetUp();
        E().GetComponentRegistry().Add<CountView>();
        E().GetAssets().AddTemplate(
            "View_Count", Json{{"name", "View_Count"},
                               {"components", Json::array({{{"type", "RectTransform"}}, {{"type", "CountView"}}})}});
    }
    // Opens the key with the data and closes it again; the error lines written meanwhile.
    template <class T>
    T* OpenWith(const std::string& key, ViewGroup group, std::any data) {
        // Clearing first limits the later counts to this one open. The view stays open on return,
        // so the caller can inspect it before calling CloseIt.
        log_.Clear();
        Views().OpenView<T>(key, nullptr, group, std::move(data));
        EXPECT_TRUE(RunUntilOpen(key)) << log_.Dump();
        return Opened<T>(key);
    }
    // Each case must end here, so that the next one under the same key is a fresh open that reads
    // its own data.
    void CloseIt(const std::string& key) {
        Views().CloseView(key);
        E().RunFrames(2);
    }
};

TEST_F(OpenDataTest, AWrongTypeIsOneErrorLineNamingTheViewAndBothTypes) {
    struct Case {
        const char* what;
        std::string key;
        std::any data;
        std::string line;  // the error line, or empty for none
    };
    // Made before the table, because the guide's valid case holds the address of its
    // RectTransform.
    GameObject* target = GameObject::Create("target", &Views().GroupRoot(ViewGroup::Overlay)->GetTransform());
    const Case cases[] = {
        {"guide, right type", "ViewClickGuide", ViewClickGuideData{nullptr, &RectTransform::Of(*target), {0, -1}}, ""},
        {"guide, wrong type", "ViewClickGuide", 7, "ViewClickGuide: open data is int, expected ViewClickGuideData"},
        {"guide, none", "ViewClickGuide", {}, "ViewClickGuide: opened without open data, expected ViewClickGuideData"},
        {"mask, one of its kinds", "View_GlobalMask", View_GlobalMaskToast{"hi", 1}, ""},
        {"mask, none is allowed", "View_GlobalMask", {}, ""},
        {"mask, none of its kinds", "View_GlobalMask", 2.5,
         "View_GlobalMask: open data is double, expected none, View_GlobalMaskLoading, View_GlobalMaskDataProgress or "
         "View_GlobalMaskToast"},
        {"key beside the class", "View_Count", 3.0f, "CountView (View_Count): open data is float, expected int"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The type argument has to be the class that the key's template carries, and it is fixed
        // at compile time, hence one branch per class.
        if (c.key == "ViewClickGuide")
            OpenWith<ViewClickGuide>(c.key, ViewGroup::Default, c.data);
        else if (c.key == "View_GlobalMask")
            OpenWith<View_GlobalMask>(c.key, ViewGroup::Top, c.data);
        else
            OpenWith<CountView>(c.key, ViewGroup::Default, c.data);
        if (c.line.empty()) {
            EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
        } else {
            // The count rules out a second error, and the text check rules out a different one.
            EXPECT_EQ(log_.Count(LogLevel::Error), 1) << log_.Dump();
            EXPECT_TRUE(log_.Has(c.line)) << log_.Dump();
        }
        CloseIt(c.key);
    }
}

TEST_F(OpenDataTest, TheRightTypeIsReadAndAbsentDataIsWhatTheViewAllows) {
    CountView* v = OpenWith<CountView>("View_Count", ViewGroup::Default, 5);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->seen, 5);
    CloseIt("View_Count");
    // An empty std::any, not an int of 0, so the 0 seen below comes from the fallback in OnOpen
    // and replaces the 5 of the open before.
    v = OpenWith<CountView>("View_Count", ViewGroup::Default, {});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->seen, 0) << "opening without data is allowed here";
    // Covers the last open only, as OpenWith cleared the log before it.
    EXPECT_EQ(log_.Count(LogLevel::Error), 0) << log_.Dump();
    CloseIt("View_Count");
    v = OpenWith<CountView>("View_Count", ViewGroup::Default, std::string("5"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->seen, 0) << "a wrong type reads as none, after its error line";
    // Checks just the start of the type name, since the full name of std::string differs between
    // standard libraries.
    EXPECT_TRUE(log_.Contains("CountView (View_Count): open data is std::")) << log_.Dump();
}

}  // namespace
