/*
 * Drives the components that recolour or retile materials at run time and reads the results from
 * property lists, renderer blocks and materials. The paint bucket and splash push one colour into
 * the property lists of other renderers, matched by key. The fade writes a material's colour when
 * its alpha changes, and the tiling component derives a texture scale from the object's world
 * scale. Null entries are placed in several lists to show that they are passed over.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "rendering/materials/MaterialColourFade.h"
#include "rendering/materials/PaintBucketColourProvider.h"
#include "rendering/materials/PaintBucketSplashColours.h"
#include "rendering/materials/RendererMaterialProperties.h"
#include "rendering/materials/TileMaterial.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

using engine::Color;
using engine::GameObject;
using namespace holms;

namespace
{
using engine::test::ExpectNear;
class MaterialColourersTest : public EngineTest
{
protected:
    // Builds the object while it is inactive, so the component wakes with its list already filled.
    // Activating it before the list is assigned would let it wake with no properties.
    RendererMaterialProperties* MakeProperties(const char* name,
                                               std::vector<MaterialBlockProperty> properties)
    {
        GameObject* object = GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<engine::MeshRenderer>();
        auto* own = object->AddComponent<RendererMaterialProperties>();
        own->properties = std::move(properties);
        object->SetActive(true);
        return own;
    }
};

TEST_F(MaterialColourersTest, APaintBucketColoursOnlyColourPropertiesWithItsKeys)
{
    RendererMaterialProperties* door = MakeProperties(
        "Door", {MaterialBlockProperty("_Paint", Color::White()), MaterialBlockProperty("_Dirt", 0.5f)});
    // This one has the right key but holds a vector, so it shows that a matching key alone is not
    // enough for the bucket to overwrite a value.
    RendererMaterialProperties* vector =
        MakeProperties("Sign", {MaterialBlockProperty("_Paint", engine::Vector4(1, 2, 3, 4))});
    RendererMaterialProperties* bare =
        MakeProperties("Fence", {MaterialBlockProperty("_Other", Color::Blue())});
    auto* bucket = GameObject::Create("Bucket")->AddComponent<PaintBucketColourProvider>();
    bucket->renderersToUpdate = {door, vector, bare, nullptr};
    // The entry begins as a float on purpose. Only its key selects what to paint; setting the
    // bucket's colour turns the entry itself into a colour property.
    bucket->colorsToSet = {MaterialBlockProperty("_Paint", 0.0f)};
    Step();

    bucket->colour(Color::Red());
    EXPECT_EQ(bucket->colour(), Color::Red());
    EXPECT_EQ((*door)["_Paint"].colour(), Color::Red());
    // The stored property and the renderer's block are separate, so both are read: changing the
    // list without rewriting the block would leave the old colour on screen.
    EXPECT_EQ(door->GetRenderer()->GetPropertyBlock().GetColor(engine::Shader::PropertyToID("_Paint")),
              Color::Red())
        << "the renderer's block is rewritten";
    EXPECT_FLOAT_EQ(static_cast<float>((*door)["_Dirt"]), 0.5f);
    EXPECT_EQ((*vector)["_Paint"].type, MaterialBlockProperty::Type::Vector) << "another type is left alone";
    EXPECT_EQ(static_cast<engine::Vector4>((*vector)["_Paint"]), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ((*bare)["_Other"].colour(), Color::Blue());
    EXPECT_EQ(bucket->colorsToSet[0].type, MaterialBlockProperty::Type::Colour);
    EXPECT_EQ(bucket->colorsToSet[0].colour(), Color::Red());
}

TEST_F(MaterialColourersTest, ASplashKeepsItsParticlesAlphaAndColoursItsRenderers)
{
    RendererMaterialProperties* puddle =
        MakeProperties("Puddle", {MaterialBlockProperty("_Paint", Color::White())});
    auto* particles = GameObject::Create("Splash")->AddComponent<engine::ParticleSystem>();
    // An alpha of 102 out of 255 is 0.4, which differs from the opaque colour set later, so the
    // two can be told apart.
    particles->main.startColor = engine::Color32(10, 20, 30, 102);
    auto* splash = GameObject::Create("Bucket")->AddComponent<PaintBucketSplashColours>();
    splash->particles = {particles, nullptr};
    splash->renderersToUpdate = {puddle};
    splash->colorsToSet = {MaterialBlockProperty("_Paint", Color::Black())};
    splash->colour(Color(0.0f, 0.0f, 1.0f, 1.0f));
    // Red, green and blue come from the new colour while alpha stays at 102. The puddle below has
    // no such rule and takes the colour whole.
    EXPECT_EQ(particles->main.startColor, engine::Color32(0, 0, 255, 102)) << "the alpha of 0.4 is kept";
    EXPECT_EQ((*puddle)["_Paint"].colour(), Color(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(splash->colour(), Color(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(MaterialColourersTest, AColourFadeWritesOnlyWhenItsAlphaChangesAndRestoresWhenDisabled)
{
    engine::Material glass("Level/Glass");
    const int colour = engine::Shader::PropertyToID("_Color");
    glass.SetColor(colour, Color::Green());
    GameObject* object = GameObject::Create("Window");
    // The target and both colours must be in place before the component wakes, so the object stays
    // inactive until they are assigned.
    object->SetActive(false);
    auto* fade = object->AddComponent<MaterialColourFade>();
    fade->target = &glass;
    fade->colourA = Color::Black();
    fade->colourB = Color::White();
    object->SetActive(true);
    Step();
    EXPECT_EQ(glass.GetColor(colour), Color::Green()) << "alpha did not change";
    fade->alpha = 0.5f;
    Step();
    // Halfway between black and white is 0.5 in each colour channel, with alpha 1 from both ends.
    EXPECT_EQ(glass.GetColor(colour), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // A colour written from outside survives the next frame, because the fade compares its alpha
    // with the last one and doesn't look at the material.
    glass.SetColor(colour, Color::Blue());
    Step();
    EXPECT_EQ(glass.GetColor(colour), Color::Blue()) << "the same alpha writes nothing";
    // An alpha of 3 is treated as 1, which gives exactly colourB.
    fade->alpha = 3.0f;
    Step();
    EXPECT_EQ(glass.GetColor(colour), Color::White()) << "clamped";
    fade->SetEnabled(false);
    // Disabling brings back green, the colour from before the fade, and not the blue written in
    // between.
    EXPECT_EQ(glass.GetColor(colour), Color::Green());

    engine::Material plain("Level/Plain");
    // The target is swapped while the component is disabled, so the earlier restore has already
    // reached the glass material. The new one lacks the colour property, and an alpha change must
    // not add it.
    fade->target = &plain;
    fade->SetEnabled(true);
    fade->alpha = 0.2f;
    Step();
    EXPECT_FALSE(plain.HasProperty(colour)) << "a material without the colour is left alone";
}

TEST_F(MaterialColourersTest, TilingFollowsTheWorldScale)
{
    engine::Material brick("Level/Brick");
    GameObject* object = GameObject::Create("Wall");
    object->GetTransform()->SetLocalScale(engine::Vector3(3.0f, 1.5f, 1.0f));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&brick);
    object->AddComponent<TileMaterial>();
    Step();
    const engine::Vector2 scale = brick.GetTextureScale(engine::Shader::PropertyToID("_MainTex"));
    // Both numbers are 0.667 times the world scale: 3 gives 2.001 and 1.5 gives 1.0005. The x and
    // y scales map to the two texture axes and z plays no part.
    ExpectNear(scale, engine::Vector2(2.001f, 1.0005f), 1e-5f);
}

}  // namespace
