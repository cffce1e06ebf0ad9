// The interaction effects' gym: the scene's lighting and what overrides it (the sun's direction, the
// ocean's material, the fog of a dusk, ambient bands, lamps and signs), particle systems coloured, prewarmed,
// switched and copied onto, lightning that builds up and strikes, a screen that switches when a light is
// collected, particles that grow near a sweet spot, a trail behind Odile and a screen distortion when the
// interact button finds nothing. Played by the game on its shipped script, and stepped frame by frame on it.

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/AlienFX.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "interaction/effects/InteractionDistortEffect.h"
#include "interaction/effects/LightingOverrides.h"
#include "interaction/effects/Lightning.h"
#include "interaction/effects/ParticleComponents.h"
#include "rendering/lighting/SceneLightingController.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Color;

constexpr const char* kGym = "Gym_InteractionEffects";

TEST(GymInteractionEffects, TheShippedScriptShowsTheSparksTheStrikeTheScreenAndTheHum)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 481u);
    // A copy of the spark blueprint rides every live particle of its system: one more each tenth of a
    // second, up to the twenty the system holds.
    EXPECT_EQ(run.DrawnIn(30, "Spark").size(), 5u);
    EXPECT_EQ(run.DrawnIn(120, "Spark").size(), 20u);
    // The main lightning hums from the start; after two seconds in the hot range the alternative one
    // strikes, and the strike's state machine switches the lamp off.
    EXPECT_EQ(run.VoiceStarts("LightningHold"), std::vector<int>{0});
    EXPECT_TRUE(run.IsDrawnIn(100, "StruckLamp"));
    EXPECT_FALSE(run.IsDrawnIn(160, "StruckLamp"));
    // The screen shows its collected state from its animation's event (at 3 s).
    EXPECT_TRUE(run.IsDrawnIn(170, "Screen_Off"));
    EXPECT_FALSE(run.IsDrawnIn(170, "Screen_On"));
    EXPECT_TRUE(run.IsDrawnIn(190, "Screen_On"));
    EXPECT_FALSE(run.IsDrawnIn(190, "Screen_Off"));
    // Pressing X with nothing to use.
    EXPECT_EQ(run.FirstEvent("interact button pressed with nothing to use"), 240);
}

class GymInteractionEffectsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    template <class T>
    static T* On(const char* name)
    {
        engine::GameObject* object = Find(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static float Float(const engine::Material* material, const char* name)
    {
        return material->GetFloat(engine::Shader::PropertyToID(name));
    }
};

TEST_F(GymInteractionEffectsInPlay, TheLightingOverridesTakeTheSunTheOceanTheFogTheLampsAndTheSigns)
{
    engine::AlienFX::SetPresent(true);
    PlayTo(90);
    const SceneLightingController* lighting = SceneLightingController::instance();
    ASSERT_NE(lighting, nullptr);
    // The sun turned to the target's rotation over a second; the ocean's material is the override's.
    engine::test::ExpectSameRotation(On<engine::Light>("Sun")->GetTransform()->GetRotation(),
                                     Find("SunTarget")->GetTransform()->GetRotation(), 1e-3f);
    EXPECT_EQ(lighting->oceanMaterialOverride()->GetResourcePath(), "Gym/Effects/Sea");
    // The dusk's fog and ambient colour, every frame.
    engine::test::ExpectNear(engine::RenderSettings::Get().fogColor, Color(0.9f, 0.4f, 0.2f, 1.0f));
    EXPECT_EQ(engine::RenderSettings::Get().fogEndDistance, 80.0f);
    // The ambient bands are kept in order of where they start.
    const auto& bands = On<AmbientLightController>("AmbientBands")->groups;
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_LT(bands[0].start, bands[1].start);
    // The lamp's colour is overridden; the signs are halfway to blue.
    engine::test::ExpectNear(On<engine::Light>("Lamp")->color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    engine::test::ExpectNear(On<engine::SpriteRenderer>("Sign_A")->color, Color(0.5f, 0.5f, 1.0f, 1.0f));
    // With lighting hardware present, its colour blended towards the lighting state's over half a second.
    const auto& requests = engine::AlienFX::GetRequests();
    ASSERT_GT(requests.size(), 2u);
    EXPECT_NE(requests.front().colour, requests.back().colour);
    engine::test::ExpectNear(requests.back().colour, Color(0.2f, 0.4f, 1.0f, 1.0f), 1e-3f);
    engine::AlienFX::SetPresent(false);
}

TEST_F(GymInteractionEffectsInPlay, TheParticleSystemsAreColouredSwitchedAndPrewarmed)
{
    PlayTo(2);
    EXPECT_GT(On<engine::ParticleSystem>("Embers")->GetParticles().size(), 5u) << "a whole loop already";
    PlayTo(60);
    // The sparks are painted green, the glow by how far each particle is from Odile.
    for (const engine::Particle& particle : On<engine::ParticleSystem>("Sparks")->GetParticles())
        EXPECT_EQ(particle.startColor, engine::Color32(0, 255, 0, 255));
    const auto& glow = On<engine::ParticleSystem>("Glow")->GetParticles();
    ASSERT_FALSE(glow.empty());
    EXPECT_NE(glow.front().startColor, engine::Color32(255, 255, 255, 255));
    // The clouds at half opacity, shaded from the named shadow colour to the highlight; the hidden set is
    // switched off; the dusk cloud takes the dusk pair.
    EXPECT_EQ(On<ParticleCloudColour>("Cloud_Day")->alpha, 0.5f);
    const auto& hidden = On<SetChildCloudAlpha>("HiddenClouds")->clouds;
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_FALSE(hidden.front()->GetGameObject()->GetActiveSelf()) << "a cloud of no opacity is hidden";
    const auto* dusk = On<ParticleCloudColourLerp>("Cloud_Dusk");
    engine::test::ExpectNear(dusk->highlightColour(), Color(1.0f, 0.5f, 0.0f, 1.0f));
    engine::test::ExpectNear(dusk->shadowColour(), Color(0.5f, 0.0f, 0.0f, 1.0f));
    // The fountain that is told to play plays; the other one is stopped and cleared.
    EXPECT_FALSE(On<engine::ParticleSystem>("Fountain")->GetParticles().empty());
    EXPECT_TRUE(On<engine::ParticleSystem>("DryFountain")->GetParticles().empty());
}

TEST_F(GymInteractionEffectsInPlay, SweetSpotParticlesAndTheTrailFollowOdile)
{
    auto* interest = On<engine::ParticleSystem>("Interest");
    float most = 0.0f;
    for (int frame = 1; frame <= 300; frame += 5)
    {
        PlayTo(frame);
        most = std::max(most, interest->emission.rateOverTime);
    }
    EXPECT_GT(most, 35.0f) << "near the sweet spot's middle";
    PlayTo(480);
    EXPECT_EQ(interest->emission.rateOverTime, 0.0f) << "past it";
    const auto* trail = On<engine::LineRenderer>("Trail");
    EXPECT_EQ(trail->GetPositionCount(), 8) << "the trail keeps its last eight points";
}

TEST_F(GymInteractionEffectsInPlay, TheLightningBuildsUpStrikesAndTheLanternTakesTheNewLight)
{
    auto* main = On<LightningChain>("MainBolt");
    auto* alt = On<LightningChain>("AltBolt");
    auto* deco = On<LightningChain>("DecoBolt");
    PlayTo(60);
    EXPECT_TRUE(main->IsHumming());
    EXPECT_GT(alt->lerpValue(), 0.3f) << "building up in the hot range";
    EXPECT_GT(deco->lerpValue(), 0.5f) << "the decoration grows towards the main value";
    auto* lantern = On<engine::Light>("Lantern");
    EXPECT_FLOAT_EQ(lantern->intensity, 0.5f) << "before the strike";
    PlayTo(240);
    EXPECT_TRUE(On<LightningBuildup>("Buildup")->didStrike);
    EXPECT_GT(lantern->intensity, 2.5f) << "the strike's state machine sets the light, which fades there";
}

TEST_F(GymInteractionEffectsInPlay, TheInteractButtonWithNothingToUsePulsesTheScreen)
{
    PlayTo(239);
    const engine::Material* material =
        On<InteractionDistortEffect>("InteractionDistort")->GetShaderMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(Float(material, "_PulseAmount"), 0.0f);
    PlayTo(256);
    EXPECT_GT(Float(material, "_PulseAmount"), 0.8f) << "at the pulse's peak";
    PlayTo(300);
    EXPECT_FLOAT_EQ(Float(material, "_PulseAmount"), 0.0f) << "over after half a second";
}

}  // namespace
}  // namespace holms
