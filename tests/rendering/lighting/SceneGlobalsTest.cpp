/*
 * Checks components that turn scene objects into shader globals or material values: the fog box,
 * the plane scales, the sky fade, the shadow projector and the foliage bending. Each test creates
 * its objects in the scene made by SetUp, steps the engine so the components run, and reads the
 * result back through Shader, a material or RenderSettings. Several first assert that a value is
 * absent, so that its later presence can be put down to the one field changed in between.
 */
#include "rendering/lighting/SceneGlobals.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class SceneGlobalsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
    }
    engine::Scene scene;
};

TEST_F(SceneGlobalsTest, TheFogCameraPublishesItsCentreAndInverseSize)
{
    // The anchor object stands at the origin before the box is made; the centre is then expected
    // at x 0 and y 8.
    engine::GameObject::Create("Environment", scene)->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    FogStencilBox* box = FogStencilBox::Initialise();
    ASSERT_NE(box, nullptr);
    // A second call gives back the existing box instead of making another.
    EXPECT_EQ(FogStencilBox::Initialise(), box);
    EXPECT_EQ(box->GetGameObject()->GetName(), "FogStencilCamera");
    Step();
    const engine::Vector4 centre = engine::Shader::GetGlobalVector("QZX_FogCenter");
    EXPECT_NEAR(centre.y, 8.0f, 1e-4f);
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    const engine::Vector4 inverse = engine::Shader::GetGlobalVector("QZX_InverseFogSize");
    // The reciprocals stand for a box of 36 x 40 x 36 units.
    EXPECT_NEAR(inverse.x, 1.0f / 36.0f, 1e-6f);
    EXPECT_NEAR(inverse.y, 1.0f / 40.0f, 1e-6f);
    EXPECT_NEAR(inverse.z, 1.0f / 36.0f, 1e-6f);
    EXPECT_FLOAT_EQ(box->cam->depth, -20.0f);

    // When the fog camera goes, the fallback texture takes its place.
    engine::Texture fallback("NoFog");
    auto* fixer = engine::GameObject::Create("Fixer", scene)->AddComponent<FogBugFixerUpperer>();
    fixer->textureToReplaceFog.Reset(&fallback);
    // Gives the fixer a frame while the fog camera still exists; the step after Destroy is the one
    // in which it finds the camera gone.
    Step();
    engine::Object::Destroy(box->GetGameObject());
    Step();
    EXPECT_EQ(engine::Shader::GetGlobalTexture("QZX_FogTexture"), &fallback);
}

TEST_F(SceneGlobalsTest, PlaneScalesComeFromTheFourNumbersInTheMeshName)
{
    struct Case
    {
        const char* meshName;
        bool written;
    };
    // The first name holds four numbers, 10, 20, 5 and 4, and the second only three, which must
    // leave the material unwritten.
    for (const Case& c : {Case{"Plane_10x20_5-4", true}, Case{"Plane_10x20_5", false}})
    {
        engine::Mesh mesh(c.meshName);
        // A fresh material for each case, so properties written in the first cannot show up in the
        // second.
        engine::Material material("Plane");
        engine::GameObject* object = engine::GameObject::Create("Plane", scene);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(&mesh);
        object->AddComponent<engine::MeshRenderer>();
        auto* plane = object->AddComponent<CustomPlaneValuesToShader>();
        plane->targetMaterial.Reset(&material);
        Step();
        const int u = engine::Shader::PropertyToID("_WorldScaleU1");
        const int v = engine::Shader::PropertyToID("_WorldScaleV1");
        EXPECT_EQ(material.HasProperty(u), c.written) << c.meshName;
        if (c.written)
        {
            EXPECT_FLOAT_EQ(material.GetFloat(u), 20.0f);
            EXPECT_FLOAT_EQ(material.GetFloat(v), 100.0f);
        }
    }
}

