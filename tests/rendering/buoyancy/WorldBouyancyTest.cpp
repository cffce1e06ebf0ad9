/*
 * Builds a small ocean in code, runs the engine for whole frames and compares the sampled water
 * height, normal and scroll with values worked out by hand. A test gives the material its wave
 * map, adds the ocean, moves the stage clock where time matters, and then steps so that the
 * components see the new state. Later tests put a float, a hand-over from physics or a splash
 * trigger on the same sea. The copied wave map is reached through the static
 * WorldBouyancy::noiseTexture(), so it does not belong to one ocean.
 */
#include "rendering/buoyancy/WorldBouyancy.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "rendering/buoyancy/BouyancyParticleTrigger.h"
#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;
using engine::test::ExpectNear;
using engine::test::ExpectSameRotation;

// An ocean whose wave map's green channel is `greenOf(x)` along its columns.
class WorldBouyancyTest : public EngineTest
{
protected:
    // The stage clock gets its host object here, before a test sets a time or steps. The material
    // has no wave map yet; each test that needs an ocean supplies one.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        material = std::make_unique<engine::Material>("Ocean");
        material->SetFloat(engine::Shader::PropertyToID("_WaveScale"), 1.0f);
        // WaveOffset() multiplies by this same 2, so the two must change together.
        material->SetFloat(engine::Shader::PropertyToID("_WaveAlt"), 2.0f);
        material->SetFloat(engine::Shader::PropertyToID("_WaveSpeed"), 1.0f);
    }

    // All 16 texels are equal, so neither the place sampled nor the scroll can change the height.
    // The fixture keeps the texture alive, because the material is handed only a raw pointer.
    void MakeMap(float green)
    {
        map = std::make_unique<engine::Texture>("Waves");
        map->SetPixels(4, 4, std::vector<engine::Color>(16, engine::Color(0.5f, green, 1.0f, 1.0f)));
        material->SetTexture(engine::Shader::PropertyToID("_BumpMap"), map.get());
    }

    // The object's y position is the still water level, to which the wave offset is added. The
    // renderer and the time type are set after the component is added, so they must be in place
    // before the next Step.
    WorldBouyancyController* Ocean(float height)
    {
        engine::GameObject* sea = engine::GameObject::Create("Sea");
        sea->GetTransform()->SetPosition({0.0f, height, 0.0f});
        auto* renderer = sea->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(material.get());
        auto* ocean = sea->AddComponent<WorldBouyancyController>();
        ocean->oceanRenderer = renderer;
        ocean->oceanTimeType = TimeType::StageTime;
        return ocean;
    }

    // The offset a flat map of this green gives, through its 8-bit copy.
    static float WaveOffset(float green)
    {
        // Green 0.75 becomes the byte 191, and 191 / 255 is about 0.749, so the offset is 2 * (2 *
        // 0.749 - 1), about 0.996. Using 0.75 directly would give 1.0 and miss the 1e-5 tolerance
        // of the tests.
        const float g = float(engine::ToColor32(engine::Color(0.0f, green, 0.0f, 0.0f)).g) / 255.0f;
        return 2.0f * (2.0f * g - 1.0f);
    }

    // A boat whose float takes over from its recorded physics at stage time 5, over `blend` seconds.
    static BouyancyTakeoverAfterPhysics* Boat(float blend, const Vector3& lastPhysicsPosition)
    {
        // The float is a child of the boat, so with no buoyancy it rests at the boat's own pose.
        // The takeover sits on the boat and drives the child through fakeBouyancy.
        engine::GameObject* boat = engine::GameObject::Create("Boat");
        auto* floater =
            engine::GameObject::Create("Float", boat->GetTransform())->AddComponent<FakeBouyancy>();
        auto* takeover = boat->AddComponent<BouyancyTakeoverAfterPhysics>();
        takeover->fakeBouyancy = floater;
        takeover->bouyancyTakeoverTime = 5.0f;
        // Curve time counts from the takeover, not from stage time 0. With a blend of 2, stage
        // time 6 reads the curve at 1 and gives a strength of 0.5.
        takeover->bouyancyCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, blend, 1.0f);
        takeover->lastPhysicsPosition = lastPhysicsPosition;
        return takeover;
    }

    std::unique_ptr<engine::Material> material;
    std::unique_ptr<engine::Texture> map;
};

