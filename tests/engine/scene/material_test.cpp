// Materials keep named texture slots beside their colours: a drawer's own copy takes a texture
// without touching the material it was copied from.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/MeshRenderer.h"
#include "tests/common/EngineFixture.h"

using namespace engine;

namespace {

class MaterialTest : public test::EngineTest {};

TEST_F(MaterialTest, TextureSlotsAreNamedCopiedAndEmptiedByNone) {
    // Textures are shared pointers to const assets, so the equality checks compare identity: a
    // slot has to hand back the very object that was put in, and a clone shares it instead of
    // building another.
    auto rodTex = std::make_shared<const SpriteAsset>(SpriteAsset{"金币鱼竿Tex_1", 256, 256});
    auto mask = std::make_shared<const SpriteAsset>(SpriteAsset{"mask", 64, 64});
    Material m("Rod");
    EXPECT_EQ(m.MainTexture(), nullptr) << "an empty slot reads as none";
    m.SetMainTexture(rodTex);
    m.SetTexture("_Mask", mask);
    // SetMainTexture writes the slot called "_MainTex", so the general getter must find the same
    // pointer there.
    EXPECT_EQ(m.GetTexture("_MainTex"), rodTex);
    EXPECT_EQ(m.GetTexture("_Mask"), mask);
    EXPECT_FALSE(m.HasTexture("_BumpMap"));

    auto copy = m.Clone();
    EXPECT_EQ(copy->MainTexture(), rodTex) << "a copy wears the same textures";
    copy->SetMainTexture(nullptr);
    EXPECT_FALSE(copy->HasTexture("_MainTex")) << "none empties the slot";
    EXPECT_EQ(m.MainTexture(), rodTex) << "the original keeps its own";
}

TEST_F(MaterialTest, ADrawersOwnMaterialTakesATextureTheSharedOneDoesNot) {
    auto shared = std::make_shared<Material>("Shared");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    MeshRenderer* ra = a->AddComponent<MeshRenderer>();
    MeshRenderer* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // GetMaterial gives this drawer a material of its own on first use and returns that. From here
    // ra's SharedMaterial is the private copy, while rb and the shared pointer still see the first
    // material with its slot empty.
    ra->GetMaterial().SetMainTexture(std::make_shared<const SpriteAsset>(SpriteAsset{"reel", 8, 8}));
    // An ASSERT, because the next line reads through this pointer.
    ASSERT_NE(ra->SharedMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(ra->SharedMaterial()->MainTexture()->name, "reel");
    EXPECT_EQ(rb->SharedMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(shared->MainTexture(), nullptr);
}

}  // namespace
