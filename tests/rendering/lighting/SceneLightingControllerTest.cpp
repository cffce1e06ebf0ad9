/*
 * Runs the controller that applies a lighting state to a scene, together with the fog, sky and
 * named-colour classes around it. MakeController hands it the fixture's state and activates it;
 * the first Step starts it, which finds or makes a sun, adds a fog controller, fills a container
 * with blueprint instances and raises two events. Tests then change the state or the controller
 * and apply again, either directly or through SetSettings. The fog and sky controllers are also
 * tested alone, without a lighting state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/Transform.h"
#include "engine/event/Subscription.h"
#include "engine/math/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneNamedColour.h"
#include "tests/foundation/ContentFolderFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Shader;
using holms::SceneLightingController;
using holms::SceneLightingSettings;
using holms::SceneNamedColour;

namespace
{
class SceneLightingControllerTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The files must exist before the Load calls further down. Snow is not loaded here; a
        // later test swaps it in for Rain.
        WriteResource("Rain.blueprint.json", R"({"root": {"name": "Rain"}})");
        WriteResource("Clouds.blueprint.json", R"({"root": {"name": "Clouds"}})");
        WriteResource("Snow.blueprint.json", R"({"root": {"name": "Snow"}})");
        state.GlobalHighlightColor = Color::Yellow();
        state.LinearFogTop = 8.0f;
        state.ProjectionFogMultiplier = 0.75f;
        state.defaultLightAngle = engine::Vector3(0.0f, -1.0f, 0.0f);
        state.environmentParticles = engine::Resources::Load<engine::Blueprint>("Rain");
        state.skyboxBlueprint = engine::Resources::Load<engine::Blueprint>("Clouds");
    }

    // The object stays inactive until settingsA is set, so the controller never starts without its
    // state. It refers to the fixture's state, so a test's later edits to that state take effect
    // at the next application.
    SceneLightingController* MakeController()
    {
        GameObject* object = GameObject::Create("Lighting");
        object->SetActive(false);
        auto* controller = object->AddComponent<SceneLightingController>();
        controller->settingsA = &state;
        object->SetActive(true);
        return controller;
    }

    // Names come in child order, so a comparison checks order as well as content. Without a
    // container the list is empty.
    static std::vector<std::string> ContainerChildren(SceneLightingController* controller)
    {
        std::vector<std::string> names;
        engine::Transform* container = controller->GetTransform()->Find("Container");
        if (!container)
            return names;
        for (int i = 0; i < container->GetChildCount(); ++i)
            names.push_back(container->GetChild(i)->GetGameObject()->GetName());
        return names;
    }

    SceneLightingSettings state;
};
}  // namespace

TEST_F(SceneLightingControllerTest, StartAppliesThePlacesTheSunAndTellsListenersInOrder)
{
    // Declared before the subscriptions whose callbacks write to it, so it outlives them.
    std::vector<std::string> heard;
    // Both subscriptions come before the controller exists, otherwise the application made at
    // start would go unheard.
    engine::Subscription changed =
        SceneLightingController::OnSceneLightingChanged.Subscribe([&] { heard.push_back("changed"); });
    engine::Subscription materials =
        SceneLightingController::OnSceneLightingMaterialsPropertiesChanged.Subscribe(
            [&](holms::RendererMaterialPropertyData*, holms::VertexPaintColourGroup*)
            { heard.push_back("materials"); });
    SceneLightingController* controller = MakeController();
    Step();
    // One frame brings exactly one application: each event once, the general one first.
    EXPECT_EQ(heard, (std::vector<std::string>{"changed", "materials"}));
    EXPECT_EQ(Shader::GetGlobalColor("QZX_GlobalHighlightColor"), Color::Yellow());
    ASSERT_TRUE(controller->fogController);
    EXPECT_FLOAT_EQ(controller->fogController->LinearFogTop, 8.0f);

    engine::Light* sun = controller->directionalLight.Get();
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetName(), "World Light");
    EXPECT_EQ(sun->GetTransform()->GetParent(), controller->GetTransform());
    // The sun stands ten units up and points straight down, as the state's angle asks. Both are
    // compared by distance because the results may carry rounding.
    EXPECT_LT(engine::Distance(sun->GetTransform()->GetPosition(), engine::Vector3(0.0f, 10.0f, 0.0f)),
              1e-4f);
    EXPECT_LT(engine::Distance(sun->GetTransform()->GetForward(), engine::Vector3(0.0f, -1.0f, 0.0f)), 1e-3f);
    EXPECT_EQ(sun->type, engine::LightType::Directional);

    // Two more frames bring the second application, and with it another pair of events.
    Step(2);
    EXPECT_EQ(heard.size(), 4u) << "applied once more shortly after starting";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_LinearFogTop"), 8.0f)
        << "published by the fog controller it added";
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_ProjectionFogMultiplier"), 0.75f);
}

TEST_F(SceneLightingControllerTest, UsesADirectionalLightOfTheScene)
{
    engine::Light* spot = GameObject::Create("Spot")->AddComponent<engine::Light>();
    spot->type = engine::LightType::Spot;
    SceneLightingController* controller = MakeController();
    Step();
    EXPECT_NE(controller->directionalLight.Get(), spot) << "a light that is not directional is not used";

    // Clears the first half's objects, so the sun made there cannot be found again. The old
    // pointers are dead from here on, which is why controller is assigned anew.
    ResetWorld();
    engine::Light* directional = GameObject::Create("Sunny")->AddComponent<engine::Light>();
    directional->type = engine::LightType::Directional;
    controller = MakeController();
    Step();
    EXPECT_EQ(controller->directionalLight.Get(), directional);
    // A light taken over from the scene is renamed, just like one the controller makes itself.
    EXPECT_EQ(directional->GetName(), "World Light");
}

TEST_F(SceneLightingControllerTest, EveryApplicationRemakesTheBlueprintsAndLeavesOneOfEach)
{
    SceneLightingController* controller = MakeController();
    Step();
    EXPECT_EQ(ContainerChildren(controller), (std::vector<std::string>{"Rain", "Clouds"}));
    engine::GameObject* rain = controller->GetTransform()->Find("Container")->GetChild(0)->GetGameObject();
    // A Ref reads null once its object is destroyed, so it can still be asked about the first Rain
    // after that object is gone; the raw pointer could not.
    const engine::Ref<engine::GameObject> firstRain(rain);

    for (int frame = 0; frame < 3; ++frame)
    {
        // The second call comes before the frame has ended, when the instances of the first are
        // still new. The children are compared only after Step, once removed objects have gone.
        controller->SetSettings(&state);
        controller->SetSettings(&state);
        Step();
        EXPECT_EQ(ContainerChildren(controller), (std::vector<std::string>{"Rain", "Clouds"}))
            << "two applications in one frame leave one of each once the frame has ended";
    }
    EXPECT_EQ(firstRain.Get(), nullptr) << "a blend that applies every frame remakes the particles";

    state.environmentParticles = engine::Resources::Load<engine::Blueprint>("Snow");
    controller->ApplySettings();
    controller->ApplySettings();
    Step();
    EXPECT_EQ(ContainerChildren(controller), (std::vector<std::string>{"Snow", "Clouds"}))
        << "two applications in one frame leave one of each";

    // The state still names Snow at this point, so Rain in the result can only come from the
    // controller's own field.
    controller->environmentParticles = engine::Resources::Load<engine::Blueprint>("Rain");
    controller->ApplySettings();
    Step();
    EXPECT_EQ(ContainerChildren(controller), (std::vector<std::string>{"Rain", "Clouds"})) << "its own wins";
}

TEST_F(SceneLightingControllerTest, OceanTakesTheStatesMaterialUnlessOverridden)
{
    GameObject* ocean = GameObject::Create("Sea");
    // The object is named Sea, so it is the tag that lets the controller find it.
    ocean->SetTag("Ocean");
    auto* renderer = ocean->AddComponent<engine::MeshRenderer>();
    // Both materials use the same shader name; the checks compare pointers, not contents.
    engine::Material calm("Water");
    engine::Material stormy("Water");
    state.oceanMaterial = &calm;
    SceneLightingController* controller = MakeController();
    Step();
    EXPECT_EQ(renderer->GetSharedMaterial(), &calm);
    controller->SetOceanMaterialOverride(&stormy);
    EXPECT_EQ(renderer->GetSharedMaterial(), &calm) << "the override waits for the next application";
    // No Step follows: the renderer has the new material as soon as ApplySettings returns.
    controller->ApplySettings();
    EXPECT_EQ(renderer->GetSharedMaterial(), &stormy);
}

TEST_F(SceneLightingControllerTest, NamedColourReadsTheCurrentStateOrFallsBack)
{
    // Three cases: a key the state will hold, a key it lacks, and no key at all.
    SceneNamedColour highlight("CloudHighlight");
    SceneNamedColour unknown("Unknown");
    SceneNamedColour unkeyed;
    unkeyed._colour = Color::Blue();
    highlight._colour = Color::Red();
    EXPECT_EQ(highlight.colour(), Color::Red()) << "no controller: the fallback";
    EXPECT_FALSE(highlight.HasColour());

    state.namedColours = {{"CloudHighlight", Color::Green()}};
    // There is no Step here either, so activation alone must make the state available to named
    // colours.
    MakeController();
    EXPECT_EQ(highlight.colour(), Color::Green());
    EXPECT_TRUE(highlight.HasColour());
    EXPECT_EQ(unknown.colour(), Color::White()) << "a key the state lacks reads white, not the fallback";
    EXPECT_FALSE(unknown.HasColour());
    // Without a key the state is not consulted, and its own colour is used even while a controller
    // is present.
    EXPECT_EQ(unkeyed.colour(), Color::Blue());
}

TEST_F(SceneLightingControllerTest, WithoutAStateNothingIsApplied)
{
    int heard = 0;
    engine::Subscription changed =
        SceneLightingController::OnSceneLightingChanged.Subscribe([&] { ++heard; });
    // Created active and never given a state, unlike the objects from MakeController.
    GameObject* object = GameObject::Create("Lighting");
    auto* controller = object->AddComponent<SceneLightingController>();
    // Three frames cover both the application at start and the repeat that follows it when there
    // is a state.
    Step(3);
    EXPECT_EQ(heard, 0);
    ASSERT_TRUE(controller->directionalLight) << "the sun is still found";
    EXPECT_EQ(controller->GetTransform()->Find("Container"), nullptr);
}

// Needs no content folder, so it builds on the plain engine fixture.
class FogControllerTest : public EngineTest
{
};

TEST_F(FogControllerTest, ProjectionMultiplierIsPublishedOnlyAtStart)
{
    auto* fog = GameObject::Create("Fog")->AddComponent<holms::FogController>();
    Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_ProjectionFogMultiplier"), 0.5f);
    // Both fields change after the start. The next frame publishes the new fog bottom, but the
    // multiplier keeps the 0.5 it was given at start.
    fog->ProjectFogMult = 2.0f;
    fog->LinearFogBottom = 4.0f;
    Step();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_ProjectionFogMultiplier"), 0.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("QZX_LinearFogBottom"), 4.0f);
}

class SkyboxControllerTest : public EngineTest
{
};

TEST_F(SkyboxControllerTest, SkyColoursFromTheGradientsEdgesOrTheMaterialsColours)
{
    engine::Texture gradient("Gradient");
    // The two edge pixels differ from each other and from the green between them, so sampling the
    // wrong column or swapping the ends would show.
    gradient.SetPixels(4, 1, {Color::Red(), Color::Green(), Color::Green(), Color::Blue()});
    engine::Material sky("Sky");
    sky.SetTexture(Shader::PropertyToID("_MainTex"), &gradient);
    holms::SkyboxController::UpdateSkyboxMaterial(&sky);
    EXPECT_EQ(engine::RenderSettings::Get().skybox.Get(), &sky);
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalSkyTopColor"), Color::Blue()) << "right edge";
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalSkyBottomColor"), Color::Red()) << "left edge";

    // Has no _MainTex, so the colours have to come from _Top and _Bottom.
    engine::Material flat("Sky");
    flat.SetColor(Shader::PropertyToID("_Top"), Color::Cyan());
    flat.SetColor(Shader::PropertyToID("_Bottom"), Color::Magenta());
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Skybox>();
    camera->SetMaterial(&flat);
    auto* controller = GameObject::Create("Sky")->AddComponent<holms::SkyboxController>();
    // The gradient sky is still the one in RenderSettings; cyan afterwards shows that the camera's
    // material was preferred.
    controller->skybox = camera;
    controller->UpdateFog();
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalSkyTopColor"), Color::Cyan()) << "the camera's sky wins";
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalSkyBottomColor"), Color::Magenta());
    // A null material must leave the published colours as they were.
    holms::SkyboxController::UpdateSkyboxShader(nullptr);
    EXPECT_EQ(Shader::GetGlobalColor("_GlobalSkyTopColor"), Color::Cyan());
}
