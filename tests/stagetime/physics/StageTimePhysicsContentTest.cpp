/*
 * Loads a scene of recorded-physics components from disk together with the recording it refers to,
 * then plays it. The set-up registers the types and writes both files before the test loads them.
 * The test first checks loaded fields and the references between objects, then sets the stage
 * clock and runs frames to see the crate follow its recording. Since the clock alone decides the
 * pose, the last frame can go back in time and still find the right place.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "interaction/physics/ApplyForceToObject.h"
#include "interaction/physics/MassFromPhysicMaterial.h"
#include "rendering/buoyancy/FakeBouyancy.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/physics/StageTimeClothPhysics.h"
#include "stagetime/physics/StageTimePhysics.h"
#include "stagetime/physics/StageTimePhysicsEvent.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// A crate that tumbles off a ledge by a recording, with its thud, a flag, a rope and a floating buoy.
const char* kScene = R"({"objects": [
  {"name": "StageTime", "components": [{"type": "StageTimeManager"}]},
  {"name": "Crate", "components": [
    {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}},
    {"type": "Rigidbody", "id": 1, "fields": {"mass": 4, "drag": 0.5, "interpolation": "Interpolate"}},
    {"type": "HingeJoint", "fields": {"anchor": [0, 0.5, 0]}},
    {"type": "StageTimePhysics", "id": 2, "fields": {"bodiesToRecord": [1], "speed": 2, "startTime": 1,
      "setStartTimeOnEnable": false, "physicsRecordingData": "Physics/CrateFall"}}]},
  {"name": "Thud", "components": [{"type": "StageTimePhysicsEvent", "fields": {"physicsSim": 2,
    "physicsTime": 1.3, "collisionPoint": [0, 0, 2], "hasAudio": true, "audioEventForwards": "Crate_Hit"}}]},
  {"name": "Flag", "components": [{"type": "StageTimeClothPhysics", "fields": {"speed": 1.5,
    "playbackDeltaSensitivity": 0.002}}, {"type": "Cloth"}]},
  {"name": "Rope", "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.1, "height": 1, "direction": 2}},
    {"type": "ConfigurableJoint", "fields": {"connectedBody": 1, "xMotion": "Locked", "angularYMotion": "Limited"}},
    {"type": "FixedJoint"}, {"type": "QuickRope", "fields": {"iterations": 3}}]},
  {"name": "Props", "components": [{"type": "MassFromPhysicMaterial", "fields": {"GlobalMassMultiplier": 0.5}},
    {"type": "ApplyForceToObject", "fields": {"forceStrength": 3, "immediate": true}}, {"type": "ApplyPullForce"},
    {"type": "AddExplosiveForce", "fields": {"power": 4}}, {"type": "NoiseWander"}, {"type": "SimpleWander"},
    {"type": "AutoAttachBoatRope"}, {"type": "BeachBall"}, {"type": "PopcornSim"},
    {"type": "TriggerGravityWhenMoved"}, {"type": "TriggerGravityWhenObjectIsBelowMyY"},
    {"type": "MeshCollider", "fields": {"convex": true}}]},
  {"name": "Sea", "components": [{"type": "WorldBouyancyController", "fields": {"oceanSpeedVar": "_Waves"}}]},
  {"name": "Buoy", "components": [{"type": "FakeBouyancy", "fields": {"samples": [[1, 0], [0, 1], [-1, 0]],
    "strength": 0.5}}, {"type": "BouyancyTakeoverAfterPhysics"}, {"type": "BouyancyParticleTrigger"},
    {"type": "BouyancyTest"}]}
]})";

// Three poses half a second apart, at 0, 0.5 and 1 second of the recording. Neighbouring poses
// differ in height, so a blended pose is easy to tell from a stored one.
const char* kRecording = R"({"type": "MultiRecordedStageTimePhysicsData", "fields": {"step": 0.5,
  "transformHistories": [{"transforms": [{"pos": [0, 2, 0]}, {"pos": [0, 1, 0]}, {"pos": [0, 0.5, 1]}]}]}})";

// Keeps the scene and the recording as separate files, so the crate's link to its recording is
// resolved by path, as it is for content on disk.
class StageTimePhysicsContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The scene and the recording both name their types as strings, so the types have to be
        // registered before anything is loaded.
        app::RegisterGameTypes();
        std::filesystem::create_directories(folder / "scenes");
        std::ofstream(folder / "scenes" / "Ledge.scene.json") << kScene;
        // The scene asks for "Physics/CrateFall", which is this path without its ".asset.json"
        // ending, so the two have to be renamed together.
        WriteResource("Physics/CrateFall.asset.json", kRecording);
    }

    // The object is used without a null check, so the name must be one from the scene above.
    template <class T>
    static T* Find(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<T>();
    }
};

TEST_F(StageTimePhysicsContentTest, TheRecordedPhysicsPiecesLoadFromASceneFileAndPlay)
{
    // Created before the load so that errors logged while loading are counted.
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Ledge"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    auto* sim = Find<StageTimePhysics>("Crate");
    auto* body = Find<engine::Rigidbody>("Crate");
    // An assertion, because without the recording the playback part below would have nothing to
    // follow.
    ASSERT_NE(sim->physicsRecordingData.Get(), nullptr);
    EXPECT_EQ(sim->bodiesToRecord.size(), 1u);
    EXPECT_FLOAT_EQ(body->mass, 4.0f);
    EXPECT_EQ(body->interpolation, engine::RigidbodyInterpolation::Interpolate);
    EXPECT_FLOAT_EQ(Find<StageTimePhysicsEvent>("Thud")->physicsTime, 1.3f);
    EXPECT_FLOAT_EQ(Find<StageTimeClothPhysics>("Flag")->playbackDeltaSensitivity, 0.002f);
    auto* joint = Find<engine::ConfigurableJoint>("Rope");
    // The rope's connectedBody is id 1, the crate's Rigidbody. The crate's own bodiesToRecord list
    // uses the same id, so one id serves references from within the object and from another one.
    EXPECT_EQ(joint->connectedBody.Get(), body);
    EXPECT_EQ(joint->angularYMotion, engine::ConfigurableJointMotion::Limited);
    EXPECT_EQ(Find<engine::CapsuleCollider>("Rope")->direction, 2);
    EXPECT_FLOAT_EQ(Find<MassFromPhysicMaterial>("Props")->GlobalMassMultiplier, 0.5f);
    EXPECT_FLOAT_EQ(Find<ApplyForceToObject>("Props")->forceStrength, 3.0f);
    // Counts the samples as pairs: three two-number entries, not six separate numbers.
    EXPECT_EQ(Find<FakeBouyancy>("Buoy")->samples.size(), 3u);

    // Played: the crate's joint is gone and it follows the recording at twice the clock's speed.
    StageTimeManager::SetTime(TimeType::StageTime, 1.25f);
    engine::FrameDriver::RunFrame();
    // Asking for the base type covers the hinge from the scene and would catch a joint of another
    // kind on the crate as well.
    EXPECT_TRUE(body->GetComponents<engine::Joint>().empty());
    EXPECT_FALSE(body->detectCollisions);
    EXPECT_EQ(body->GetTransform()->GetPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
    // (1.75 - 1) * 2 = 1.5 s is past the last pose at 1 s, so that pose is held.
    StageTimeManager::SetTime(TimeType::StageTime, 1.75f);
    engine::FrameDriver::RunFrame();
    EXPECT_EQ(body->GetTransform()->GetPosition(), engine::Vector3(0.0f, 0.5f, 1.0f));
    // Backwards in time: (1.125 - 1) * 2 = 0.25 s is halfway between the first two poses, so the
    // height is 1.5, between 2 and 1.
    StageTimeManager::SetTime(TimeType::StageTime, 1.125f);
    engine::FrameDriver::RunFrame();
    EXPECT_EQ(body->GetTransform()->GetPosition(), engine::Vector3(0.0f, 1.5f, 0.0f));
}

}  // namespace
}  // namespace holms
