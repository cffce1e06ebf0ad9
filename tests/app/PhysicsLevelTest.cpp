// The shipped physics level: played by the game as `holms` plays it on its input script, and stepped
// frame by frame with its clock scrubbed both ways.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "app/Game.h"
#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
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
#include "interaction/ApplyPullForce.h"
#include "interaction/QuickRope.h"
#include "rendering/BouyancyTakeoverAfterPhysics.h"
#include "rendering/FakeBouyancy.h"
#include "rendering/WorldBouyancyController.h"
#include "stagetime/StageTimeClothPhysics.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeParticles.h"
#include "stagetime/StageTimePhysics.h"
#include "stagetime/StageTimePhysicsEvent.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "tests/app/LevelInPlay.h"
#include "tests/characters/SoundGroupPlays.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
namespace fs = std::filesystem;
using engine::Vector3;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

fs::path Temp(const std::string& name)
{
    return fs::temp_directory_path() / ("holms-physics-test-" + std::to_string(::getpid()) + "-" + name);
}

TEST(PhysicsLevel, TheShippedInputScrubsTheLevelForwardsBackAndForwardsAgain)
{
    app::Options options;
    options.command = app::Command::Run;
    options.scene = "Holm_Physics";
    options.contentDir = kContent.string();
    options.dataDir = Temp("data").string();
    const app::RunReport report = app::RunGame(options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_EQ(report.frames, 1041);
    // Six seconds forwards to stage time 9, past both falls; three and a third back to before the crates
    // fall; eight forwards again.
    EXPECT_NEAR(report.stageTime, 12.67f, 0.05f);
    std::error_code ignored;
    fs::remove_all(options.dataDir, ignored);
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

    // Halfway through the blend it is halfway up, in the frame the clock gets there; after the blend it
    // floats on the (flat) sea and stays.
    JumpTo(handOver + 0.75f);
    EXPECT_TRUE(floater->GetEnabled());
    EXPECT_LT(body->GetPosition().y, -0.6f) << "the fall's last pose";
    EXPECT_NEAR(visual->GetPosition().y, body->GetPosition().y * 0.5f, 1e-5f);
    JumpTo(handOver + 2.0f);
    // The level's ocean material has no wave map, so its surface is flat at 0 and the float keeps the
    // plane of its prop; it settles there and stays.
    const engine::Quaternion settled = visual->GetRotation();
    for (int i = 0; i < 30; ++i)
    {
        Step(1, kDt);
        EXPECT_NEAR(visual->GetPosition().y, 0.0f, 1e-5f);
        EXPECT_NEAR(visual->GetPosition().x, takeover->lastPhysicsPosition.x, 1e-5f);
        EXPECT_GT(std::abs(glm::dot(visual->GetRotation(), settled)), 1.0f - 1e-6f);
    }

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
    // The material has no wave map (textures have no content form), so the surface stays at the sea's
    // height under the scroll.
    engine::Vector3 normal;
    const Vector3 water = ocean->SampleWaterHeight(Vector3(7.5f, 0.0f, 0.0f), normal);
    EXPECT_NEAR(water.y, ocean->GetTransform()->GetPosition().y, 1e-6f);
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