TEST_F(WorldBouyancyTest, AFlatMapGivesOneHeightEverywhereAndTheNormalStraightUp)
{
    MakeMap(0.75f);
    WorldBouyancyController* ocean = Ocean(1.0f);
    Step();
    ASSERT_TRUE(ocean->IsReady());
    // The 4 by 4 map is held as a copy of half the size each way.
    EXPECT_EQ(WorldBouyancy::noiseTexture().width, 2);
    EXPECT_EQ(WorldBouyancy::noiseTexture().height, 2);
    // The places include negative and fractional coordinates, and one with a y of 5, which must
    // not affect the absolute height from SampleWaterHeight.
    for (const Vector3& p : {Vector3(0.0f), Vector3(3.3f, 5.0f, -7.1f), Vector3(-0.01f, 0.0f, 100.0f)})
    {
        Vector3 normal;
        const Vector3 water = ocean->SampleWaterHeight(p, normal);
        EXPECT_NEAR(water.y, 1.0f + WaveOffset(0.75f), 1e-5f);
        EXPECT_NEAR(glm::length(normal - Vector3(0.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);
        // The query-relative form adds the query's own height.
        EXPECT_NEAR(ocean->GetWaterHeight(p).y, p.y + WaveOffset(0.75f) + 1.0f, 1e-5f);
    }
}

TEST_F(WorldBouyancyTest, TheWavesScrollWithTheClockAndPublishTheScroll)
{
    MakeMap(0.5f);
    WorldBouyancyController* ocean = Ocean(0.0f);
    // Starting from a known time makes the first offset exactly 0, and each later offset follows
    // from the change in the clock.
    StageTimeManager::SetTime(TimeType::StageTime, 0.0f);
    Step();
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 0.0f);
    // The scroll depends on elapsed clock time and not on frames, so five more frames leave it at
    // 0.
    Step(5);  // a clock standing still
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 0.0f);
    // One jump of 20 seconds at speed 1 scrolls by 1.0, which is 0.05 for each second.
    StageTimeManager::SetTime(TimeType::StageTime, 20.0f);
    Step();
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 1.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_AbsWaveSpeed"), 1.0f);
    EXPECT_FLOAT_EQ(ocean->materialSettings._AbsWaveOffset, 1.0f);
    StageTimeManager::SetTime(TimeType::StageTime, 10.0f);  // backwards scrolls back
    Step();
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 0.5f);
}

// A wave map whose file could not be read is a texture without pixels: the sea samples still at its own
// height rather than at the bottom of its waves.
TEST_F(WorldBouyancyTest, AMapWithoutPixelsLeavesTheSeaStill)
{
    // The texture has a size but SetPixels is not called, so there is nothing to copy.
    map = std::make_unique<engine::Texture>("Unread", 8, 8);
    material->SetTexture(engine::Shader::PropertyToID("_BumpMap"), map.get());
    WorldBouyancyController* ocean = Ocean(1.5f);
    Step();
    // The unreadable map is still recorded as the last texture, while the copy itself has a width
    // of 0.
    EXPECT_EQ(WorldBouyancy::noiseTexture().lastTexture.Get(), map.get());
    EXPECT_EQ(WorldBouyancy::noiseTexture().width, 0);
    Vector3 normal;
    // Reading the lacking pixels as green 0 would give 1.5 + 2 * (0 - 1) = -0.5 instead of 1.5.
    EXPECT_NEAR(ocean->SampleWaterHeight(Vector3(2.0f, 0.0f, 3.0f), normal).y, 1.5f, 1e-5f);
    EXPECT_NEAR(normal.y, 1.0f, 1e-5f);
}

