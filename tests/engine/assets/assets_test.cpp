/*
 * Checks how Assets turns JSON templates, scenes, texts and metadata into live objects and load
 * handles, using small files written to a temporary directory. The fixture writes the files first
 * and then builds Assets over that directory, so tests that add files later must rebuild it before
 * loading them. Instantiated trees land in the engine's world, where the tests look objects up,
 * count them and step frames. Bad input is judged twice, by what was built or refused and by the
 * text left in the shared log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Layers.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// A component that reads a number and a reference from template data.
class Linker : public WithFields<Linker, Behaviour> {
public:
    // The strings are the keys a template's component entry uses. Fields left out of the JSON keep
    // their initial values, as Badge does with speed.
    static void Declare(FieldsOf<Linker>& f) {
        f.Field("speed", &Linker::speed);
        f.Field("target", &Linker::target);
    }
    // Records whether the reference already worked at this moment. Looking at target after
    // Instantiate returns could not show that it was set before Awake ran.
    void Awake() override { awakeSawTarget = target.IsAlive(); }
    // No template here asks for -1, so finding it after a load means the field was never written.
    float speed = -1;
    Ref<GameObject> target;
    bool awakeSawTarget = false;
};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// is on disk before Assets reads it. Parent folders are made on demand, which lets callers name
// new ones such as "t/" freely.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class AssetsTest : public test::EngineTest {
protected:
    // Order matters: the base sets up the engine that E() returns, Linker is registered before a
    // template names it, and the files exist before Assets is built over them.
    void SetUp() override {
        EngineTest::SetUp();
        E().GetComponentRegistry().Add<Linker>();
        root_ = test::NewTempDir("fishing-assets");
        // The target path starts at the template's root and points at a child listed after the
        // component, so it can resolve only once the children exist. The last child names an
        // unregistered type to show that one bad component does not stop the rest of the tree.
        Write(root_ / "views/View_Sample.prefab.json", R"({
            "name": "View_Sample",
            "components": [{"type": "Linker", "speed": 2.5, "target": "@Pad/button_Left"}],
            "children": [
                {"name": "Pad", "children": [{"name": "button_Left"}, {"name": "button_Right", "active": false}]},
                {"template": "Badge", "name": "badge"},
                {"name": "odd", "components": [{"type": "NoSuchComponent"}]}
            ]})");
        // A bare "@" has no path after it and means the root of the template itself.
        Write(root_ / "views/Badge.prefab.json",
              R"({"name": "Badge", "components": [{"type": "Linker", "target": "@"}], "children": [{"name": "icon"}]})");
        Write(root_ / "views/Loop.prefab.json", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
        Write(root_ / "data/Table_Map.json", R"([{"id": 1}])");
        // One good entry beside three bad ones: a wrong type, a width no int can hold and a
        // negative width. The good one must still load.
        Write(root_ / "ui.sprites.json", R"({"btn_ok": [120, 48], "bad": "x", "huge": [1e300, 4], "neg": [-1, 2]})");
        Write(root_ / "sound.clips.json", R"({"FX_Upgrade": 1.25, "FX_Long": 1e300, "FX_Back": -2})");
        Write(root_ / "scenes/Lobby.scene.json", R"({"objects": [{"name": "LobbyRoot"}, {"template": "Badge"}]})");
        assets_ = std::make_unique<Assets>(root_);
    }
    // Undoes SetUp in reverse: Assets goes before the directory it was built over, and the engine
    // goes last.
    void TearDown() override {
        assets_.reset();
        std::filesystem::remove_all(root_);
        EngineTest::TearDown();
    }
    std::filesystem::path root_;
    // Held by pointer so that it can be built after the files are written, replaced by a new
    // index, and destroyed before the directory is removed.
    std::unique_ptr<Assets> assets_;
};

TEST_F(AssetsTest, TemplateBuildsTreeResolvesReferencesBeforeAwakeAndNestsTemplates) {
    GameObject* view = assets_->Instantiate("View_Sample");
    ASSERT_NE(view, nullptr) << log_.Dump();
    auto* linker = view->GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    EXPECT_FLOAT_EQ(linker->speed, 2.5f);
    EXPECT_EQ(linker->target.Get(), view->Find("Pad/button_Left"));
    EXPECT_TRUE(linker->awakeSawTarget) << "fields are applied before Awake";
    EXPECT_FALSE(view->Find("Pad/button_Right")->ActiveSelf());
    // The template calls itself "Badge" but the including node says "badge", and the lookup by the
    // node's name must succeed.
    GameObject* badge = view->Find("badge");
    ASSERT_NE(badge, nullptr) << "a nested template takes the node's name";
    EXPECT_EQ(badge->GetComponent<Linker>()->target.Get(), badge) << "nested references resolve in the nested tree";
    EXPECT_NE(badge->Find("icon"), nullptr);
    EXPECT_TRUE(log_.Contains("unknown component type 'NoSuchComponent'")) << log_.Dump();
}

TEST_F(AssetsTest, AsyncLoadsReportProgressCompleteAfterFramesAndFailClearly) {
    assets_->SetLoadFrames(3);
    auto text = assets_->LoadAsync<TextAsset>("Table_Map");
    auto missing = assets_->LoadAsync<ObjectTemplate>("View_Nowhere");
    // Set before the request below, and the message later comes back with the address appended:
    // "network down: Badge".
    assets_->FailAddress("Badge", "network down");
    auto forced = assets_->InstantiateAsync("Badge");
    EXPECT_EQ(text->Status(), AssetStatus::Loading);
    // Starts below zero so that a first progress of 0 still counts as an increase.
    float last = -1;
    for (int i = 0; i < 3; ++i) {
        // Checked before each step: the handle is unfinished after 0, 1 and 2 frames and done
        // after the third, matching SetLoadFrames(3).
        EXPECT_FALSE(text->IsDone()) << "frame " << i;
        EXPECT_GT(text->Progress(), last);
        last = text->Progress();
        E().Step();
    }
    ASSERT_TRUE(text->Succeeded());
    EXPECT_EQ(text->Result()->text, R"([{"id": 1}])");
    EXPECT_FLOAT_EQ(text->Progress(), 1.f);
    EXPECT_EQ(missing->Status(), AssetStatus::Failed);
    EXPECT_EQ(missing->Error(), "no object template at address 'View_Nowhere'");
    EXPECT_FALSE(forced->Succeeded());
    EXPECT_EQ(forced->Error(), "network down: Badge");
    EXPECT_TRUE(log_.Contains("asset load failed: no object template at address 'View_Nowhere'"));
    EXPECT_FALSE(missing->GetTask().Result()) << "the task completes with false";

    // Lifts the forced failure, so the same address that just failed now loads in the usual three
    // frames.
    assets_->ClearFailures();
    auto inst = assets_->InstantiateAsync("Badge");
    E().RunFrames(3);
    ASSERT_TRUE(inst->Succeeded());
    EXPECT_EQ(inst->Result()->Name(), "Badge");
}

TEST_F(AssetsTest, ATemplateAlreadyInMemoryIsDoneWhenItsHandleIsReturned) {
    assets_->SetLoadFrames(3);
    auto first = assets_->LoadAsync<ObjectTemplate>("Badge");
    EXPECT_FALSE(first->IsDone()) << "the first load reads the file over frames";
    E().RunFrames(3);
    ASSERT_TRUE(first->Succeeded());

    auto again = assets_->LoadAsync<ObjectTemplate>("Badge");
    ASSERT_TRUE(again->Succeeded()) << "already in memory";
    EXPECT_EQ(again->Result(), first->Result());
    EXPECT_FLOAT_EQ(again->Progress(), 1.f);
    EXPECT_TRUE(again->GetTask().IsDone());

    // Not in memory any more, or made to fail: loads take their frames again.
    assets_->Release("Badge");
    EXPECT_FALSE(assets_->LoadAsync<ObjectTemplate>("Badge")->IsDone());
    // Puts Badge back in memory at once, so the unfinished handle below can only come from the
    // forced failure, which wins over the copy in memory.
    assets_->GetTemplate("Badge");
    assets_->FailAddress("Badge", "offline");
    auto failing = assets_->LoadAsync<ObjectTemplate>("Badge");
    EXPECT_FALSE(failing->IsDone());
    EXPECT_FALSE(assets_->LoadAsync<TextAsset>("Table_Map")->IsDone()) << "texts are not kept in memory";
    E().RunFrames(3);
    EXPECT_EQ(failing->Error(), "offline: Badge");
}

TEST_F(AssetsTest, TextByPathMetadataAndScenes) {
    // The same file is reached with and without its extension.
    EXPECT_TRUE(assets_->ReadText("data/Table_Map.json").has_value());
    EXPECT_TRUE(assets_->ReadText("data/Table_Map").has_value());
    EXPECT_FALSE(assets_->ReadText("../etc/passwd").has_value()) << "only indexed files are reachable";
    ASSERT_TRUE(assets_->GetSprite("btn_ok"));
    EXPECT_EQ(assets_->GetSprite("btn_ok")->width, 120);
    EXPECT_FALSE(assets_->GetSprite("bad"));
    EXPECT_TRUE(log_.Contains("sprite 'bad'"));
    EXPECT_FLOAT_EQ(assets_->GetAudioClip("FX_Upgrade")->length, 1.25f);
    // Sizes and lengths out of range are refused, not converted with undefined results.
    EXPECT_FALSE(assets_->GetSprite("huge"));
    EXPECT_FALSE(assets_->GetSprite("neg"));
    EXPECT_FALSE(assets_->GetAudioClip("FX_Long"));
    EXPECT_FALSE(assets_->GetAudioClip("FX_Back"));
    EXPECT_TRUE(log_.Contains("clip 'FX_Long' in sound.clips.json needs a length in seconds")) << log_.Dump();

    ASSERT_TRUE(W().LoadScene("Lobby"));
    EXPECT_NE(GameObject::FindByName("LobbyRoot"), nullptr);
    // The scene entry for Badge gives no name of its own, so the object keeps the template's name.
    EXPECT_NE(GameObject::FindByName("Badge"), nullptr);
}

TEST_F(AssetsTest, SelfIncludingTemplateFailsInsteadOfRecursingForever) {
    EXPECT_EQ(assets_->Instantiate("Loop"), nullptr);
    EXPECT_TRUE(log_.Has("template 'Loop' includes itself: Loop > Loop")) << log_.Dump();
    // Runs a frame before the lookup, so that destruction put off until the frame is processed has
    // taken effect.
    E().Step();
    EXPECT_EQ(GameObject::FindByName("Loop"), nullptr) << "the half-built tree is destroyed";
}

// Templates written after the fixture's index: a fresh index sees them.
class AssetLimitsTest : public AssetsTest {
protected:
    // The old index is dropped first. Assigning the new one directly would construct it while the
    // old one was still alive.
    void Reindex() {
        assets_.reset();
        assets_ = std::make_unique<Assets>(root_);
    }
    // Counts objects and not components, so a Fan3 tree gives 1111 here although it weighs 2111
    // against the build limit.
    int ObjectCount() {
        int n = 0;
        W().ForEachObject([&n](GameObject&) { ++n; }, true);
        return n;
    }
};

// Deep trees name their cause: a template that includes itself, however far down, or plain nesting.
TEST_F(AssetLimitsTest, TooDeepTreesNameTheirCause) {
    Write(root_ / "t/Ping.prefab.json", R"({"name": "Ping", "children": [{"template": "Pong"}]})");
    Write(root_ / "t/Pong.prefab.json", R"({"name": "Pong", "children": [{"name": "x", "children": [{"template": "Ping"}]}]})");
    // Holder is not part of the cycle, so its error must start at Ping, the template that repeats,
    // and not at Holder.
    Write(root_ / "t/Holder.prefab.json", R"({"name": "Holder", "children": [{"template": "Ping"}]})");
    std::string tower = R"({"name": "leaf"})";
    // Each pass wraps the previous text in one more object, giving 20 levels around the leaf, well
    // past the limit of 16.
    for (int i = 0; i < 20; ++i) tower = R"({"name": "level", "children": [)" + tower + "]}";
    Write(root_ / "t/Tower.prefab.json", tower);
    // Twenty different templates, each holding the next: deep, yet none includes itself.
    for (int i = 0; i < 20; ++i)
        Write(root_ / Str("t/Chain", i, ".prefab.json"),
              i == 19 ? std::string(R"({"name": "end"})") : Str(R"({"name": "c", "children": [{"template": "Chain)", i + 1, R"("}]})"));
    Reindex();
    struct Case {
        const char* address;
        const char* error;
    };
    // Chain0 leads through to Chain19. Its expected text leaves out which template is named when
    // the limit is hit.
    const Case cases[] = {
        {"Ping", "template 'Ping' includes itself: Ping > Pong > Ping"},
        {"Holder", "template 'Ping' includes itself: Ping > Pong > Ping"},
        {"Tower", "template 'Tower': objects nest deeper than 16 levels"},
        {"Chain0", "objects nest deeper than 16 levels"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(assets_->Instantiate(c.address), nullptr) << c.address;
        EXPECT_TRUE(log_.Contains(c.error)) << c.address << "\n" << log_.Dump();
        // rfind with position 0 can match only at the start, so it acts as a prefix test. These
        // two inputs are deep without a cycle and must not be blamed on one.
        if (std::string(c.address).rfind("Chain", 0) == 0 || std::string(c.address) == "Tower") {
            EXPECT_FALSE(log_.Contains("includes itself")) << c.address;
        }
    }
    E().Step();
    EXPECT_EQ(ObjectCount(), 0) << "every half-built tree is destroyed";
}

// A few hundred bytes that include each other ten times a level would build a million objects.
TEST_F(AssetLimitsTest, ATreeOfTooManyObjectsIsRefusedWhole) {
    // Fan0 to Fan5 each hold ten of the next, and Fan6 is a leaf with one component. Fan3 is
    // therefore 1 + 10 + 100 + 1000 = 1111 objects plus 1000 components, while Fan0 would be
    // 1111111 objects.
    for (int i = 0; i < 6; ++i) {
        std::string kids;
        for (int k = 0; k < 10; ++k) kids += Str(k ? ", " : "", R"({"template": "Fan)", i + 1, R"("})");
        Write(root_ / Str("t/Fan", i, ".prefab.json"), Str(R"({"name": "f", "children": [)", kids, "]}"));
    }
    Write(root_ / "t/Fan6.prefab.json", R"({"name": "leaf", "components": [{"type": "Linker"}]})");
    std::string crowd;  // five trees of 2111 each: fine alone, too many together
    // Five times 2111 is 10555, just over 10000; four trees would be 8444 and still fit.
    for (int k = 0; k < 5; ++k) crowd += Str(k ? ", " : "", R"({"template": "Fan3"})");
    Write(root_ / "scenes/Crowd.scene.json", Str(R"({"objects": [)", crowd, "]}"));
    Write(root_ / "scenes/Few.scene.json", R"({"objects": [{"template": "Fan3"}, {"template": "Fan4"}]})");
    Reindex();

    GameObject* some = assets_->Instantiate("Fan3");  // 1111 objects and 1000 components
    ASSERT_NE(some, nullptr) << log_.Dump();
    EXPECT_EQ(ObjectCount(), 1111);
    Destroy(some);
    E().Step();

    log_.Clear();
    EXPECT_EQ(assets_->Instantiate("Fan0"), nullptr);
    EXPECT_TRUE(log_.Has("'Fan0' would build more than 10000 objects and components; nothing built")) << log_.Dump();
    E().Step();
    EXPECT_EQ(ObjectCount(), 0);

    // A scene has one limit for all its objects.
    EXPECT_FALSE(W().LoadScene("Crowd"));
    EXPECT_TRUE(log_.Contains("scene 'Crowd' would build more than 10000 objects and components")) << log_.Dump();
    E().Step();
    EXPECT_EQ(ObjectCount(), 0);
    // Fan4 adds 111 objects and 100 components, so the scene weighs 2111 + 211 = 2322. The world
    // was empty just before, which makes the count below exactly this scene's.
    EXPECT_TRUE(W().LoadScene("Few")) << log_.Dump();
    EXPECT_EQ(ObjectCount(), 1111 + 111);
}

// nlohmann parses deep text with a stack of its own, but copies, dumps and our walks recurse:
// the file is refused as it is parsed, naming it.
TEST_F(AssetLimitsTest, JsonNestedDeeperThanTheBoundIsRefusedNamingTheFile) {
    // Wraps the number 1 in that many arrays: nested(3) gives [[[1]]].
    auto nested = [](int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); };
    Write(root_ / "t/Deep.prefab.json", R"({"name": "Deep", "components": [{"type": "Linker", "speed": )" + nested(100000) + "}]}");
    // The template object, the components list and the component entry add three levels, so 58
    // arrays reach 61, inside the bound of 64.
    Write(root_ / "t/Shallow.prefab.json", R"({"name": "Shallow", "components": [{"type": "Linker", "speed": )" + nested(58) + "}]}");
    Write(root_ / "t/Holds.prefab.json", R"({"name": "Holds", "children": [{"template": "Deep"}]})");
    Write(root_ / "scenes/Abyss.scene.json", R"({"objects": [{"name": "a", "children": )" + nested(100000) + "}]}");
    Write(root_ / "deep.sprites.json", R"({"a": )" + nested(100) + "}");
    Reindex();
    // Metadata is read while the index is built, so the message is there before anything is asked
    // for.
    EXPECT_TRUE(log_.Has("asset metadata skipped: deep.sprites.json nests deeper than 64 levels of JSON")) << log_.Dump();

    EXPECT_EQ(assets_->Instantiate("Deep"), nullptr);
    EXPECT_TRUE(log_.Has("template load failed: template 'Deep' (t/Deep.prefab.json) nests deeper than 64 levels of JSON"))
        << log_.Dump();
    log_.Clear();
    // The failure comes from a nested template, so the message must name both the template being
    // built and the file that is too deep.
    EXPECT_EQ(assets_->Instantiate("Holds"), nullptr);
    EXPECT_TRUE(log_.Contains("template 'Holds': template 'Deep' (t/Deep.prefab.json) nests deeper than 64 levels"))
        << log_.Dump();
    EXPECT_FALSE(W().LoadScene("Abyss"));
    EXPECT_TRUE(log_.Contains("scene 'Abyss' (scenes/Abyss.scene.json) nests deeper than 64 levels of JSON")) << log_.Dump();

    log_.Clear();
    EXPECT_NE(assets_->Instantiate("Shallow"), nullptr) << "a value within the bound is read as usual\n" << log_.Dump();
    // Being shallow enough does not make the value valid: an array is still no number, so the
    // field is refused while the object is built.
    EXPECT_TRUE(log_.Contains("field 'speed' is not a number")) << log_.Dump();
}

TEST_F(AssetsTest, UnknownOrMistypedObjectFieldsWarnOnceAndKeepTheirDefaults) {
    // Added from parsed JSON under an address, with no file and no new index needed. Nearly every
    // field of the root has a wrong type or range, 40 being above the highest layer, 31.
    assets_->AddTemplate("Odd", Json::parse(R"({
        "name": "Odd", "colour": "red", "active": "yes", "layer": 40, "position": [1], "tag": 7,
        "components": [{"speed": 1}, 3, {"type": "Linker", "speed": "fast"}],
        "children": [{"name": 5, "components": {"type": "Linker"}, "children": "none"},
                     {"name": "Layered", "layer": "UI", "position": [1, 2, 3], "scale": [2, 3], "active": false}]})"));
    log_.Clear();
    GameObject* odd = assets_->Instantiate("Odd");
    ASSERT_NE(odd, nullptr) << log_.Dump();
    EXPECT_TRUE(odd->ActiveSelf());
    EXPECT_EQ(odd->Layer(), 0);
    EXPECT_EQ(odd->GetTransform().LocalPosition(), Vector3::zero());
    EXPECT_EQ(odd->Tag(), "Untagged");
    ASSERT_NE(odd->GetComponent<Linker>(), nullptr);
    EXPECT_FLOAT_EQ(odd->GetComponent<Linker>()->speed, -1) << "a mistyped component field keeps its default";
    // The child's name is the number 5, which is refused, so it keeps the default name
    // "GameObject". The log lines below refer to it by that name.
    GameObject* unnamed = odd->Find("GameObject");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->GetComponent<Linker>(), nullptr);
    GameObject* layered = odd->Find("Layered");
    ASSERT_NE(layered, nullptr);
    EXPECT_EQ(layered->Layer(), Layers::UI);
    EXPECT_EQ(layered->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(layered->GetTransform().LocalScale(), Vector3(2, 3, 1)) << "[x, y] keeps z";
    EXPECT_FALSE(layered->ActiveSelf());

    const std::string odd_ = "template 'Odd': object 'Odd': ", child = "template 'Odd': object 'GameObject': ";
    // The braced list must deduce a single element type, so the one plain literal is converted to
    // std::string explicitly to match the concatenated ones.
    for (const std::string& line : {
             odd_ + "unknown field 'colour'; ignored",
             odd_ + "field 'active' is not true or false; kept as it was",
             odd_ + "field 'layer' is not a layer name or a number 0..31; kept as it was",
             odd_ + "field 'position' is not a vector [x, y] or [x, y, z]; kept as it was",
             odd_ + "field 'tag' is not a name; kept as it was",
             odd_ + "a component without a \"type\" name; left out",
             std::string("Linker on 'Odd': field 'speed' is not a number; kept as it was"),
             child + "field 'name' is not a name; kept as it was",
             child + "field 'components' is not a list of components; none added",
             child + "field 'children' is not a list of objects; none added",
         })
        EXPECT_TRUE(log_.Has(line)) << line << "\n" << log_.Dump();
    // Ten different lines are listed above, but the one about a missing type is logged for both
    // {"speed": 1} and 3, which makes eleven. The exact count also catches repeated or extra
    // warnings.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 11) << "one each, and two entries without a type:\n" << log_.Dump();
}

}  // namespace
