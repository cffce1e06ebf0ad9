/*
 * Checks the lighting effects that react to changed settings: device lights that blend towards the
 * scene's colour, overrides that repaint a light, a sprite, particles or the ocean, and snapshots
 * that put render and lightmap settings back. The fixture gives each test a scene and one settings
 * object that the controller points at. A test edits a field, raises OnSceneLightingChanged where
 * the device lights have to notice, and then steps frames to let the components act. AlienFX,
 * RenderSettings and LightmapSettings are engine-wide, so the tests read and write them directly.
 */
#include "interaction/effects/LightingOverrides.h"
#include "platform/ConsoleStoreShells.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/AlienFX.h"
#include "interaction/beacons/EndBeacon.h"
#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class LightingOverridesTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("Level");
    }

    // Adds the controller while its object is inactive, so that settingsA is already set when
    // SetActive(true) brings the component to life.
    SceneLightingController* MakeController()
    {
        engine::GameObject* object = engine::GameObject::Create("Lighting", scene);
        object->SetActive(false);
        auto* controller = object->AddComponent<SceneLightingController>();
        controller->settingsA = &state;
        object->SetActive(true);
        return controller;
    }

    engine::Scene scene;
    // The controller holds the address of this member and no copy, so a test can edit it in place.
    // The edit announces nothing by itself; the test raises OnSceneLightingChanged for that.
    SceneLightingSettings state;
};

TEST_F(LightingOverridesTest, DeviceLightsBlendToEachNewStateAndAreLeftAloneWithoutADevice)
{
    auto* controller = MakeController();
    auto* hardware =
        engine::GameObject::Create("Hardware", scene)->AddComponent<SceneLightingHardwareController>();
    Step();
    state.AlienFXColour = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    SceneLightingController::OnSceneLightingChanged.Raise();
    Step(10);
    EXPECT_TRUE(engine::AlienFX::GetRequests().empty()) << "no device: nothing is sent";

    engine::AlienFX::SetPresent(true);
    // The event is raised again once a device is present, and a single frame is then enough for
    // the first request to go out.
    SceneLightingController::OnSceneLightingChanged.Raise();
    Step();
    ASSERT_FALSE(engine::AlienFX::GetRequests().empty());
    EXPECT_EQ(engine::AlienFX::GetRequests().front().lightMask, 0x07FFFFFFu);
    // Red is heading for 1, so a value between 0 and 0.1 after one frame shows a gradual blend
    // that has begun and has not jumped to its end.
    const float early = engine::AlienFX::GetRequests().back().colour.r;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.1f);
    // The same colour again restarts nothing.
    const size_t before = engine::AlienFX::GetRequests().size();
    SceneLightingController::OnSceneLightingChanged.Raise();
    Step();
    // One request more is the ordinary one for the frame just stepped. The raise itself adds none,
    // so a listener must compare the new colour with its current target before starting a blend.
    EXPECT_EQ(engine::AlienFX::GetRequests().size(), before + 1);
    // 150 frames are 2.5 s at sixty frames a second, enough for the blend to finish. The
    // comparison is exact, so the blend has to land on the target and not merely come close.
    Step(150);
    EXPECT_EQ(hardware->currentColour, state.AlienFXColour);
    EXPECT_EQ(engine::AlienFX::GetRequests().back().colour, state.AlienFXColour);

    // A beacon flash goes up to the flash colour and ends on the colour reached.
    const size_t flashStart = engine::AlienFX::GetRequests().size();
    // Only requests from flashStart onwards are searched. The state colour is pure red with green
    // 0, so a green above 0.9 can come only from the flash, and the last request shows the return
    // to red within 60 frames.
    EndBeacon::OnBeaconLit.Raise(nullptr);
    Step(60);
    const auto& requests = engine::AlienFX::GetRequests();
    float brightest = 0.0f;
    for (size_t i = flashStart; i < requests.size(); ++i)
        brightest = std::max(brightest, requests[i].colour.g);
    EXPECT_GT(brightest, 0.9f);
    EXPECT_EQ(requests.back().colour, state.AlienFXColour);
    (void)controller;
}

// An initialised Chroma manager alone makes the device lighting present: the blend runs without AlienFX.
TEST_F(LightingOverridesTest, AnInitialisedChromaManagerIsDeviceLightingToo)
{
    MakeController();
    auto* hardware =
        engine::GameObject::Create("Hardware", scene)->AddComponent<SceneLightingHardwareController>();
    // The manager is added but not initialised, so for the first 150 frames it must not count as a
    // device and the hardware colour stays away from blue.
    auto* chroma = engine::GameObject::Create("Chroma", scene)->AddComponent<ChromaManager>();
    Step();
    state.AlienFXColour = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    SceneLightingController::OnSceneLightingChanged.Raise();
    Step(150);
    EXPECT_NE(hardware->currentColour, state.AlienFXColour)
        << "a manager that did not initialise is no device";

    chroma->isInitialised = true;
    // Setting the flag is followed by another raise, and the blend then has 150 frames to reach
    // blue. AlienFX was never made present, so its request list has to stay empty throughout.
    SceneLightingController::OnSceneLightingChanged.Raise();
    Step(150);
    EXPECT_EQ(hardware->currentColour, state.AlienFXColour);
    EXPECT_TRUE(engine::AlienFX::GetRequests().empty());
}

