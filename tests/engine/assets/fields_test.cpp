// Template fields: the readers, what a table does with them, copies and the dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/WithFields.h"
#include "engine/core/GameObject.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRef.h"
#include "engine/ui/UiRoot.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

// Checks how template JSON turns into component state, and how that state comes back out as dump
// text, as a copied object or as a component made by name. Single readers are driven through
// ReadField by a list of cases; the small component classes further down declare tables in
// Declare, and ApplyFields runs JSON through those against a TemplateContext that finds "@path"
// references. DumpTree, Describe and ValueText then read the same tables in the other direction.
// Warnings are part of the expected result, so the tests look at the fixture's log_ and often
// clear it before a step.
class FieldsTest : public test::EngineTest {};

// --- readers ---------------------------------------------------------------------------------

struct ShapeCase {
    const char* shape;
    // Erasing the reader's type here lets readers of floats, colours and masks share one vector;
    // an empty optional means there is no value to apply.
    std::function<std::optional<std::string>(const Json& fields, const FieldOwner& who)> read;
    // The middle part of the warning text, compared word for word after "is not ".
    const char* expected;
    std::vector<std::pair<Json, std::string>> valid;  // a value and how it reads back
    // Each of these must give no value and exactly one warning.
    std::vector<Json> mistyped;
};

// Reads field "f" and writes the value back as a dump would.
template <class T>
auto With(const Reader<T>& reader) {
    // The returned function keeps a reference to the reader, not a copy, so the reader has to
    // outlive it; a temporary passed to With would dangle.
    return [&reader](const Json& fields, const FieldOwner& who) -> std::optional<std::string> {
        auto v = ReadField(fields, "f", reader, who);
        // The reader's own show turns the value into text, so a case checks both directions at
        // once: [0, 1, 0] is read as a colour and comes back as "#00FF00FF", with full alpha
        // filled in.
        return v ? std::optional<std::string>(reader.show(*v)) : std::nullopt;
    };
}

TEST_F(FieldsTest, ReadersTakeTheirShapesLeaveAbsentFieldsAloneAndWarnOnceForOthers) {
    // Several values sit just past an edge. 1e39 is a JSON number but too big for a float,
    // 3000000000 is whole but does not fit an int, and 100.0 passes as whole because it has no
    // fraction. A vector object may leave out parts, which read as 0, while a pair object needs
    // both. Mask names become bits: "UI" is layer 5, so 1 << 5 = 32, and adding "Default", bit 0,
    // gives 33; a plain number such as 6 is taken as the mask itself.
    const std::vector<ShapeCase> cases = {
        {"number", With(read::Float), "a number", {{2.5, "2.50"}, {-3, "-3.00"}}, {"fast", true, 1e39, Json::array({1})}},
        {"whole number",
         With(read::Int),
         "a whole number",
         {{7, "7"}, {100.0, "100"}, {-2, "-2"}},
         {2.5, "7", 1e12, 3000000000u}},
        {"flag", With(read::Bool), "true or false", {{true, "true"}, {false, "false"}}, {1, "true"}},
        {"text", With(read::Text), "a text", {{"say \"hi\"", R"("say \"hi\"")"}}, {3, Json::array({"a"})}},
        {"name", With(read::Name), "a name", {{"btn_ok", "btn_ok"}}, {3, Json::object()}},
        {"pair",
         With(read::Vec2),
         "a pair of numbers",
         {{Json::array({1, 2}), "(1.00,2.00)"}, {Json{{"x", 1}, {"y", 2}}, "(1.00,2.00)"}},
         {Json::array({1}), Json::array({1, "2"}), Json{{"x", 1}}}},
        {"vector",
         With(read::Vec3),
         "a vector [x, y, z]",
         {{Json::array({1, 2, 3}), "(1.00,2.00,3.00)"}, {Json{{"y", 2}}, "(0.00,2.00,0.00)"}},
         {Json::array({1, 2}), Json{{"x", "1"}}, "up"}},
        {"colour",
         With(read::Colour),
         "a colour",
         {{"#FF000080", "#FF000080"}, {Json::array({0, 1, 0}), "#00FF00FF"}},
         {"reddish", Json::array({1, 0}), Json::array({1, 0, "0"})}},
        {"rect",
         With(read::Rectangle),
         "a rect [x, y, width, height]",
         {{Json::array({0, 0, 0.5, 1}), "(0.00,0.00,0.50,1.00)"}},
         {Json::array({0, 0, 1}), "full"}},
        {"layer mask",
         With(read::LayerMask),
         "a layer mask",
         {{"UI", "32"}, {Json::array({"UI", "Default"}), "33"}, {"Everything", "-1"}, {"Nothing", "0"}, {6, "6"}},
         {true, Json::array({"UI", 3}), 1.5}},
        {"layer", With(read::Layer), "a layer name or a number 0..31", {{"UI", "5"}, {31, "31"}}, {32, -1, "", true}},
    };
    // The owner's text opens each warning, hence the "probe: " expected below.
    const FieldOwner who("probe");
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.shape);
        for (auto& [value, shown] : c.valid) {
            // Cleared for each value, so that a stray warning is blamed on the value that caused
            // it.
            log_.Clear();
            EXPECT_EQ(c.read(Json{{"f", value}}, who), shown) << value.dump();
            EXPECT_TRUE(log_.Lines().empty()) << log_.Dump();
        }
        log_.Clear();
        EXPECT_EQ(c.read(Json::object(), who), std::nullopt) << "absent";
        EXPECT_EQ(c.read(Json{{"f", nullptr}}, who), std::nullopt) << "null reads as absent";
        // A field that is missing or null is normal in a template, so neither may warn.
        EXPECT_TRUE(log_.Lines().empty()) << log_.Dump();
        for (const Json& value : c.mistyped) {
            log_.Clear();
            EXPECT_EQ(c.read(Json{{"f", value}}, who), std::nullopt) << value.dump();
            EXPECT_EQ(log_.Count(LogLevel::Warning), 1) << value.dump() << "\n" << log_.Dump();
            EXPECT_TRUE(log_.Has(Str("probe: field 'f' is not ", c.expected, "; kept as it was"))) << log_.Dump();
        }
    }
}