TEST_F(WorldBouyancyTest, ARenderTargetAsTheWaveMapIsNotCopiedAndTheLastCopyStands)
{
    MakeMap(0.75f);
    WorldBouyancyController* ocean = Ocean(0.0f);
    Step();
    engine::RenderTexture target(8, 8, 0, engine::RenderTextureFormat::ARGB32);
    material->SetTexture(engine::Shader::PropertyToID("_BumpMap"), &target);
    // The settings are read again directly, without a frame in between, so the checks see the
    // effect of this one call.
    ocean->ReadOceanSettingsFromMaterial();
    EXPECT_EQ(WorldBouyancy::noiseTexture().lastTexture.Get(), map.get());
    Vector3 normal;
    EXPECT_NEAR(ocean->SampleWaterHeight(Vector3(1.0f, 0.0f, 2.0f), normal).y, WaveOffset(0.75f), 1e-5f);
}

TEST_F(WorldBouyancyTest, SamplingWrapsAroundTheCopy)
{
    // The copy is filled by hand, so this test needs no ocean, material or frame.
    WorldBouyancy::StaticTextureData data;
    data.width = 2;
    data.height = 1;
    data.colours = {engine::Color32(0, 0, 0, 0), engine::Color32(0, 200, 0, 0)};
    // u just below 0 lands between the last column and the first.
    const engine::Color c = data.GetPixelBilinear(-0.01f, 0.5f);
    // Wrapped, -0.01 is 0.99, and 0.99 * 2 - 0.5 = 1.48 in texels: column 1 blended 0.48 of the
    // way to column 0. That takes 200 down to about 104, and the cast keeps the whole byte.
    EXPECT_NEAR(c.g * 255.0f, float(uint8_t(200.0f + (0.0f - 200.0f) * 0.48f)), 1e-3f);
    EXPECT_FLOAT_EQ(WorldBouyancy::Fractional(-0.25f), 0.75f);
    const engine::Vector2 polar = WorldBouyancy::PolarizeUVs({1.0f, 0.5f}, 1.0f, 1.0f);
    ExpectNear(polar, engine::Vector2(1.0f, 1.0f), 1e-6f);
}

// A stored last scene time of -Infinity made the wave offset infinite, and sampling cast floor(NaN) to an
// int. Steps that are not finite move nothing, and far or broken places sample a finite sea.
TEST_F(WorldBouyancyTest, TheWavesStayFiniteWhateverTheStoredTimesAndPlaces)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    MakeMap(0.75f);
    WorldBouyancyController* ocean = Ocean(0.0f);
    StageTimeManager::SetTime(TimeType::StageTime, 20.0f);
    // The first step would be 20 minus minus infinity, an infinite amount of time.
    ocean->lastSceneTime = -kInf;
    Step();
    EXPECT_TRUE(std::isfinite(ocean->absoluteWaveOffset));
    // Another 20 seconds give exactly 1.0, which shows both that the infinite step added nothing
    // and that the stored time had moved to 20.
    StageTimeManager::SetTime(TimeType::StageTime, 40.0f);
    Step();
    // The clock moves on from the first sound step.
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 1.0f);
    // The clock stands still in this step, so an offset of 0 can only come from the NaN being
    // thrown away.
    ocean->absoluteWaveOffset = std::nanf("");
    Step();
    EXPECT_FLOAT_EQ(ocean->absoluteWaveOffset, 0.0f);

    // Besides infinities and NaN, the list has values near the float limit, where further
    // arithmetic can overflow, and values too large for a 32-bit int.
    for (const Vector3& p :
         {Vector3(kInf, 0.0f, 0.0f), Vector3(std::nanf(""), 0.0f, 1.0f), Vector3(0.0f, 0.0f, -kInf),
          Vector3(3.0e38f, 0.0f, -3.0e38f), Vector3(-1.0e10f, 0.0f, 2.5e9f)})
    {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.z);
        Vector3 normal;
        const Vector3 water = ocean->SampleWaterHeight(p, normal);
        EXPECT_TRUE(std::isfinite(water.y));
        EXPECT_TRUE(std::isfinite(normal.x) && std::isfinite(normal.y) && std::isfinite(normal.z));
    }
    // The engine's texture sampler too.
    const engine::Color c = map->GetPixelBilinear(std::nanf(""), kInf);
    EXPECT_TRUE(std::isfinite(c.g));
}

