// Shortcuts of the own tween engine on scene nodes and UI objects.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Light.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/common/GameFixture.h"
#include "ui/anim/ImageMiniExtension.h"
#include "ui/anim/LightMiniExtension.h"
#include "ui/anim/MaterialMiniExtension.h"
#include "ui/anim/MeshDrawerMiniExtension.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/SpriteDrawerMiniExtension.h"
#include "ui/anim/TextMiniExtension.h"
#include "ui/anim/TransformMiniExtension.h"
#include "ui/anim/UIGroupMiniExtension.h"

using namespace MiniAnimation;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using T = TransformMiniExtension;

// Starts each shortcut on a real node or component, steps the engine past the duration and
// compares the property with its target. Many comparisons are exact, so a tween's last write has
// to be the target itself and not a value close to it. A second concern is shared properties:
// where a shortcut drives one axis or only the alpha, the test lets other code or another tween
// change the rest meanwhile. Such a setter must read the current value at each write and replace
// only its own part.
class AnimShortcuts : public test::GameTest {
protected:
    GameObject* Node(Vector3 local = {}) {
        GameObject* g = GameObject::Create("node");
        g->GetTransform().SetLocalPosition(local);
        return g;
    }
};

TEST_F(AnimShortcuts, NodePositionsAndScales) {
    GameObject* parent = Node({10, 0, 0});
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    auto& c = child->GetTransform();
    T::MiniLocalMove(c, {1, 2, 3}, 0.1f);
    T::MiniScale(parent->GetTransform(), Vector3{2, 3, 4}, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(c.LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(parent->GetTransform().LocalScale(), (Vector3{2, 3, 4}));

    // The target is in world space, while the parent sits at x = 10 with scale (2, 3, 4). The
    // child's local x therefore ends at (5 - 10) / 2 = -2.5 and its local z at 5 / 4 = 1.25, and
    // the conversion allows only a near comparison.
    T::MiniMove(c, {5, 5, 5}, 0.1f);
    E().RunFrames(10);
    EXPECT_NEAR(c.Position().x, 5, 1e-4) << "world position through the scaled parent";
    EXPECT_NEAR(c.Position().z, 5, 1e-4);
}

TEST_F(AnimShortcuts, OneAxisLeavesTheOtherAxesToOtherCode) {
    auto& t = Node({0, 0, 0})->GetTransform();
    T::MiniLocalMoveY(t, 10, 0.5f);
    E().RunFrames(5);
    t.SetLocalPosition({7, t.LocalPosition().y, 9});  // someone else moves x and z meanwhile
    E().RunFrames(40);
    // Had the setter kept the vector from the tween's start, x and z would be back at 0.
    EXPECT_EQ(t.LocalPosition(), (Vector3{7, 10, 9}));

    T::MiniScaleX(t, 3, 0.1f);
    T::MiniMoveZ(t, -1, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(t.LocalScale(), (Vector3{3, 1, 1}));
    EXPECT_EQ(t.Position(), (Vector3{7, 10, -1}));
}

TEST_F(AnimShortcuts, UniformScaleStartsFromX) {
    auto& t = Node()->GetTransform();
    t.SetLocalScale({2, 5, 7});
    // One number drives all three axes and its start is taken from x, so the 5 and 7 of the other
    // axes are lost with the first write.
    T::MiniScale(t, 4.0f, 0.2f);
    E().Step();
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 2})) << "snaps to uniform at the first step";
    E().RunFrames(20);
    EXPECT_EQ(t.LocalScale(), (Vector3{4, 4, 4}));
}

TEST_F(AnimShortcuts, RotateBlendsDegreesWithoutWrapping) {
    auto& t = Node()->GetTransform();
    t.SetEulerAngles({0, 0, 270});
    T::MiniRotate(t, {0, 0, 0}, 0.6f);
    // The first step writes the start, so 19 steps cover 18 frames: 0.3 s of 0.6 s. Halfway from
    // 270 to 0 is 135; the short way through 360 would stand at 315 here.
    E().RunFrames(19);  // last step at the halfway mark
    EXPECT_NEAR(t.EulerAngles().z, 135, 0.5f) << "back through 180, not forward through 360";
    E().RunFrames(30);
    // A full turn read back as 360 is the same rotation as 0, and the remainder maps it there.
    EXPECT_NEAR(std::fmod(t.EulerAngles().z + 360, 360), 0, 0.01f);
}

TEST_F(AnimShortcuts, AnchoredPositionSizeAnd3D) {
    GameObject* g = Node();
    auto& rect = engine::RectTransform::Of(*g);
    rect.SetAnchoredPosition({4, 6});
    // The handle is kept because even an animation without duration has a task, which is complete
    // after a single step.
    MiniAnim press = T::MiniAncMoveY(rect, -8, 0);
    E().Step();
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{4, -8})) << "zero duration: at the first update";
    EXPECT_TRUE(press.Task().Result());

    T::MiniAncMove3D(rect, {1, 2, 3}, 0.1f);
    T::MiniSizeDelta(rect, {50, 20}, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(rect.AnchoredPosition3D(), (Vector3{1, 2, 3}));
    EXPECT_EQ(rect.SizeDelta(), (Vector2{50, 20}));

    // Two tweens work on the same position at once, one on z and one on x. Each must keep what the
    // other writes, and y must stay at the 2 left by the move before.
    T::MiniAncMove3DZ(rect, -5, 0.1f);
    T::MiniAncMoveX(rect, 9, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(rect.AnchoredPosition3D(), (Vector3{9, 2, -5}));
}

TEST_F(AnimShortcuts, FadeKeepsColourChangedMeanwhile) {
    auto* image = Node()->AddComponent<engine::Image>();
    image->SetColor({1, 1, 1, 1});
    ImageMiniExtension::MiniFade(*image, 0, 0.5f);
    E().RunFrames(10);
    // Passes on the alpha the fade has reached and changes only the other channels, as code that
    // tints an image during a fade would.
    image->SetColor({1, 0, 0, image->GetColor().a});
    E().RunFrames(30);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0})) << "only the alpha followed the fade";

    ImageMiniExtension::MiniFillAmount(*image, 0.25f, 0.1f);
    // Runs together with the fill tween on the same image: the two write different properties and
    // must not end each other.
    ImageMiniExtension::MiniColorTween(*image, Color::blue(), 0.1f);
    E().RunFrames(10);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_EQ(image->GetColor(), Color::blue());
}