// --- tables ----------------------------------------------------------------------------------

enum class Mode { Off, Slow, Fast };

// A component with one field of each kind a table offers.
class Gauge : public WithFields<Gauge, Behaviour> {
public:
    Gauge() { SetTypeName("Gauge"); }
    // The calls decide both the order of Names() and what a dump prints. Headline gives the bare
    // ="Depth" after the type, Show gives level=3, and ShowUnless drops the field while it holds
    // the given value. Fields with none of these can still be applied but stay out of the dump.
    static void Declare(FieldsOf<Gauge>& f) {
        f.Field("label", &Gauge::label).Headline();
        f.Field("level", &Gauge::level).Set(&Gauge::SetLevel).Alias("lvl").Show();
        // The names must stand in the order of Mode's enumerators, because an index is accepted as
        // well: 1 has to mean Slow both here and in the enum.
        f.Enum("mode", &Gauge::mode, {"Off", "Slow", "Fast"}).ShowUnless(Mode::Off);
        f.Field("target", &Gauge::target);
        f.Field("needle", &Gauge::needle);
        f.Field("secret", &Gauge::secret);
    }
    // Caps at 10 but has no lower bound. Counting the calls lets a test tell that a value came
    // through the setter and was not written straight to the member.
    void SetLevel(int v) {
        level = std::min(v, 10);
        ++sets;
    }

    std::string label;
    int level = 0;
    Mode mode = Mode::Off;
    Ref<GameObject> target;
    // Unlike target, this is read with Get(*g): it is handed the component that holds it.
    UiRef<RectTransform> needle;
    float secret = 0;  // a field no dump shows
    int sets = 0;
};

