/*
 * Runs asset loads through the engine's frame loop and checks what callers see on success and on
 * failure. Each test starts a load or a coroutine, steps the engine by frames or seconds so that
 * the load can advance, and then reads results written into its own locals. Those locals are
 * passed by reference, so they have to outlive the frames stepped. SetLoadFrames sets how long a
 * load takes and so decides how far each test has to step.
 */
#include <gtest/gtest.h>

#include "framework/assets/AA.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class AATest : public test::GameTest {};

TEST_F(AATest, AwaitingHandlesGivesTheResultOrRaisesTheFailure) {
    E().GetAssets().SetLoadFrames(2);
    std::string outcome;
    // The lambda captures nothing and takes the string as a parameter. A coroutine keeps its
    // parameters in its frame, while captures would die with the temporary closure at the end of
    // this statement, before the first await resumes.
    [](std::string& out) -> Task<> {
        auto tmpl = co_await AsyncOperationHandleExtensions::GetAwaiter(AA::LoadAssetAsync<ObjectTemplate>("View_Login"));
        out = tmpl->name;
        try {
            co_await AsyncOperationHandleExtensions::GetAwaiter(AA::LoadAssetAsync<ObjectTemplate>("View_Missing"));
            out += " then loaded?";
        } catch (const AssetLoadError& e) {
            out += std::string(" then ") + e.what();
        }
    }(outcome).Forget();
    // The two loads run one after the other at 2 frames each, so 5 frames cover both.
    E().RunFrames(5);
    EXPECT_EQ(outcome, "View_Login then no object template at address 'View_Missing'");

    // A handle already done continues at once; ToTask of a failed handle faults.
    auto done = AA::LoadAssetAsync<ObjectTemplate>("View_Login");
    E().RunFrames(3);
    ASSERT_TRUE(done->Succeeded());
    bool ranSync = false;
    [](AssetHandle<ObjectTemplate> h, bool& ran) -> Task<> {
        co_await AsyncOperationHandleExtensions::GetAwaiter(h);
        ran = true;
    }(done, ranSync).Forget();
    EXPECT_TRUE(ranSync);
    auto failed = AsyncOperationHandleExtensions::ToTask(AA::LoadAssetAsync<TextAsset>("nothing"));
    E().RunFrames(3);
    EXPECT_TRUE(failed.IsFaulted());
    failed.ContinueWith([](const Task<std::shared_ptr<const TextAsset>>& t) { (void)t.ErrorText(); });
    EXPECT_EQ(failed.ErrorText(), "no text asset at address 'nothing'");
    try { failed.Result(); } catch (...) {}
}

TEST_F(AATest, LoadAssetPollsProgressInGameTimeAndStopsAtTimeScaleZero) {
    E().GetAssets().SetLoadFrames(30);  // half a second
    std::vector<float> progress;
    bool ok = false, failed = false;
    ResourcesTool::LoadAsset<ObjectTemplate>(
        "View_Loading", [&](float p) { progress.push_back(p); },
        [&](std::shared_ptr<const ObjectTemplate> t) { ok = t && t->name == "View_Loading"; }, [&] { failed = true; })
        .Forget();
    // The load ends at 500 ms, but the waits are 200 ms long, so it is noticed at 600 ms. That is
    // why no poll sees a progress of 1.
    E().RunFor(1.0);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(failed);
    EXPECT_EQ(progress.size(), 3u) << "polls at 0, 200 and 400 ms of a 500 ms load";
    EXPECT_LT(progress.back(), 1.f) << "no final report of 1";

    // At time scale 0 the 200 ms waits hold: no further report, no completion.
    progress.clear();
    ok = false;
    ResourcesTool::LoadAsset<ObjectTemplate>(
        "View_Login", [&](float p) { progress.push_back(p); }, [&](auto) { ok = true; }, [] {})
        .Forget();
    Time::SetTimeScale(0);
    E().RunFor(2.0);
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_FALSE(ok);
    Time::SetTimeScale(1);
    // These 0.3 s are shorter than the half-second load, so success here means the load itself
    // went on by frames at scale 0 and only the polling wait was held.
    E().RunFor(0.3);
    EXPECT_TRUE(ok);

    bool failCalled = false;
    ResourcesTool::LoadAsset<ObjectTemplate>("View_Nope", [](float) {}, [](auto) {}, [&] { failCalled = true; })
        .Forget();
    E().RunFor(1.0);
    EXPECT_TRUE(failCalled);
}

TEST_F(AATest, WebglInstantiateMakesACopyOnlyWithACallback) {
    GameObject* made = nullptr;
    AA::InstantiateAsync_Webgl("View_Login", nullptr, [&](GameObject* g) { made = g; }).Forget();
    AA::InstantiateAsync_Webgl("View_Loading", nullptr, nullptr).Forget();
    E().RunFrames(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "View_Login");
    // The copy above carries the plain template name, so a copy of View_Loading would be found by
    // this search if one had been made.
    EXPECT_EQ(GameObject::FindByName("View_Loading"), nullptr);
}

}  // namespace
