// The shipped physics level: played by the game as `holms` plays it on its input script, and stepped
// frame by frame with its clock scrubbed both ways.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/QuickRope.h"
#include "rendering/buoyancy/BouyancyParticleTrigger.h"
#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "rendering/buoyancy/WorldBouyancy.h"
#include "rendering/buoyancy/WorldBouyancyController.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/particles/StageTimeParticles.h"
#include "stagetime/physics/StageTimeClothPhysics.h"
#include "stagetime/physics/StageTimePhysics.h"
#include "stagetime/physics/StageTimePhysicsEvent.h"
#include "tests/app/LevelInPlay.h"
#include "tests/characters/SoundGroupPlays.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{
namespace fs = std::filesystem;
using engine::Vector3;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

TEST(PhysicsLevel, TheShippedInputScrubsTheLevelForwardsBackAndForwardsAgain)
{
    const engine::test::TempFolder folder("holms-physics-test");
    app::Options options;
    options.command = app::Command::Run;
    options.scene = "Holm_Physics";
    options.contentDir = kContent.string();
    options.dataDir = (folder / "data").string();
    const app::RunReport report = app::RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_EQ(report.frames, 1041);
    // Six seconds forwards to stage time 9, past both falls; three and a third back to before the crates
    // fall; eight forwards again.
    EXPECT_NEAR(report.stageTime, 12.67f, 0.05f);
}

// The level loaded as the game loads it, its clock moved by its speed control.
class PhysicsLevelInPlay : public test::LevelInPlay
{
protected:
    void SetUp() override
    {
        LevelInPlay::SetUp();
        LoadLevel("Holm_Physics");
        if (HasFatalFailure())
            return;
        for (StageTimePhysics* sim : engine::FindComponentsInLoadedScenes<StageTimePhysics>())
            (sim->GetName() == "Crates" ? crates : barrel) = sim;
        ASSERT_NE(crates, nullptr);
        ASSERT_NE(barrel, nullptr);
        ASSERT_EQ(crates->bodiesToRecord.size(), 3u);
    }
    // Runs frames at the speed until the clock has passed `time` (at most a minute).
    void RunUntil(float time, float rate)
    {
        speed->speed = rate;
        for (int i = 0; i < 3600 && (rate > 0.0f ? Now() < time : Now() > time); ++i)
            Step(1, kDt);
        speed->speed = 0.0f;
    }

    // Every recorded body's pose now.
    std::vector<QuantTx> Poses() const
    {
        std::vector<QuantTx> poses;
        for (const StageTimePhysics* sim : {crates, barrel})
        {
            for (const engine::Ref<engine::Rigidbody>& body : sim->bodiesToRecord)
                poses.emplace_back(body->GetTransform());
        }
        return poses;
    }

    static void ExpectSamePoses(const std::vector<QuantTx>& a, const std::vector<QuantTx>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i)
        {
            EXPECT_LT(engine::Distance(a[i].pos, b[i].pos), 1e-5f) << "body " << i;
            EXPECT_GT(std::abs(glm::dot(a[i].rot, b[i].rot)), 1.0f - 1e-5f) << "body " << i;
        }
    }

    // The absolute water height under the float's samples, placed on its parent as the float places them.
    static float WaterUnder(const FakeBouyancy& floater)
    {
        const WorldBouyancyController* ocean = WorldBouyancyController::instance();
        const engine::Transform* parent = floater.GetTransform()->GetParent();
        float sum = 0.0f;
        for (const engine::Vector2& offset : floater.samples)
        {
            engine::Vector3 normal;
            sum +=
                ocean->SampleWaterHeight(parent->TransformPoint(Vector3(offset.x, 0.0f, offset.y)), normal).y;
        }
        return sum / float(floater.samples.size());
    }

    static StageTimePhysicsEvent* Event(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<StageTimePhysicsEvent>();
    }

    StageTimePhysics* crates = nullptr;
    StageTimePhysics* barrel = nullptr;
};