TEST_F(FieldsTest, TableAppliesThroughSettersAliasesEnumsAndReferences) {
    GameObject* dial = GameObject::Create("dial");
    GameObject* pad = GameObject::Create("Pad", &dial->GetTransform());
    RectTransform& hand = RectTransform::Of(*GameObject::Create("hand", &dial->GetTransform()));
    auto* g = dial->AddComponent<Gauge>();
    // Paths in the JSON are looked up in the tree under dial, which is why "@Pad" and "@hand" find
    // its children.
    TemplateContext ctx(*dial, "dial");
    // Clears the log but not the gauge: checks on the log see one call's lines, while the values
    // carry over from one apply to the next. Moving or removing a step changes what the later ones
    // should find.
    auto apply = [&](const char* json) {
        log_.Clear();
        g->ApplyFields(Json::parse(json), ctx);
    };

    // The alias goes through the same setter as the field's own name, so 40 arrives as 10, in a
    // single call.
    apply(R"({"lvl": 40, "mode": "Fast", "target": "@Pad", "needle": "@hand", "secret": 2})");
    EXPECT_EQ(g->level, 10) << "applied through the setter";
    EXPECT_EQ(g->sets, 1);
    EXPECT_EQ(g->mode, Mode::Fast);
    EXPECT_EQ(g->target.Get(), pad);
    EXPECT_EQ(g->needle.Get(*g), &hand);
    EXPECT_TRUE(log_.Lines().empty()) << log_.Dump();

    apply(R"({"level": 3, "lvl": 4, "mode": 1})");
    EXPECT_EQ(g->level, 3) << "the field's own name wins over its alias";
    EXPECT_EQ(g->mode, Mode::Slow) << "an enum also takes its index";

    // Values of the wrong shape leave the old state alone: mode is still Slow and level still 3
    // from the call before, and target still points at Pad. Each of the three fields warns for
    // itself.
    apply(R"({"mode": "Turbo", "target": 5, "level": "high"})");
    EXPECT_EQ(g->mode, Mode::Slow);
    EXPECT_EQ(g->target.Get(), pad);
    EXPECT_EQ(g->level, 3);
    EXPECT_TRUE(log_.Has("Gauge on 'dial': field 'mode' is not one of Off, Slow, Fast; kept as it was")) << log_.Dump();
    EXPECT_TRUE(log_.Has("Gauge on 'dial': field 'target' is not a reference \"@path\"; kept as it was"));
    EXPECT_TRUE(log_.Has("Gauge on 'dial': field 'level' is not a whole number; kept as it was"));
    EXPECT_EQ(log_.Count(LogLevel::Warning), 3);

    // Here the shape is right but the lookup fails, and that clears the reference where a mistyped
    // value would have kept it.
    apply(R"({"target": "@Nowhere", "needle": "@Pad"})");
    EXPECT_EQ(g->target.Get(), nullptr) << "a path that is not in the tree empties the reference";
    EXPECT_EQ(g->needle.Get(*g), nullptr) << "so does an object without the component";
    EXPECT_TRUE(log_.Contains("no object at 'Nowhere'")) << log_.Dump();
    EXPECT_TRUE(log_.Contains("field 'needle': the object at '@Pad' lacks the component")) << log_.Dump();

    // Sets target again, since the step before emptied it; without this the null check that
    // follows would prove nothing.
    apply(R"({"target": "@Pad", "enabled": false})");
    apply(R"({"target": null})");
    EXPECT_EQ(g->target.Get(), nullptr) << "null empties a reference";
    EXPECT_FALSE(g->Enabled()) << "every behaviour has \"enabled\"";
    // The alias "lvl" is not listed, and the base's "enabled" comes first.
    EXPECT_EQ(Gauge::DeclaredFields().Names(),
              (std::vector<std::string>{"enabled", "label", "level", "mode", "target", "needle", "secret"}));
}

