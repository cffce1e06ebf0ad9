/*
 * Steps two light components through simulated time and checks what they do to the lamp they sit
 * on. One moves range and intensity with Perlin noise, the other raises timed flashes that fall
 * off to the light's own values. Each test builds an inactive lamp, adds and sets up the
 * component, and only then activates it, because activation is when the start values are captured.
 * After that, Step moves the clock and the expected numbers follow from the step length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/time/Time.h"
#include "rendering/lighting/LightFlicker.h"
#include "rendering/lighting/LightningFlicker.h"
#include "tests/support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using holms::LightFlicker;
using holms::LightningFlicker;

namespace
{
class LightFlickerTest : public EngineTest
{
protected:
    // The object is handed back inactive: callers add their component, set its fields and then
    // call SetActive(true). Blue is the base colour that the flash tests expect to get back.
    engine::Light* MakeLight(float intensity, float range = 10.0f)
    {
        GameObject* object = GameObject::Create("Lamp");
        object->SetActive(false);
        auto* light = object->AddComponent<engine::Light>();
        light->intensity = intensity;
        light->range = range;
        light->color = Color::Blue();
        return light;
    }
};

TEST_F(LightFlickerTest, NoiseMovesRangeAndIntensityAroundTheirStartValues)
{
    engine::Light* light = MakeLight(2.0f, 8.0f);
    auto* flicker = light->GetGameObject()->AddComponent<LightFlicker>();
    flicker->rate = 3.0f;
    light->GetGameObject()->SetActive(true);
    for (int frame = 1; frame <= 30; ++frame)
    {
        Step(0.1);
        SCOPED_TRACE(frame);
        // The timer advances by rate times frame time, 3 x 0.1 = 0.3 a step, so it reads 9.0 at
        // frame 30.
        EXPECT_NEAR(flicker->timer, 0.3f * static_cast<float>(frame), 1e-4f);
        // Recomputed from the component's own timer and seed, so the check holds whatever seed was
        // picked.
        const float n = engine::Mathf::PerlinNoise(flicker->timer, flicker->seed) - 0.5f;
        EXPECT_NEAR(light->range, 8.0f + n * 8.0f * 0.1f, 1e-5f);
        EXPECT_NEAR(light->intensity, 2.0f + n * 2.0f * 0.1f, 1e-5f);
        EXPECT_LE(std::abs(light->intensity - 2.0f), 0.1f) << "at most half the scale either way";
    }
    EXPECT_FLOAT_EQ(flicker->startRange, 8.0f);
    EXPECT_GE(flicker->seed, 0.0f);
    EXPECT_LE(flicker->seed, 1.0f);
}

TEST_F(LightFlickerTest, AStrikeFlashesItsCountThenFallsBackToTheBase)
{
    engine::Light* light = MakeLight(0.5f);
    auto* storm = light->GetGameObject()->AddComponent<LightningFlicker>();
    // Equal bounds take the chance out of the wait, which puts the first strike at one second.
    storm->minTimeBetweenStrikes = 1.0f;
    storm->maxTimeBetweenStrikes = 1.0f;
    storm->minFlashesPerStrike = 2;
    storm->maxFlashesPerStrike = 3;
    storm->flashIntensity = 4.0f;
    storm->flashColour = Color::White();
    storm->flashFalloffDuration = 0.5f;
    light->GetGameObject()->SetActive(true);
    EXPECT_EQ(storm->lightComponent.Get(), light);
    EXPECT_FLOAT_EQ(storm->baseIntensity, 0.5f);

    // Flashes at t = 1.0 and 1.3 (two, always: the upper count is excluded), each 0.3 s apart.
    int flashes = 0;
    float lastFlash = -1.0f;
    for (int frame = 0; frame < 200; ++frame)
    {
        Step(0.01);
        // A flash shows only as a change of lastFlashTime; the test against zero keeps a start
        // value from being counted as one.
        if (storm->lastFlashTime != lastFlash && storm->lastFlashTime > 0.0f)
        {
            lastFlash = storm->lastFlashTime;
            ++flashes;
        }
        // 1.9 is past the end of the last fall-off, 1.3 + 0.5 = 1.8, and still less than the
        // one-second gap after the first flash at 1.0.
        if (engine::Time::GetTime() > 1.9f)
            break;
    }
    EXPECT_EQ(flashes, 2);
    EXPECT_NEAR(lastFlash, 1.3f, 0.02f);
    EXPECT_FLOAT_EQ(storm->lastFlashIntensity, 4.0f);
    // Past the fall-off the light is back at its base and left alone.
    EXPECT_NEAR(light->intensity, 0.5f, 1e-4f);
    EXPECT_EQ(light->color, Color::Blue());
    // A value set by hand shows whether the component still writes: if it did, the next step would
    // bring back 0.5.
    light->intensity = 3.0f;
    Step(0.01);
    EXPECT_FLOAT_EQ(light->intensity, 3.0f);
}

TEST_F(LightFlickerTest, TheFallOffEasesFromTheFlashTowardsTheBase)
{
    engine::Light* light = MakeLight(1.0f);
    auto* storm = light->GetGameObject()->AddComponent<LightningFlicker>();
    // A wait of 100 s keeps the component's own strikes out, so the only flash is the one written
    // into its fields below.
    storm->minTimeBetweenStrikes = storm->maxTimeBetweenStrikes = 100.0f;
    storm->flashFalloffDuration = 1.0f;
    storm->flashColour = Color::Red();
    light->GetGameObject()->SetActive(true);
    Step(0.5);
    storm->lastFlashTime = engine::Time::GetTime();
    storm->lastFlashIntensity = 5.0f;
    Step(0.25);
    EXPECT_NEAR(light->intensity, 4.0f, 1e-4f) << "linear, a quarter of the way from 5 to 1";
    // Colour eases at the same pace as intensity: a quarter of the way from red to blue is (0.75,
    // 0, 0.25).
    EXPECT_EQ(light->color, engine::Lerp(Color::Red(), Color::Blue(), 0.25f));
}

// At 60 frames a second the last frame of a fall-off of 0.2 s comes at 11/12 of it: the next frame puts the
// light's own values back, and after that the light is left alone.
TEST_F(LightFlickerTest, AFallOffThatEndsBetweenFramesStillEndsOnTheBase)
{
    engine::Light* light = MakeLight(0.5f);
    auto* storm = light->GetGameObject()->AddComponent<LightningFlicker>();
    storm->minTimeBetweenStrikes = storm->maxTimeBetweenStrikes = 100.0f;
    storm->flashFalloffDuration = 0.2f;
    storm->flashColour = Color::White();
    light->GetGameObject()->SetActive(true);
    Step(1.0 / 60.0);
    storm->lastFlashTime = engine::Time::GetTime();
    storm->lastFlashIntensity = 8.0f;
    // Eleven frames are 0.183 s of 0.2 s, so the intensity is about 8 - 7.5 x 0.917 = 1.125, still
    // clearly above the base.
    Step(11, 1.0 / 60.0);
    EXPECT_GT(light->intensity, 1.0f) << "the last frame of the fall-off";
    Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(light->intensity, 0.5f);
    EXPECT_EQ(light->color, Color::Blue());
    light->intensity = 3.0f;
    Step(1.0 / 60.0);
    EXPECT_FLOAT_EQ(light->intensity, 3.0f) << "left alone";
}

}  // namespace