TEST_F(PhysicsLevelInPlay, TheFallsShowTheRecordedPosesAtEqualStageTimesWhicheverWayTheClockGetsThere)
{
    speed->speed = 0.0f;
    Step(1, kDt);
    const MultiRecordedStageTimePhysicsData* crateFall = crates->physicsRecordingData.Get();
    ASSERT_TRUE(crateFall && crateFall->HasData());
    EXPECT_GT(crateFall->duration, 1.0f);

    // Before its start a fall shows its first pose, long after its end its last.
    JumpTo(0.5f);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(crates->bodiesToRecord[size_t(i)]->GetTransform()->GetPosition(),
                  crateFall->transformHistories[size_t(i)].transforms.front().pos);
    }
    JumpTo(60.0f);
    for (int i = 0; i < 3; ++i)
    {
        const Vector3 rest = crateFall->transformHistories[size_t(i)].transforms.back().pos;
        EXPECT_LT(engine::Distance(crates->bodiesToRecord[size_t(i)]->GetTransform()->GetPosition(), rest),
                  1e-5f);
        // On the quay (its top is at 1), not in the air.
        EXPECT_LT(rest.y, 2.5f);
        EXPECT_GT(rest.y, 1.0f);
    }

    // Straight forwards in quarter seconds: every body at its recording's pose for the clock.
    JumpTo(0.0f);
    std::vector<std::pair<float, std::vector<QuantTx>>> straight;
    for (int i = 1; i <= 28; ++i)
    {
        JumpTo(float(i) * 0.25f);
        straight.emplace_back(Now(), Poses());
        for (int b = 0; b < 3; ++b)
        {
            const QuantTx expected =
                crateFall->CalculateAtTime(b, crates->ConvertSceneTimeToPhysicsTime(Now()));
            EXPECT_LT(engine::Distance(straight.back().second[size_t(b)].pos, expected.pos), 1e-5f);
        }
    }
    // Back in uneven jumps, then the same moments again backwards, by continuous scrubbing and by jumps.
    for (float t = 7.0f; t > 0.0f; t -= 1.3f)
        JumpTo(t);
    for (auto it = straight.rbegin(); it != straight.rend(); ++it)
    {
        SCOPED_TRACE(it->first);
        JumpTo(it->first);
        ExpectSamePoses(Poses(), it->second);
    }
    RunUntil(8.0f, 3.0f);
    for (size_t i = 0; i < straight.size(); i += 5)
    {
        SCOPED_TRACE(straight[i].first);
        JumpTo(straight[i].first);
        ExpectSamePoses(Poses(), straight[i].second);
    }
}

TEST_F(PhysicsLevelInPlay, TheThudAndTheSplashSoundAndBurstAtTheirMomentsBothWays)
{
    StageTimePhysicsEvent* thud = Event("CrateThud");
    StageTimePhysicsEvent* splash = Event("BarrelSplash");
    const float thudAt = crates->ConvertPhysicsTimeToSceneTime(thud->physicsTime);
    const float splashAt = barrel->ConvertPhysicsTimeToSceneTime(splash->physicsTime);
    // The first crate lands within a second of its start; the barrel hits the water after it leaves the quay.
    EXPECT_GT(thudAt, 1.2f);
    EXPECT_LT(thudAt, 2.0f);
    EXPECT_GT(splashAt, 4.1f);
    StageTimeParticles* dust = thud->stageTimeParticles.Get();
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetTransform()->GetPosition(), thud->collisionPoint);
    EXPECT_NEAR(thud->collisionPoint.y, 1.0f, 0.1f) << "on the quay's top";

    RunUntil(thudAt - 0.1f, 1.0f);
    std::map<std::string, int> heard = test::SoundGroupPlays();
    EXPECT_EQ(heard.count("Crate_Thud"), 0u);
    EXPECT_EQ(dust->particleSys->GetParticleCount(), 0);
    RunUntil(thudAt + 0.3f, 1.0f);
    heard = test::SoundGroupPlays();
    EXPECT_EQ(heard["Crate_Thud"], 1);
    EXPECT_TRUE(dust->IsPlaying());
    EXPECT_GT(dust->particleSys->GetParticleCount(), 0);
    RunUntil(splashAt + 0.3f, 1.0f);
    heard = test::SoundGroupPlays();
    EXPECT_EQ(heard["Barrel_Splash"], 1);
    EXPECT_EQ(dust->particleSys->GetParticleCount(), 0) << "the dust has settled";
    EXPECT_GT(splash->stageTimeParticles->particleSys->GetParticleCount(), 0);

    // Scrubbed back through both: each plays backwards, once.
    RunUntil(thudAt - 0.5f, -1.0f);
    heard = test::SoundGroupPlays();
    EXPECT_EQ(heard["Barrel_Splash_Reverse"], 1);
    EXPECT_EQ(heard["Crate_Thud_Reverse"], 1);
    EXPECT_EQ(heard["Crate_Thud"], 1);
}