TEST_F(FieldsTest, DumpDescribesWhatTheTablesShow) {
    GameObject* view = GameObject::Create("View");
    GameObject* panel = GameObject::Create("panel", &view->GetTransform());
    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
    auto* toggle = GameObject::Create("toggle", &panel->GetTransform())->AddComponent<Toggle>();
    toggle->SetIsOn(true);
    toggle->SetInteractable(false);
    // The line break must come out as \n, so that one object stays on one line of the dump, while
    // the other characters pass through unchanged.
    GameObject::Create("name", &panel->GetTransform())->AddComponent<InputField>()->SetText("鱼\n王");
    auto* bar = GameObject::Create("bar", &panel->GetTransform())->AddComponent<Image>();
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.25f);
    GameObject* dial = GameObject::Create("dial", &panel->GetTransform());
    auto* gauge = dial->AddComponent<Gauge>();
    gauge->label = "Depth";
    gauge->level = 3;
    // Well away from its default, yet expected nowhere in the dump, because the field is declared
    // without Show.
    gauge->secret = 9;
    // A disabled behaviour is marked "(off)" after its type, not by an enabled=false entry.
    gauge->SetEnabled(false);
    GameObject::Create("list", &panel->GetTransform())->AddComponent<ScrollRect>();

    // Compares the whole text, so an extra field, a changed order or a different indent of two
    // spaces per level all fail. The gauge has no mode entry because its mode is still Off.
    EXPECT_EQ(DumpTree(*view),
              "View [active]\n"
              "  panel CanvasGroup interactable=false\n"
              "    toggle Toggle isOn=true interactable=false\n"
              "    name InputField text=\"鱼\\n王\"\n"
              "    bar Image fillAmount=0.25\n"
              "    dial Gauge(off)=\"Depth\" level=3\n"
              "    list ScrollRect position=(0.00,0.00)\n");
    // Flips the two conditions seen above: mode leaves the value that hid it, and the group goes
    // back to interactable.
    gauge->mode = Mode::Fast;
    panel->GetComponent<CanvasGroup>()->SetInteractable(true);
    const std::string dump = DumpTree(*view);
    EXPECT_NE(dump.find("dial Gauge(off)=\"Depth\" level=3 mode=Fast\n"), std::string::npos) << dump;
    // The line break straight after the name is what proves that nothing is printed behind it.
    EXPECT_NE(dump.find("  panel\n"), std::string::npos) << "a group that changes nothing is left out:\n" << dump;
}

// --- bases -----------------------------------------------------------------------------------

// A dial, one that adds a field of its own and one that adds none; a marker that is no behaviour.
class Dial : public WithFields<Dial, Behaviour> {
public:
    static void Declare(FieldsOf<Dial>& f) { f.Field("turns", &Dial::turns).Show(); }
    int turns = 0;
};
// Naming Dial as the base chains the tables: "enabled" from Behaviour, "turns" from Dial, then
// "speed".
class SpeedDial : public WithFields<SpeedDial, Dial> {
public:
    static void Declare(FieldsOf<SpeedDial>& f) { f.Field("speed", &SpeedDial::speed).Show(); }
    float speed = 0;
};
// The Declare it inherits is Dial's, so "turns" must still be listed once and not twice.
class PlainDial : public WithFields<PlainDial, Dial> {};
// Built on Component directly, so there is no Behaviour in the chain to bring "enabled".
class Marker : public WithFields<Marker, Component> {
public:
    static void Declare(FieldsOf<Marker>& f) { f.Field("tag", &Marker::tag); }
    std::string tag;
};