TEST_F(WorldBouyancyTest, AFloaterSitsOnTheWaterLevelOnAFlatSeaAndStaysPutWithoutStrength)
{
    MakeMap(0.75f);
    Ocean(1.0f);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->GetTransform()->SetPosition({4.0f, 0.0f, 2.0f});
    auto* floater = engine::GameObject::Create("Float", boat->GetTransform())->AddComponent<FakeBouyancy>();
    // The four points are the corners of a square around the float. On a flat sea their heights
    // agree, so the float rises without tilting or drifting sideways.
    floater->samples = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    Step();
    const Vector3 p = floater->GetTransform()->GetPosition();
    EXPECT_NEAR(p.y, 1.0f + WaveOffset(0.75f), 1e-5f);
    EXPECT_NEAR(p.x, 4.0f, 1e-5f);
    ExpectSameRotation(floater->GetTransform()->GetLocalRotation(), engine::QuaternionIdentity(), 1e-6f);
    EXPECT_EQ(floater->heightSamples.size(), 4u);

    // Without strength the float must return to its parent's position rather than keep the height
    // of the frame before.
    floater->strength = 0.0f;
    Step();
    EXPECT_EQ(floater->GetTransform()->GetPosition(), Vector3(4.0f, 0.0f, 2.0f));
}

TEST_F(WorldBouyancyTest, AFloaterTiltsWithTheWaterRisingUnderIt)
{
    // Green rising along the map's columns: over u from 0.4 to 0.6 the water climbs with x.
    map = std::make_unique<engine::Texture>("Slope");
    std::vector<engine::Color> texels;
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
            texels.emplace_back(0.5f, 0.2f + 0.2f * float(x), 1.0f, 1.0f);
    }
    map->SetPixels(4, 4, texels);
    material->SetTexture(engine::Shader::PropertyToID("_BumpMap"), map.get());
    // At this scale the corners at x 4 and x 6 fall at u 0.4 and 0.6, inside the rising part of
    // the map and away from the seam where it wraps.
    material->SetFloat(engine::Shader::PropertyToID("_WaveScale"), 10.0f);
    Ocean(0.0f);
    engine::GameObject* boat = engine::GameObject::Create("Boat");
    boat->GetTransform()->SetPosition({5.0f, 0.0f, 2.5f});
    auto* floater = engine::GameObject::Create("Float", boat->GetTransform())->AddComponent<FakeBouyancy>();
    floater->samples = {{1.0f, 1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, -1.0f}};
    Step();
    const Vector3 up = floater->GetTransform()->GetRotation() * Vector3(0.0f, 1.0f, 0.0f);
    EXPECT_LT(up.x, -0.05f);  // leaning away from the rise
    // The map is the same in each row, so the water does not slope along z.
    EXPECT_NEAR(up.z, 0.0f, 1e-4f);
    // Height samples keep the order of the sample points: index 1 lies at x -1, on the low side,
    // and index 0 at x +1.
    const float low = floater->heightSamples[1].y;
    const float high = floater->heightSamples[0].y;
    EXPECT_GT(high, low);
    // Two corners are low and two are high, so their mean is halfway between the two heights.
    EXPECT_NEAR(floater->GetTransform()->GetPosition().y, (low + high) * 0.5f, 1e-4f);
}