TEST_F(PhysicsLevelInPlay, TheBarrelFloatsOnceItsFallIsOverAndIsBackOnItsFallWhenScrubbedBack)
{
    auto* takeover = engine::FindComponentsInLoadedScenes<BouyancyTakeoverAfterPhysics>().front();
    FakeBouyancy* floater = takeover->fakeBouyancy.Get();
    ASSERT_NE(floater, nullptr);
    engine::Transform* body = barrel->bodiesToRecord.front()->GetTransform();
    engine::Transform* visual = floater->GetTransform();
    const float handOver = takeover->bouyancyTakeoverTime;
    // The hand-over comes with the fall's last pose.
    const MultiRecordedStageTimePhysicsData* fall = barrel->physicsRecordingData.Get();
    EXPECT_FLOAT_EQ(handOver, barrel->ConvertPhysicsTimeToSceneTime(fall->duration - fall->step));
    EXPECT_EQ(takeover->lastPhysicsPosition, fall->transformHistories.front().transforms.back().pos);

    // Just before the hand-over the barrel is under water on its fall, the float on it.
    JumpTo(handOver - 0.1f);
    EXPECT_FALSE(floater->GetEnabled());
    EXPECT_LT(body->GetPosition().y, 0.0f);
    EXPECT_LT(engine::Distance(visual->GetPosition(), body->GetPosition()), 1e-5f);

    // Halfway through the blend it is halfway up to the water under its four samples, in the frame the
    // clock gets there; after the blend it rides the waves.
    JumpTo(handOver + 0.75f);
    EXPECT_TRUE(floater->GetEnabled());
    EXPECT_LT(body->GetPosition().y, -0.6f) << "the fall's last pose";
    EXPECT_NEAR(visual->GetPosition().y, body->GetPosition().y * 0.5f + 0.5f * WaterUnder(*floater), 1e-4f);
    JumpTo(handOver + 2.0f);
    speed->speed = 1.0f;
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int i = 0; i < 180; ++i)
    {
        Step(1, kDt);
        const float water = WaterUnder(*floater);
        EXPECT_NEAR(visual->GetPosition().y, water, 1e-4f);
        EXPECT_NEAR(visual->GetPosition().x, takeover->lastPhysicsPosition.x, 1e-5f);
        lowest = std::min(lowest, water);
        highest = std::max(highest, water);
    }
    speed->speed = 0.0f;
    // Three seconds of swell lift and drop it, within the waves' height.
    EXPECT_GT(highest - lowest, 0.02f);
    EXPECT_LT(highest, 0.15f);
    EXPECT_GT(lowest, -0.15f);

    // One jump back before the fall: the barrel is back on the quay, its float with it.
    JumpTo(2.0f);
    EXPECT_FALSE(floater->GetEnabled());
    EXPECT_GT(body->GetPosition().y, 1.0f);
    EXPECT_LT(engine::Distance(visual->GetPosition(), body->GetPosition()), 1e-5f);
}