TEST_F(FieldsTest, DerivedTableHasItsBasesFieldsFirstAndAClassWithoutDeclareGetsItsBasesTable) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(SpeedDial::DeclaredFields().Names(), (Names{"enabled", "turns", "speed"}));
    EXPECT_EQ(PlainDial::DeclaredFields().Names(), Dial::DeclaredFields().Names());
    EXPECT_NE(&PlainDial::DeclaredFields(), &Dial::DeclaredFields()) << "a table of its own, over its base's";
    EXPECT_EQ(Marker::DeclaredFields().Names(), Names{"tag"}) << "only a behaviour has \"enabled\"";

    GameObject* g = GameObject::Create("dials");
    TemplateContext ctx(*g, "dials");
    auto* speed = g->AddComponent<SpeedDial>();
    auto* plain = g->AddComponent<PlainDial>();
    speed->ApplyFields(Json::parse(R"({"enabled": false, "turns": 3, "speed": 1.5})"), ctx);
    // PlainDial has no "speed" field; the key must not keep "turns" beside it from being applied.
    plain->ApplyFields(Json::parse(R"({"turns": 4, "speed": 9})"), ctx);
    EXPECT_FALSE(speed->Enabled());
    EXPECT_EQ(speed->turns, 3);
    EXPECT_EQ(speed->speed, 1.5f);
    EXPECT_EQ(plain->turns, 4);

    std::vector<ShownField> shown;
    ASSERT_TRUE(speed->Fields()->Describe(*speed, shown));
    // Only the two Show fields count: "enabled" was applied as false above but is not among them.
    // The assert also stops the test before the indexing below could run past the end.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].name, "speed") << "a dump shows the class's own fields before its base's";
    EXPECT_EQ(shown[1].name, "turns");

    GameObject* copy = Instantiate(*g);
    // Looks for the derived type itself, as a copy made as a plain Dial would hold the same turns
    // and pass the value check alone.
    ASSERT_NE(copy->GetComponent<PlainDial>(), nullptr) << "copied as its own class:\n" << log_.Dump();
    EXPECT_EQ(copy->GetComponent<PlainDial>()->turns, 4);
    EXPECT_EQ(copy->GetComponent<SpeedDial>()->speed, 1.5f);
    EXPECT_FALSE(copy->GetComponent<SpeedDial>()->Enabled());

    ComponentRegistry registry;
    registry.Add<SpeedDial>();
    auto made = registry.Create("SpeedDial");
    ASSERT_NE(made, nullptr) << "filed under its class's name, without its namespace";
    // The registry's result is held by a more general pointer, so the cast checks that the object
    // really is a SpeedDial and does not merely carry its name.
    EXPECT_NE(dynamic_cast<SpeedDial*>(made.get()), nullptr);
    EXPECT_EQ(made->TypeName(), "SpeedDial");
}

// --- copies ----------------------------------------------------------------------------------

// Every field of T that has a text: set away from its default by the template, and equal in
// the copy. A field left at its default would test nothing, so that fails too.
template <class T>
void ExpectCopyKeepsEveryField(const GameObject& original, const GameObject& copy) {
    // The original must have a T, as its pointer is used without a check; only the copy's is
    // tested. That assert leaves this function alone, so the calling test goes on to the next
    // component.
    SCOPED_TRACE(original.GetComponent<T>()->TypeName());
    const FieldList& table = T::DeclaredFields();
    const T* from = original.GetComponent<T>();
    const T* to = copy.GetComponent<T>();
    ASSERT_NE(to, nullptr);
    // An untouched T supplies the defaults to compare with, so they need not be repeated here.
    const T* fresh = GameObject::Create("fresh")->AddComponent<T>();
    int compared = 0;
    for (const std::string& name : table.Names()) {
        auto value = table.ValueText(*from, name);
        if (!value) continue;  // read from templates only (an alpha over the colour, offsets)
        EXPECT_NE(*value, table.ValueText(*fresh, name)) << name << " is left at its default";
        EXPECT_EQ(table.ValueText(*to, name), *value) << name;
        ++compared;
    }
    // At least four fields must really have been compared; otherwise a table whose values give no
    // text would pass by skipping everything.
    EXPECT_GT(compared, 3);
}