TEST_F(SceneGlobalsTest, TheSkyFadesOnlyWhenAlphaChanges)
{
    const int top = engine::Shader::PropertyToID("_Top");
    engine::Material sky("Sky");
    sky.SetColor(top, engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    engine::RenderSettings::SetSkybox(&sky);
    engine::Material target("Night");
    target.SetColor(top, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    auto* fade = engine::GameObject::Create("Fade", scene)->AddComponent<SkyboxFade>();
    fade->targetSky.Reset(&target);
    // Two frames with alpha unchanged: the fade has already put its own sky in place, but the
    // missing global shows that no blend has run.
    Step(2);
    ASSERT_NE(fade->CurrentSky(), nullptr);
    EXPECT_EQ(engine::RenderSettings::Get().skybox.Get(), fade->CurrentSky());
    EXPECT_FALSE(engine::Shader::HasGlobal("_GlobalSkyTopColor"));
    fade->alpha = 0.5f;
    Step();
    // Halfway from black to white gives 0.5 in each colour channel, while alpha stays 1 because
    // both ends have it.
    EXPECT_EQ(engine::Shader::GetGlobalColor("_GlobalSkyTopColor"), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(sky.GetColor(top), engine::Color(0.0f, 0.0f, 0.0f, 1.0f)) << "the scene's own sky is left";
    // The copy stays the sky after the fade goes.
    engine::Object::Destroy(fade->GetGameObject());
    Step();
    ASSERT_NE(engine::RenderSettings::Get().skybox.Get(), nullptr);
    EXPECT_EQ(engine::RenderSettings::Get().skybox->GetColor(top), engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(SceneGlobalsTest, TheShadowProjectorPublishesItsMatricesAndBakesOnlyInRealTime)
{
    engine::GameObject* object = engine::GameObject::Create("ShadowCam", scene);
    auto* camera = object->AddComponent<engine::Camera>();
    auto* projector = object->AddComponent<ShadowProjector>();
    projector->_shadowMapShader = "Hidden/ShadowMap";
    // With real-time shadows off, a frame publishes the matrix and camera settings but neither
    // renders nor sets a shadow map.
    Step();
    EXPECT_TRUE(engine::Shader::HasGlobal("_ShadowMapMat"));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalVector("_CameraSettings").x, camera->farClipPlane + 0.2f);
    EXPECT_FALSE(engine::Shader::HasGlobal("_GlobalShadowMap"));
    EXPECT_FALSE(engine::Shader::HasGlobal("_ShadowMap"));
    EXPECT_EQ(camera->GetRenderCount(), 0);
    projector->_realTimeShadow = true;
    Step();
    EXPECT_EQ(camera->GetRenderCount(), 1);
    EXPECT_EQ(camera->GetLastReplacementShader(), "Hidden/ShadowMap");
    // The camera ends up disabled although it has rendered once, so that render was asked for by
    // the projector and is not an ordinary camera pass.
    EXPECT_FALSE(camera->GetEnabled());
    EXPECT_TRUE(camera->orthographic);
    EXPECT_NE(engine::Shader::GetGlobalTexture("_ShadowMap"), nullptr) << "kept for the frame's shaders";
    EXPECT_EQ(engine::RenderTexture::GetTemporaryCount(), 1);
    // A second bake needs a map as well; a temporary count still at one shows that maps do not
    // pile up from frame to frame.
    Step();
    EXPECT_EQ(engine::RenderTexture::GetTemporaryCount(), 1) << "the last map is given back when replaced";

    auto* foliage = object->AddComponent<FoliageObstacleBending>();
    // Only this one of the two obstacles is assigned; the other one's global must stay unset
    // instead of being published as zero.
    foliage->odileTransform.Reset(engine::GameObject::Create("Odile", scene)->GetTransform());
    foliage->odileTransform->SetPosition({1.0f, 2.0f, 3.0f});
    Step();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_obstacleOdile"), engine::Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    EXPECT_FALSE(engine::Shader::HasGlobal("_obstacleCassor"));
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_bendAmount"), 1.0f);
}

}  // namespace
}  // namespace holms