// The sea's sampler reads its wave values from the ocean material of the level's content. The waves
// scroll by the ocean's clock, the level's shader clock: it follows stage time's direction, smoothed,
// and creeps forwards while stage time stands, so the sea never freezes.
TEST_F(PhysicsLevelInPlay, TheSeaReadsItsOceanMaterialAndScrollsItsWavesByTheShaderClock)
{
    WorldBouyancyController* ocean = WorldBouyancyController::instance();
    ASSERT_NE(ocean, nullptr);
    // The sampler takes the material when the level starts.
    Step(1, kDt);
    ASSERT_TRUE(ocean->IsReady());
    EXPECT_EQ(ocean->materialSettings.oceanMaterial->GetShaderName(), "Holms/Ocean");
    EXPECT_FLOAT_EQ(ocean->materialSettings._InvWaveScale, 1.0f / 8.0f);
    EXPECT_FLOAT_EQ(ocean->materialSettings._WaveSpeed, 1.0f);
    EXPECT_FLOAT_EQ(ocean->materialSettings._WaveAlt, 0.15f);
    EXPECT_EQ(ocean->oceanTimeType, TimeType::ContinuousSceneTime);

    JumpTo(5.0f);
    const float at5 = ocean->absoluteWaveOffset;
    EXPECT_FLOAT_EQ(ocean->materialSettings._AbsWaveOffset, at5);
    RunUntil(9.0f, 1.0f);
    const float at9 = ocean->absoluteWaveOffset;
    EXPECT_GT(at9, at5 + 0.1f) << "forwards with the clock";
    RunUntil(3.0f, -2.0f);
    EXPECT_LT(ocean->absoluteWaveOffset, at9 - 0.1f) << "back with the clock";
    // Standing, once the smoothing has settled: 3 % of real time, a twentieth of it as scroll.
    Step(60, kDt);
    const float standing = ocean->absoluteWaveOffset;
    Step(60, kDt);
    EXPECT_NEAR(ocean->absoluteWaveOffset - standing, 0.03f / 20.0f, 2e-4f);
}

// The ocean material names the level's wave map: the sea's height at a point is the wave height times the
// map's green channel there (2g - 1), read through the map's half-size copy, and moves with the scroll.
TEST_F(PhysicsLevelInPlay, TheSeaHasTheWaveMapsHeightsAndTheyScroll)
{
    WorldBouyancyController* ocean = WorldBouyancyController::instance();
    ASSERT_NE(ocean, nullptr);
    Step(1, kDt);
    const engine::Texture* map = engine::Resources::Load<engine::Texture>("Physics/OceanWaves");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->GetWidth(), 32);
    ASSERT_EQ(map->GetHeight(), 32);
    EXPECT_EQ(ocean->materialSettings.oceanMaterial->GetTexture(engine::Shader::PropertyToID("_BumpMap")),
              map);
    const WorldBouyancy::StaticTextureData& copy = WorldBouyancy::noiseTexture();
    EXPECT_EQ(copy.lastTexture.Get(), map);
    ASSERT_EQ(copy.width, 16);
    ASSERT_EQ(copy.height, 16);

    // The green of copy texel (i, j): the mean of the four map texels under it.
    const auto green = [&](int i, int j)
    {
        float sum = 0.0f;
        for (int k = 0; k < 4; ++k)
            sum += map->GetPixel(2 * i + (k & 1), 2 * j + (k >> 1)).g;
        return sum / 4.0f;
    };
    // The world point over the centre of copy texel (i, j) at the scroll now: u = x / 8 + frac(scroll).
    const auto over = [&](int i, int j)
    {
        const float scroll = WorldBouyancy::Fractional(ocean->materialSettings._AbsWaveOffset);
        return Vector3(8.0f * ((float(i) + 0.5f) / 16.0f - scroll), 0.0f, 8.0f * (float(j) + 0.5f) / 16.0f);
    };
    const float seaLevel = ocean->GetTransform()->GetPosition().y;
    // One 8-bit step of the copy and one of the blend.
    const float tolerance = 2.0f * 0.15f * 2.0f / 255.0f;
    float lowest = 1.0f;
    float highest = -1.0f;
    for (const auto& [i, j] : {std::pair{5, 9}, {0, 0}, {15, 3}, {8, 15}, {11, 6}})
    {
        engine::Vector3 normal;
        const float water = ocean->SampleWaterHeight(over(i, j), normal).y;
        EXPECT_NEAR(water, seaLevel + 0.15f * (2.0f * green(i, j) - 1.0f), tolerance) << i << ", " << j;
        EXPECT_GT(normal.y, 0.9f);
        lowest = std::min(lowest, water);
        highest = std::max(highest, water);
    }
    EXPECT_GT(highest - lowest, 0.05f) << "the sea is not flat";

    // Four seconds on, the same world point shows the map further along the scroll.
    const Vector3 point = over(5, 9);
    engine::Vector3 normal;
    const float now = ocean->SampleWaterHeight(point, normal).y;
    RunUntil(Now() + 4.0f, 1.0f);
    const float later = ocean->SampleWaterHeight(point, normal).y;
    const float u = point.x / 8.0f + WorldBouyancy::Fractional(ocean->materialSettings._AbsWaveOffset);
    EXPECT_NEAR(later, seaLevel + 0.15f * (2.0f * copy.GetPixelBilinear(u, point.z / 8.0f).g - 1.0f), 1e-5f);
    EXPECT_GT(std::abs(later - now), 0.01f) << "the waves have moved on";
}