TEST_F(FieldsTest, CopyEqualsItsOriginalOnEveryDeclaredField) {
    // Each value that can be shown as text differs from its default, which is why "enabled" is
    // false wherever it appears. A new field in one of these tables needs a value here too, or the
    // default check fails. The children exist to be the targets of "@Fill" and "@Overlay".
    E().GetAssets().AddTemplate("Rig", Json::parse(R"({
      "name": "Rig",
      "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "sizeDelta": [-20, 40],
         "anchoredPosition": [5, 6]},
        {"type": "Image", "enabled": false, "color": "#10203040", "raycastTarget": false, "sprite": "btn_ok",
         "imageType": "Filled", "fillAmount": 0.25, "preserveAspect": true},
        {"type": "Slider", "enabled": false, "interactable": false, "minValue": 1, "maxValue": 5, "wholeNumbers": true,
         "direction": "TopToBottom", "fillRect": "@Fill", "handleRect": "@Fill", "value": 3},
        {"type": "Camera", "enabled": false, "fieldOfView": 40, "orthographic": true, "orthographicSize": 2,
         "nearClipPlane": 0.1, "farClipPlane": 50, "depth": 2, "backgroundColor": "#000000FF", "cullingMask": ["UI"],
         "rect": [0, 0, 0.5, 1], "clearFlags": "Depth", "renderType": "Overlay", "stack": ["@Overlay"],
         "targetTexture": {"width": 64, "height": 32, "name": "photo"}, "renderPostProcessing": true},
        {"type": "LineRenderer", "positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.5, "endWidth": 0.25,
         "startColor": "red", "endColor": [0, 0, 1], "useWorldSpace": false, "loop": true, "sortingOrder": 3,
         "enabled": false},
        {"type": "AudioSource", "enabled": false, "clip": {"name": "FX_Reel", "length": 1.5}, "loop": true,
         "volume": 0.5, "pitch": 2, "mute": true, "playOnAwake": false}
      ],
      "children": [
        {"name": "Fill", "components": [{"type": "RectTransform"}]},
        {"name": "Overlay", "components": [{"type": "Camera"}]}
      ]})"));
    GameObject* original = E().GetAssets().Instantiate("Rig");
    ASSERT_NE(original, nullptr) << log_.Dump();
    GameObject* copy = Instantiate(*original);
    // Nothing has cleared the log since the test began, so this covers loading the template as
    // well as copying. A mistyped value would only warn and stay at its default.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << log_.Dump();

    ExpectCopyKeepsEveryField<RectTransform>(*original, *copy);
    ExpectCopyKeepsEveryField<Image>(*original, *copy);
    ExpectCopyKeepsEveryField<Slider>(*original, *copy);
    ExpectCopyKeepsEveryField<Camera>(*original, *copy);
    ExpectCopyKeepsEveryField<LineRenderer>(*original, *copy);
    ExpectCopyKeepsEveryField<AudioSource>(*original, *copy);
    // Compares addresses, which tells the copy's Fill from the original's child of the same name.
    EXPECT_EQ(&copy->GetComponent<Slider>()->FillRect()->gameObject(), copy->Find("Fill"))
        << "a part inside the copied tree is the copy's";
    EXPECT_EQ(copy->GetComponent<Camera>()->TargetTexture(), original->GetComponent<Camera>()->TargetTexture())
        << "the texture is shared";
}

TEST_F(FieldsTest, SubclassWithoutATableOfItsOwnIsNotCopiedAsItsBase) {
    // Derives from Image without WithFields, so the only table it can offer is the one it
    // inherits. Copying by that table would quietly turn a Special into a plain Image; the
    // component is left out with a log line instead.
    struct Special : Image {};
    GameObject* g = GameObject::Create("special");
    g->AddComponent<Special>();
    GameObject* copy = Instantiate(*g);
    EXPECT_EQ(copy->GetComponent<Image>(), nullptr);
    EXPECT_TRUE(log_.Contains("cannot be copied; left out")) << log_.Dump();
}

// A template cannot ask for a texture of any size: out of bounds is a warning and no texture.
TEST_F(FieldsTest, ATextureFieldOutOfBoundsIsRefused) {
    // In each case only one side is out of range, 100000 above 4096 and 0 below 1, so width and
    // height are each tested alone.
    for (const char* texture : {R"({"width": 100000, "height": 32})", R"({"width": 64, "height": 0})"}) {
        E().GetAssets().AddTemplate("Cam", Json::parse(std::string(R"({"name": "Cam", "components": [{"type": "Camera", "targetTexture": )") +
                                                       texture + "}]}"));
        GameObject* g = E().GetAssets().Instantiate("Cam");
        // The bad texture costs the camera its texture only; the object and its Camera are still
        // built.
        ASSERT_NE(g, nullptr) << log_.Dump();
        EXPECT_EQ(g->GetComponent<Camera>()->TargetTexture(), nullptr) << texture;
        EXPECT_TRUE(log_.Contains("1 to 4096 pixels a side")) << log_.Dump();
        // Without this the first case's warning would satisfy the check for the second.
        log_.Clear();
    }
}

}  // namespace
