/*
 * Checks that components which change material values do so on a renderer's or graphic's own copy
 * and leave the shared base material alone. Nearly every case starts from the same base, runs one
 * or more frames, then reads both the copy and the base. A value that leaks into the base would
 * show there, and in every other renderer sharing it. The blends, single-value setter and child
 * settings differ in how they reach their targets, and the vertex colour component writes to the
 * mesh instead of a material.
 */
#include "rendering/materials/MaterialInstanceColourers.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class MaterialInstanceColourersTest : public EngineTest
{
protected:
    // The base class sets up first because the scene is created on top of it. Base and target are
    // far apart in both values, black against white and glow 0 against 2, so a blend is easy to
    // tell from either end.
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
        base.SetColor(colour, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        base.SetFloat(glow, 0.0f);
        target.SetColor(colour, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        target.SetFloat(glow, 2.0f);
    }

    // Each renderer begins on the shared base itself, so a changed material pointer afterwards
    // means a copy was made.
    engine::MeshRenderer* MakeRenderer(const char* name = "Rock")
    {
        auto* renderer = engine::GameObject::Create(name, scene)->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(&base);
        return renderer;
    }

    engine::Scene scene;
    engine::Material base{"Base"};
    engine::Material target{"Target"};
    // The ids are initialised with the fixture object, before SetUp runs and uses them.
    const int colour = engine::Shader::PropertyToID("_Color");
    const int glow = engine::Shader::PropertyToID("_Glow");
};

TEST_F(MaterialInstanceColourersTest, MaterialInstanceCopiesOnlyMaterialsNotYetCopied)
{
    auto* renderer = MakeRenderer();
    // A material already named as an instance counts as copied and must stay in its slot; only the
    // second slot gets a new copy.
    engine::Material copied("Leaf (Instance)");
    renderer->SetSharedMaterials({&copied, &base});
    auto* instance = renderer->GetGameObject()->AddComponent<MaterialInstance>();
    Step();
    EXPECT_EQ(renderer->GetSharedMaterials()[0].Get(), &copied);
    ASSERT_NE(renderer->GetSharedMaterials()[1].Get(), &base);
    EXPECT_EQ(renderer->GetSharedMaterials()[1]->GetName(), "Base (Instance)");
    // Forcing another pass runs the check again, but both slots now hold instances. The flag
    // clears itself and the count stays at 1, so no copy of a copy is made.
    instance->forceUpdate = true;
    Step();
    EXPECT_FALSE(instance->forceUpdate);
    EXPECT_EQ(renderer->GetMaterialInstanceCount(), 1);
}

TEST_F(MaterialInstanceColourersTest, BlendsWriteOnlyTheListedRenderersCopies)
{
    auto* first = MakeRenderer("First");
    auto* second = MakeRenderer("Second");
    auto* all = engine::GameObject::Create("Blend", scene)->AddComponent<LerpAllMaterialValues>();
    all->meshRenderers = {first->GetGameObject(), nullptr};
    all->baseMat.Reset(&base);
    all->targetMat.Reset(&target);
    all->_blend = 0.5f;
    Step();
    // Glow goes from 0 to 2, so a blend of 0.5 gives 1. The second renderer isn't listed and still
    // points at the base.
    EXPECT_FLOAT_EQ(first->GetSharedMaterial()->GetFloat(glow), 1.0f);
    EXPECT_EQ(second->GetSharedMaterial(), &base);
    EXPECT_FLOAT_EQ(base.GetFloat(glow), 0.0f);

    auto* colours = engine::GameObject::Create("Tint", scene)->AddComponent<LerpShaderColours>();
    colours->meshRenderers = {second->GetGameObject()};
    colours->colourName = "_Color";
    colours->targetColour = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // This first frame records one starting colour per listed renderer. It has to run before the
    // blend is raised, as that colour is the end being blended from.
    Step();
    EXPECT_EQ(colours->baseColour.size(), 1u);
    colours->_blend = 2.0f;  // clamped to 1
    Step();
    EXPECT_EQ(second->GetSharedMaterial()->GetColor(colour), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The base stays black although the second renderer, which began on it, now shows red.
    EXPECT_EQ(base.GetColor(colour), engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(MaterialInstanceColourersTest, SettingsCopyTheBaseAndBlendForTheirGraphics)
{
    auto* settings =
        engine::GameObject::Create("Stick", scene)->AddComponent<ChildRendererMaterialSettings>();
    auto* graphic = engine::GameObject::Create("Knob", scene)->AddComponent<engine::Graphic>();
    settings->baseMaterial.Reset(&base);
    settings->updateMaterialGraphcis = {graphic};
    settings->lerpProperties.push_back(LerpMaterialBlockProperty("_Glow", 0.0f, 4.0f));
    // No frame is run here: setting the value must create the instance, assign it to the graphic
    // and write the blend at once. From 0 to 4 at 0.25 gives a glow of 1.
    settings->SetLerpValue(0.25f);
    ASSERT_NE(settings->GetInstance(), nullptr);
    EXPECT_EQ(graphic->material.Get(), settings->GetInstance());
    EXPECT_FLOAT_EQ(settings->GetInstance()->GetFloat(glow), 1.0f);
    EXPECT_FLOAT_EQ(base.GetFloat(glow), 0.0f);
}

TEST_F(MaterialInstanceColourersTest, SetMaterialFloatAndVertexColourWriteEveryFrame)
{
    auto* renderer = MakeRenderer();
    auto* setFloat = renderer->GetGameObject()->AddComponent<SetMaterialFloat>();
    setFloat->PropertyName = "_Glow";
    setFloat->PropertyAmount = 3.0f;
    engine::Mesh mesh("Quad");
    // Four vertices are given and no colours, so the component has to size the colour array to
    // match. Checking the last element shows the fill reaches the end.
    mesh.vertices.assign(4, engine::Vector3(0.0f));
    renderer->GetGameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(&mesh);
    auto* vertex = renderer->GetGameObject()->AddComponent<VertexColor>();
    vertex->color = engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
    Step();
    EXPECT_FLOAT_EQ(renderer->GetSharedMaterial()->GetFloat(glow), 3.0f);
    EXPECT_FLOAT_EQ(base.GetFloat(glow), 0.0f);
    ASSERT_EQ(mesh.colors.size(), 4u);
    EXPECT_EQ(mesh.colors[3], vertex->color);
}

}  // namespace
}  // namespace holms