// Past the quay the swell splashes over a rock: a burst starts, on the ocean's clock, in a frame when the
// water stands over the rock's top and has risen over the last stretch of scroll; no other starts before
// it is over. Raised above the highest wave, the rock never splashes.
TEST_F(PhysicsLevelInPlay, TheSwellSplashesOverTheRockWhenTheWaterRisesOverIt)
{
    auto* trigger = engine::GameObject::Find("SplashRock")->GetComponent<BouyancyParticleTrigger>();
    ASSERT_NE(trigger, nullptr);
    Step(1, kDt);
    StageTimeParticles* spray = trigger->particles.Get();
    ASSERT_NE(spray, nullptr) << "the particles on its object";
    EXPECT_EQ(spray->GetTimeScale(), TimeType::ContinuousSceneTime);
    WorldBouyancyController* ocean = WorldBouyancyController::instance();
    const Vector3 rock = trigger->GetTransform()->GetPosition();

    speed->speed = 1.0f;
    int splashes = 0;
    float lastStart = spray->creationTime;
    for (int frame = 0; frame < 60 * 30; ++frame)
    {
        Step(1, kDt);
        if (spray->creationTime == lastStart)
            continue;
        ++splashes;
        EXPECT_GE(spray->creationTime, lastStart + spray->duration) << "the last one was over";
        lastStart = spray->creationTime;
        EXPECT_FLOAT_EQ(spray->creationTime, ocean->GetWaterSceneTime()) << "the splash plays from now";
        const float water = ocean->GetWaterHeightAtOffset(rock, 0.0f).y;
        const float before = ocean->GetWaterHeightAtOffset(rock, -trigger->timeDelta).y;
        EXPECT_GT(water, rock.y) << frame;
        EXPECT_GT(water - before, trigger->heightDelta) << frame;
        Step(10, kDt);
        frame += 10;
        EXPECT_TRUE(spray->IsPlaying());
        EXPECT_GT(spray->particleSys->GetParticleCount(), 0);
    }
    EXPECT_GE(splashes, 2) << "the swell comes over it again and again";

    trigger->GetTransform()->SetPosition(rock + Vector3(0.0f, 0.2f, 0.0f));
    lastStart = spray->creationTime;
    Step(60 * 30, kDt);
    speed->speed = 0.0f;
    EXPECT_EQ(spray->creationTime, lastStart) << "above the waves";
}