TEST_F(AnimShortcuts, TextAndGroup) {
    GameObject* g = Node();
    auto* text = g->AddComponent<engine::Text>();
    auto* group = g->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    TextMiniExtension::MiniColorTween(*text, Color{0, 1, 0, 1}, 0.1f);
    UIGroupMiniExtension::MiniFade(*group, 1, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(text->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Started after the colour tween has finished, so the green it left has to survive while the
    // alpha goes to 0.5.
    TextMiniExtension::MiniFade(*text, 0.5f, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(text->GetColor(), (Color{0, 1, 0, 0.5f}));
}

TEST_F(AnimShortcuts, TwoAnimationsOnOnePropertyBothRun) {
    auto& t = Node()->GetTransform();
    MiniAnim first = T::MiniLocalMoveX(t, 10, 0.5f);
    // A second tween does not replace the first. It ends at -10 after about 12 frames, while the
    // first keeps writing its own course until frame 30 and so decides the final value.
    MiniAnim second = T::MiniLocalMoveX(t, -10, 0.2f);
    E().RunFrames(40);
    EXPECT_TRUE(first.Task().Result());
    EXPECT_TRUE(second.Task().Result());
    EXPECT_EQ(t.LocalPosition().x, 10) << "the longer one writes last";
}

TEST_F(AnimShortcuts, LightAndSpriteDrawerColours) {
    GameObject* g = Node();
    auto* light = g->AddComponent<engine::Light>();
    auto* sprite = g->AddComponent<engine::SpriteRenderer>();
    LightMiniExtension::MiniColorTween(*light, Color{1, 0.5f, 0, 1}, 0.1f);
    SpriteDrawerMiniExtension::MiniFade(*sprite, 0.25f, 0.5f);
    E().RunFrames(10);
    sprite->SetColor({0, 0, 1, sprite->GetColor().a});  // other code tints it meanwhile
    E().RunFrames(30);
    EXPECT_EQ(light->GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(sprite->GetColor(), (Color{0, 0, 1, 0.25f})) << "only the alpha followed the fade";

    // A light has both a colour with alpha and an intensity; the fade drives only the alpha, so
    // the brightness has to stay at 1.
    LightMiniExtension::MiniFade(*light, 0, 0.1f);
    SpriteDrawerMiniExtension::MiniColorTween(*sprite, Color::red(), 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(light->GetColor(), (Color{1, 0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(light->Intensity(), 1) << "the intensity is not the colour's alpha";
    EXPECT_EQ(sprite->GetColor(), Color::red());
}

TEST_F(AnimShortcuts, MaterialTweensChangeEveryDrawerThatSharesItAndDrawerTweensOnlyTheirOwn) {
    auto shared = std::make_shared<engine::Material>("Fish");
    shared->SetColor(Color{1, 1, 1, 1});
    auto* first = Node()->AddComponent<engine::MeshRenderer>();
    auto* second = Node()->AddComponent<engine::MeshRenderer>();
    // Both drawers point to one material object, so a change made through it is seen by both.
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    MaterialMiniExtension::MiniColorTween(*shared, Color{0, 1, 0, 1}, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(first->SharedMaterial()->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(second->SharedMaterial()->GetColor(), (Color{0, 1, 0, 1}));
    MaterialMiniExtension::MiniFade(*shared, 0.5f, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(shared->GetColor(), (Color{0, 1, 0, 0.5f}));

    // Tweening through the drawer gives it a material of its own first. The copy keeps the name,
    // and from here on the shared material and the second drawer must not change.
    MeshDrawerMiniExtension::MiniColorTween(*first, Color::red(), 0.1f);
    E().RunFrames(10);
    EXPECT_TRUE(first->HasOwnMaterial());
    EXPECT_NE(first->SharedMaterial(), shared) << "the drawer draws with its own copy";
    EXPECT_EQ(first->GetMaterial().Name(), "Fish");
    EXPECT_EQ(first->GetMaterial().GetColor(), Color::red());
    EXPECT_EQ(shared->GetColor(), (Color{0, 1, 0, 0.5f})) << "the shared material is untouched";
    EXPECT_EQ(second->SharedMaterial(), shared);
    // Works on the copy made by the tween before: the red stays and only the alpha goes to 0.
    MeshDrawerMiniExtension::MiniFade(*first, 0, 0.1f);
    E().RunFrames(10);
    EXPECT_EQ(first->GetMaterial().GetColor(), (Color{1, 0, 0, 0}));

    // A material nobody holds any more ends its tween without completing it.
    auto loose = std::make_shared<engine::Material>("Loose");
    MiniAnim fading = MaterialMiniExtension::MiniFade(*loose, 0, 1.0f);
    E().RunFrames(5);
    // Drops the last shared pointer in mid-fade. The tween must not own the material: if it did,
    // the fade would run to its end and give true.
    loose.reset();
    E().RunFrames(60);
    ASSERT_TRUE(fading.Task().IsDone());
    EXPECT_FALSE(fading.Task().Result());
}