TEST_F(WorldBouyancyTest, TheHandOverFromPhysicsFollowsTheClockBothWays)
{
    MakeMap(0.5f);
    Ocean(0.0f);
    BouyancyTakeoverAfterPhysics* takeover = Boat(2.0f, {3.0f, 0.0f, 0.0f});
    engine::GameObject* boat = takeover->GetGameObject();
    FakeBouyancy* floater = takeover->fakeBouyancy.Get();

    // Just before the takeover at 5 the float is off and no position is forced on it.
    StageTimeManager::SetTime(TimeType::StageTime, 4.9f);
    Step();
    EXPECT_FALSE(floater->GetEnabled());
    EXPECT_FALSE(floater->overridePosition.has_value());
    StageTimeManager::SetTime(TimeType::StageTime, 6.0f);
    Step();
    EXPECT_TRUE(floater->GetEnabled());
    // One second into a blend of two gives half strength, while the boat is held where its physics
    // ended.
    EXPECT_FLOAT_EQ(floater->strength, 0.5f);
    EXPECT_EQ(boat->GetTransform()->GetPosition(), Vector3(3.0f, 0.0f, 0.0f));
    // Four seconds is past the end of the two-second curve, and the strength stays at 1.
    StageTimeManager::SetTime(TimeType::StageTime, 9.0f);
    Step();
    EXPECT_FLOAT_EQ(floater->strength, 1.0f);
    // Going back before 5 must undo the takeover, although it had already finished.
    StageTimeManager::SetTime(TimeType::StageTime, 2.0f);
    Step();
    EXPECT_FALSE(floater->GetEnabled());
    EXPECT_FLOAT_EQ(floater->strength, 0.0f);
}

TEST_F(WorldBouyancyTest, AJumpBackBeforeTheHandOverPutsTheFloatBackOnItsProp)
{
    MakeMap(0.75f);
    Ocean(0.0f);
    BouyancyTakeoverAfterPhysics* takeover = Boat(1.0f, {3.0f, -2.0f, 0.0f});
    engine::GameObject* boat = takeover->GetGameObject();
    FakeBouyancy* floater = takeover->fakeBouyancy.Get();
    // The tilt makes a rotation left over from the hand-over show up in the last check.
    takeover->lastPhysicsRotation = engine::QuaternionFromEuler({0.0f, 0.0f, 30.0f});
    // Floating fully, on the water well above the prop's last physics pose.
    StageTimeManager::SetTime(TimeType::StageTime, 8.0f);
    Step(3);
    // The water is near 0.996 and the prop at -2, so a height above -1 proves that the float left
    // its prop before the jump.
    ASSERT_GT(floater->GetTransform()->GetPosition().y, -1.0f);
    // The recorded physics moves the prop back up the quay in one jump of the clock.
    StageTimeManager::SetTime(TimeType::StageTime, 1.0f);
    // The pose changes together with the clock and before the step, so a single frame sees both.
    // The float has to land on this new pose, not on the last physics pose.
    boat->GetTransform()->SetPositionAndRotation({0.0f, 1.0f, 0.0f}, engine::QuaternionIdentity());
    Step();
    EXPECT_FALSE(floater->GetEnabled());
    EXPECT_LT(engine::Distance(floater->GetTransform()->GetPosition(), Vector3(0.0f, 1.0f, 0.0f)), 1e-5f);
    EXPECT_EQ(floater->GetTransform()->GetLocalRotation(), engine::QuaternionIdentity());
}

TEST_F(WorldBouyancyTest, ASplashTriggerAboveTheWaterNeverFires)
{
    MakeMap(0.5f);
    Ocean(0.0f);
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    // Waves of amplitude 2 on a sea at 0 cannot reach a height of 3.
    rock->GetTransform()->SetPosition({0.0f, 3.0f, 0.0f});
    auto* particles = rock->AddComponent<StageTimeParticles>();
    particles->duration = 1.0f;
    // The odd start time is a marker: if a splash restarted the particles, this value would no
    // longer be -100.
    particles->creationTime = -100.0f;
    auto* trigger = rock->AddComponent<BouyancyParticleTrigger>();
    Step(10);
    EXPECT_FALSE(trigger->IsTimeForSplash());
    EXPECT_FLOAT_EQ(particles->creationTime, -100.0f);
    EXPECT_EQ(particles->GetTimeScale(), TimeType::ContinuousSceneTime);
}

}  // namespace
}  // namespace holms