TEST_F(PhysicsLevelInPlay, TheFlagWavesToAndFroThroughItsRecordingByTheClock)
{
    auto* flag = engine::FindComponentsInLoadedScenes<StageTimeClothPhysics>().front();
    const MultiRecordedStageTimePhysicsData* wave = flag->physicsRecordingData.Get();
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->transformHistories.size(), 12u);
    speed->speed = 0.0f;
    Step(1, kDt);
    // The live cloth only records; the played-back mesh shows.
    EXPECT_FALSE(flag->clothToRecord->GetGameObject()->GetActiveInHierarchy());
    EXPECT_TRUE(flag->playbackMeshFilter->GetGameObject()->GetActiveInHierarchy());
    const engine::Mesh* mesh = flag->playbackMeshFilter->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->GetVertexCount(), 12);
    EXPECT_EQ(mesh->triangles.size(), 36u);

    const auto vertices = [&] { return mesh->vertices; };
    const auto expected = [&](float time)
    {
        std::vector<Vector3> at;
        for (int i = 0; i < 12; ++i)
            at.push_back(wave->CalculateAtTime(i, wave->GetClampedTime(time)).pos);
        return at;
    };
    const auto near = [](const std::vector<Vector3>& a, const std::vector<Vector3>& b)
    {
        for (size_t i = 0; i < a.size(); ++i)
        {
            if (engine::Distance(a[i], b[i]) > 1e-5f)
                return false;
        }
        return a.size() == b.size();
    };
    std::vector<std::pair<float, std::vector<Vector3>>> straight;
    for (int i = 1; i <= 20; ++i)
    {
        JumpTo(float(i) * 0.5f);
        straight.emplace_back(Now(), vertices());
        EXPECT_TRUE(near(straight.back().second, expected(Now()))) << Now();
    }
    // It moves, and a clock standing still leaves it alone.
    EXPECT_FALSE(near(straight[2].second, straight[3].second));
    Step(5, kDt);
    EXPECT_TRUE(near(vertices(), straight.back().second));
    // The second pass runs backwards: as far past the end as before it.
    const float duration = wave->duration;
    JumpTo(duration + 0.7f);
    const std::vector<Vector3> past = vertices();
    JumpTo(duration - 0.7f);
    EXPECT_TRUE(near(vertices(), past));
    // Scrubbed back, the same moments show the same flag.
    for (auto it = straight.rbegin(); it != straight.rend(); ++it)
    {
        JumpTo(it->first);
        EXPECT_TRUE(near(vertices(), it->second)) << it->first;
    }
}

// The live cloth's mesh gives the rest normals: every normal written into the played-back mesh is its
// vertex's recorded turn of its rest normal.
TEST_F(PhysicsLevelInPlay, TheFlagsNormalsAreItsRestNormalsTurnedByTheRecording)
{
    auto* flag = engine::FindComponentsInLoadedScenes<StageTimeClothPhysics>().front();
    const MultiRecordedStageTimePhysicsData* wave = flag->physicsRecordingData.Get();
    ASSERT_NE(wave, nullptr);
    speed->speed = 0.0f;
    Step(1, kDt);
    const engine::Mesh* rest = engine::Resources::Load<engine::Mesh>("Physics/FlagCloth");
    ASSERT_NE(rest, nullptr);
    ASSERT_NE(flag->meshToRecord.Get(), nullptr);
    EXPECT_EQ(flag->meshToRecord->sharedMesh.Get(), rest);
    ASSERT_EQ(rest->normals.size(), 12u);
    // The flag hangs flat in its xy plane, so at rest every normal is one axis.
    for (const Vector3& normal : rest->normals)
        EXPECT_LT(engine::Distance(normal, Vector3(0.0f, 0.0f, 1.0f)), 1e-5f);
    EXPECT_EQ(flag->baseNormals, rest->normals);

    const engine::Mesh* mesh = flag->playbackMeshFilter->GetSharedMesh();
    ASSERT_NE(mesh, nullptr);
    for (const float time : {0.6f, 1.3f, 2.7f, 4.1f})
    {
        JumpTo(time);
        ASSERT_EQ(mesh->normals.size(), 12u);
        for (int i = 0; i < 12; ++i)
        {
            const QuantTx pose = wave->CalculateAtTime(i, wave->GetClampedTime(Now()));
            const Vector3 expected = pose.rot * rest->normals[size_t(i)];
            EXPECT_LT(engine::Distance(mesh->normals[size_t(i)], expected), 1e-5f)
                << time << ": vertex " << i;
            EXPECT_NEAR(glm::length(mesh->normals[size_t(i)]), 1.0f, 1e-4f);
        }
    }
}