TEST_F(LightingOverridesTest, OverridesChangeColoursOnlyWhenTheirSwitchChanges)
{
    engine::GameObject* object = engine::GameObject::Create("Lamp", scene);
    auto* light = object->AddComponent<engine::Light>();
    light->color = engine::Color(0.2f, 0.2f, 0.2f, 1.0f);
    auto* lightOverride = object->AddComponent<OverrideLightColour>();
    lightOverride->overrideColour = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    Step();
    // The switch is compared once a frame, so a change that is undone before the next step is not
    // seen and the lamp keeps its 0.2 grey.
    lightOverride->willOverride = true;
    lightOverride->willOverride = false;  // on and off in one frame
    Step();
    EXPECT_EQ(light->color, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    lightOverride->willOverride = true;
    Step();
    EXPECT_EQ(light->color, lightOverride->overrideColour);
    // Switching off has to bring back the lamp's own colour, so the override must remember it
    // before painting over it.
    lightOverride->willOverride = false;
    Step();
    EXPECT_EQ(light->color, engine::Color(0.2f, 0.2f, 0.2f, 1.0f));

    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    auto* spriteOverride = object->AddComponent<OverrideSpriteColour>();
    Step();
    // The sprite is black when the override starts and turns blue afterwards. With the strength
    // still at 0 the override must leave that later change alone.
    sprite->color = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    Step();
    EXPECT_EQ(sprite->color, engine::Color(0.0f, 0.0f, 1.0f, 1.0f)) << "strength 0 at start changes nothing";
    spriteOverride->overrideStrength = 0.5f;
    Step();
    // Half of the starting black and half of white give 0.5 in red, green and blue. Mixing from
    // the later blue with white would have left the blue channel at 1.
    EXPECT_EQ(sprite->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(LightingOverridesTest, AParticleOverridePaintsTheFirstThousandAndKeepsTheRest)
{
    auto* system = engine::GameObject::Create("Sparks", scene)->AddComponent<engine::ParticleSystem>();
    // The limit is raised above 1100 so that the system has room for the whole set, and the
    // lifetimes of 100 s keep particles from expiring during the step.
    system->main.maxParticles = 1200;
    std::vector<engine::Particle> particles(1100);
    for (auto& particle : particles)
        particle.remainingLifetime = particle.startLifetime = 100.0f;
    system->SetParticles(particles);
    auto* paint = system->GetGameObject()->AddComponent<OverrideParticleColour>();
    paint->overrideColour = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    paint->willOverride = true;
    Step();
    const auto& live = system->GetParticles();
    ASSERT_EQ(live.size(), 1100u);
    // Index 999 is the thousandth particle and the last one painted. Index 1000 keeps its white,
    // and the count of 1100 shows that writing back the painted ones does not cut off the rest.
    EXPECT_EQ(live[999].startColor, engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(live[1000].startColor, engine::Color32(255, 255, 255, 255));
}

TEST_F(LightingOverridesTest, OceanOverridesLastLinkedWinAndASnapshotRestoresTheSettings)
{
    auto* controller = MakeController();
    engine::Material a("OceanA");
    engine::Material b("OceanB");
    auto* first = engine::GameObject::Create("A", scene)->AddComponent<OceanMaterialOverride>();
    first->oceanMaterialOverride.Reset(&a);
    auto* second = engine::GameObject::Create("B", scene)->AddComponent<OceanMaterialOverride>();
    second->oceanMaterialOverride.Reset(&b);
    // Link order decides, not creation order: the second link takes the place of the first.
    first->PlayMode_Link();
    second->PlayMode_Link();
    EXPECT_EQ(controller->oceanMaterialOverride(), &b);
    // Destroying the override that is not in force must not clear the one that is. Once the second
    // goes too, nothing is left and the controller reports null.
    engine::Object::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(controller->oceanMaterialOverride(), &b);
    engine::Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(controller->oceanMaterialOverride(), nullptr);

    CopyRenderSettings snapshot;
    engine::RenderSettings::Get().fogColor = engine::Color(0.1f, 0.2f, 0.3f, 1.0f);
    snapshot.Capture();
    // The SunAnimator overwrites the fog colour within one frame, which gives the snapshot
    // something to undo. The check after Apply comes with no step in between, so the animator has
    // no chance to write again.
    engine::GameObject::Create("Sun", scene)->AddComponent<SunAnimator>();
    Step();
    EXPECT_EQ(engine::RenderSettings::Get().fogColor, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    snapshot.Apply();
    EXPECT_EQ(engine::RenderSettings::Get().fogColor, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));

    engine::Texture lightmap("Lightmap-0");
    engine::LightmapSettings::Get().lightmaps = {{&lightmap, nullptr}};
    engine::LightmapSettings::Get().lightmapsMode = engine::LightmapsMode::CombinedDirectional;
    CopyLightMapping baked;
    baked.Capture();
    // Resetting the settings to their defaults empties the lightmap list, so the entry and the
    // mode found after Apply can only come from the capture.
    engine::LightmapSettings::Get() = {};
    baked.Apply();
    ASSERT_EQ(engine::LightmapSettings::Get().lightmaps.size(), 1u);
    EXPECT_EQ(engine::LightmapSettings::Get().lightmaps[0].lightmapColor.Get(), &lightmap);
    EXPECT_EQ(engine::LightmapSettings::Get().lightmapsMode, engine::LightmapsMode::CombinedDirectional);
}

}  // namespace
}  // namespace holms
