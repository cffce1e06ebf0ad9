// The materials gym: renderers restyled through property blocks (a clipping plane, a colourer, fixed and
// blended block properties, a block controller, one block shared by two renderers), through material
// copies (a blend of two materials, a colour blend, an instance, a float) and through shared materials
// and meshes (a colour fade taken back when it is switched off, tiling by scale, vertex colours), and a
// UI graphic's blended material copy, played as `holms run --scene Gym_RenderingMaterials` plays them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_RenderingMaterials";

int Id(const char* name)
{
    return engine::Shader::PropertyToID(name);
}

TEST(GymRenderingMaterials, EveryRestyledRendererIsDrawnAndTheFadeIsSwitchedOffInTheSecondAct)
{
    const engine::test::TempFolder data("holms-gym-materials");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 120));
    const std::vector<std::string> drawn = run.RenderersIn(run.frames.size() - 1);
    for (const char* name : {"Clipped", "Tinted_A", "Tinted_B", "Glowing", "Blended", "KeepsItsLook", "Faded",
                             "Tiled", "Controlled_A", "Controlled_B", "Shared_A", "Shared_B", "WarmToCool",
                             "Yellowing", "OwnCopy", "Glowing_Copy", "Painted"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
    ASSERT_EQ(run.report.events.size(), 2u);
    EXPECT_NE(run.report.events[1].find("intro finished: act Act1"), std::string::npos);
}

class GymRenderingMaterialsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        Step(2, kDt);
    }

    static const engine::MaterialPropertyBlock& Block(const char* object)
    {
        return Find<engine::MeshRenderer>(object)->GetPropertyBlock();
    }
    static engine::Material* OwnMaterial(const char* object)
    {
        auto* renderer = Find<engine::MeshRenderer>(object);
        EXPECT_EQ(renderer->GetMaterialInstanceCount(), 1) << object << " has its own copy";
        return renderer->GetMaterial();
    }
    static engine::Material* Asset(const char* path)
    {
        return engine::Resources::Load<engine::Material>(path);
    }
};

TEST_F(GymRenderingMaterialsInPlay, PropertyBlocksCarryEachComponentsValues)
{
    // The clipping plane is turned 90 degrees about z, so its normal points along -x.
    engine::test::ExpectNear(Block("Clipped").GetVector(Id("_planePos")), engine::Vector4(0, 1, 0, 0), 1e-5f);
    engine::test::ExpectNear(Block("Clipped").GetVector(Id("_planeNorm")), engine::Vector4(-1, 0, 0, 0),
                             1e-5f);
    for (const char* tinted : {"Colourers/Tinted_A", "Colourers/Tinted_B"})
        EXPECT_EQ(Block(tinted).GetColor(Id("_Color")), engine::Color(1, 0, 0, 1)) << tinted;
    EXPECT_FLOAT_EQ(Block("Glowers/Glowing").GetFloat(Id("_Glow")), 0.75f);
    engine::test::ExpectNear(Block("Blenders/Blended").GetColor(Id("_Color")),
                             engine::Color(0.25f, 0.25f, 0.25f, 1.0f), 1e-6f);
    for (const char* controlled : {"BlockController/Controlled_A", "BlockController/Controlled_B"})
    {
        EXPECT_FLOAT_EQ(Block(controlled).GetFloat(Id("_Glow")), 0.3f) << controlled;
        EXPECT_EQ(Block(controlled).GetColor(Id("_Color")), engine::Color(0, 0, 1, 1)) << controlled;
    }
    for (const char* shared : {"SharedBlock/Shared_A", "SharedBlock/Shared_B"})
        EXPECT_EQ(Block(shared).GetColor(Id("_Color")), engine::Color(0, 1, 0, 1)) << shared;
}

TEST_F(GymRenderingMaterialsInPlay, MaterialCopiesCarryTheBlendsAndValues)
{
    // Half way from the warm material to the cool one.
    engine::Material* blended = OwnMaterial("WarmToCool");
    engine::test::ExpectNear(blended->GetColor(Id("_Color")), engine::Color(0.5f, 0.5f, 0.5f, 1.0f), 1e-6f);
    EXPECT_FLOAT_EQ(blended->GetFloat(Id("_Glow")), 0.5f);
    // Half way from its own white to yellow.
    engine::test::ExpectNear(OwnMaterial("Yellowing")->GetColor(Id("_Color")),
                             engine::Color(1.0f, 1.0f, 0.5f, 1.0f), 1e-6f);
    EXPECT_NE(OwnMaterial("OwnCopy"), Asset("Gym/Rendering/Plain"));
    EXPECT_FLOAT_EQ(OwnMaterial("Glowing_Copy")->GetFloat(Id("_Glow")), 0.9f);
    EXPECT_FLOAT_EQ(Asset("Gym/Rendering/Plain")->GetFloat(Id("_Glow")), 0.0f)
        << "the shared material is untouched";
    // The badge draws with a copy of the plain material, its glow blended half way.
    engine::Material* badge = Find<engine::Image>("Menu/Badge")->material.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetName(), "Plain (Instance)");
    EXPECT_FLOAT_EQ(badge->GetFloat(Id("_Glow")), 0.5f);
}

TEST_F(GymRenderingMaterialsInPlay, SharedMaterialsAndMeshesAreChangedInPlace)
{
    // The tiles' texture is scaled by the object's scale (2, 3) times a half.
    engine::test::ExpectNear(Asset("Gym/Rendering/Tiles")->GetTextureScale(Id("_MainTex")),
                             engine::Vector2(1.0f, 1.5f), 1e-6f);
    // Every vertex of the painted quad takes the colour.
    const engine::Mesh* quad = engine::Resources::Load<engine::Mesh>("Gym/Rendering/Quad");
    ASSERT_EQ(quad->colors.size(), 4u);
    for (const engine::Color& painted : quad->colors)
        EXPECT_EQ(painted, engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    // Outside play the shared look would be given to its renderer; in play it keeps its own.
    EXPECT_EQ(Find<engine::MeshRenderer>("SharedLook/KeepsItsLook")->GetSharedMaterial(),
              Asset("Gym/Rendering/Plain"));
    // The fade holds the shared material half way from red to blue until the second act switches it off,
    // which gives the material its own white back.
    engine::Material* fading = Asset("Gym/Rendering/Fading");
    engine::test::ExpectNear(fading->GetColor(Id("_Color")), engine::Color(0.5f, 0.0f, 0.5f, 1.0f), 1e-6f);
    PlayScript();
    EXPECT_EQ(fading->GetColor(Id("_Color")), engine::Color::White());
}

}  // namespace
}  // namespace holms