TEST_F(PhysicsLevelInPlay, TheGadgetsActOnTheLiveBodies)
{
    engine::GameObject* ball = engine::GameObject::Find("BeachBall");
    const Vector3 ballStart = ball->GetTransform()->GetPosition();
    auto* rope = engine::FindComponentsInLoadedScenes<QuickRope>().front();
    std::vector<float> links;
    for (size_t i = 0; i + 1 < rope->nodes.size(); ++i)
        links.push_back(engine::Distance(rope->nodes[i]->GetPosition(), rope->nodes[i + 1]->GetPosition()));
    const Vector3 westPost = rope->nodes.front()->GetPosition();
    engine::Transform* gull = engine::GameObject::Find("Gull")->GetTransform();
    const Vector3 gullHome = gull->GetPosition();
    engine::Transform* firefly = engine::GameObject::Find("Firefly")->GetTransform();

    speed->speed = 1.0f;
    Step(60, kDt);
    // Pushed east, the ball rolls along the quay, and it is heard rolling.
    EXPECT_GT(ball->GetTransform()->GetPosition().x, ballStart.x + 0.2f);
    EXPECT_NEAR(ball->GetTransform()->GetPosition().y, ballStart.y, 0.02f);
    std::map<std::string, int> heard = test::SoundGroupPlays();
    EXPECT_EQ(heard["Hose_Event_BeachBallMove"], 1);
    EXPECT_EQ(heard.count("Hose_Event_BeachBallSpray"), 0u);
    // The gull jiggles about its place, never further than its effect.
    EXPECT_GT(engine::Distance(gull->GetPosition(), gullHome), 1e-4f);
    EXPECT_LE(std::abs(gull->GetPosition().x - gullHome.x), 0.5f + 1e-4f);
    EXPECT_LE(std::abs(gull->GetPosition().y - gullHome.y), 0.3f + 1e-4f);
    const Vector3 fireflyThen = firefly->GetPosition();

    Step(120, kDt);
    heard = test::SoundGroupPlays();
    EXPECT_EQ(heard["Hose_Event_BeachBallSpray"], 1);
    EXPECT_TRUE(ball->GetActiveInHierarchy());
    Step(120, kDt);
    EXPECT_FALSE(ball->GetActiveInHierarchy()) << "put away after its spray";
    EXPECT_GT(engine::Distance(firefly->GetPosition(), fireflyThen), 1e-3f);
    EXPECT_LT(engine::Distance(firefly->GetPosition(),
                               engine::GameObject::Find("FireflyZone")->GetTransform()->GetPosition()),
              3.0f);

    // The rope hangs between its posts, its links holding their length, below the line between them.
    EXPECT_EQ(rope->nodes.front()->GetPosition(), westPost);
    for (size_t i = 0; i + 1 < rope->nodes.size(); ++i)
    {
        EXPECT_NEAR(engine::Distance(rope->nodes[i]->GetPosition(), rope->nodes[i + 1]->GetPosition()),
                    links[i], 0.02f);
        if (i > 0)
        {
            EXPECT_LT(rope->nodes[i]->GetPosition().y, westPost.y - 0.1f);
        }
    }

    // The dinghy has come to its mooring and rests there.
    Step(360, kDt);
    const auto* pull = engine::FindComponentsInLoadedScenes<ApplyPullForce>().front();
    EXPECT_LT(engine::Distance(pull->GetTransform()->GetPosition(),
                               pull->attractedTo->GetTransform()->GetPosition()),
              0.05f);
}

}  // namespace
}  // namespace holms
