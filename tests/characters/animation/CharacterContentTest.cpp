/*
 * Loads a small rig from JSON content instead of building it in code, then checks that the pieces
 * find each other and that the character walks and speeds up as the scene says. The fixture writes
 * the assets and the scene to a temporary folder and opens it as the content folder. The test
 * loads the scene, builds the spline network from it, runs one frame to start up and then moves
 * stage time seven seconds in a single frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameTypes.h"
#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/LocomotionDirection.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/SceneQueries.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/StageTimeSpeedControl.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkBuilder.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms
{
namespace
{

// Both arrays are read by the same index, which is what movementSpeedIndex refers to in the clips
// and in the scene: 1 is 2 m/s and 2 is 4 m/s.
constexpr const char* kMovement = R"({"type": "SplineObjectData", "fields": {
    "movementSpeedNames": ["Idle", "Walk", "Run"], "movementSpeedValues": [0.0, 2.0, 4.0]}})";

// The identifiers are the links inside this asset, and the lookups in the test go through them.
// Clips such as 201, 301 and 310 appear in the pairings without an entry in the clip list, which
// is enough for lookups that return identifiers.
constexpr const char* kOdile = R"({"type": "CharacterData", "fields": {
    "heroData": "Odile/Movement",
    "blendIDs": [{"masterHash": 200, "lanternVariant": 201, "nonLanternVariant": 200}],
    "lanternAltAnims": [{"lanternAnim": 301, "noneAnim": 300}],
    "inOutPairings": [{"anim": 300, "inAnim": 310, "outAnim": 320}],
    "templateAnimator": {"assetIdentifier": "odile-rig"},
    "defaultAnimationId": 100,
    "fullBodyAnimationData": [
        {"name": "Idle", "identifier": 100, "movementSpeedIndex": 0, "clipLength": 2.0},
        {"name": "Walk", "identifier": 200, "movementSpeedIndex": 1, "movementDistance": 1.0, "clipLength": 0.5,
         "animationEvents": {"keys": [0.08, 0.33], "eventType": ["FootstepLeft", "FootstepRight"]}},
        {"name": "Run", "identifier": 250, "movementSpeedIndex": 2, "movementDistance": 2.0, "clipLength": 0.5}
    ]}})";

// A 20 m path along +X, Odile spawning at its start, and a speed-up to a run at 10 m.
constexpr const char* kScene = R"({"objects": [
  {"name": "Systems", "components": [{"type": "ModalBehaviourManager",
      "fields": {"playModeBehaviours_serialized": [1, 20, 21, 30, 31, 32, 33]}}]},
  {"name": "StageTime", "components": [{"type": "StageTimeManager", "id": 1},
                                       {"type": "StageTimeSpeedControl", "fields": {"speed": 0.0}}]},
  {"name": "SplineNetwork", "components": [{"type": "SplineNetworkManager"}]},
  {"name": "Path", "components": [{"type": "Spline", "id": 10,
      "fields": {"interpolationMode": 3, "nodes": [11, 12]}}],
   "children": [
     {"name": "Start", "components": [{"type": "SplineNode", "id": 11}]},
     {"name": "End", "transform": {"position": [20.0, 0.0, 0.0]}, "components": [{"type": "SplineNode", "id": 12}]}]},
  {"name": "Spawn_Odile", "components": [{"type": "SplineMarker", "id": 20,
      "fields": {"_splinePos": {"_spline": 10, "_offset": 0.0}}}]},
  {"name": "Run", "components": [{"type": "LocomotionDirection", "id": 21,
      "fields": {"_splinePos": {"_spline": 10, "_offset": 10.0}, "movementSpeedIndex": 2}}]},
  {"name": "Odile", "components": [
     {"type": "SplineObject", "id": 30, "fields": {"_splinePos": {"_spline": 10, "_offset": 0.0},
                                                   "_data": "Odile/Movement"}},
     {"type": "StageTimeObjectController", "id": 31, "fields": {"_splineObject": 30, "spawnMarker": 20}},
     {"type": "Character", "id": 32, "fields": {"identifier": "Odile", "data": "Odile/OdileData",
                                                "splineObject": 30}},
     {"type": "CharacterAnimator", "id": 33, "fields": {"DONT_SEND_ANIM_EVENTS": false,
                                                        "stageTimeAnimator": {"layerIndex": 2}}},
     {"type": "FootstepPlayer"}]}
]})";

class CharacterContentTest : public EngineTest
{
protected:
    // The game types are registered before anything loads, because the JSON names its components
    // and assets by type. The files are written before the content scope opens on their folder,
    // and their paths match the references, so "Odile/Movement" is found under resources.
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
        engine::Application::SetIsPlaying(true);
        folder.Write("resources/Odile/Movement.asset.json", kMovement);
        folder.Write("resources/Odile/OdileData.asset.json", kOdile);
        folder.Write("scenes/Walk.scene.json", kScene);
        folder.Write("resources/GlobalGameSettings.asset.json", R"({"type": "GlobalGameSettings"})");
        content.emplace(folder.Path());
    }

    // The content scope closes before the base tears down, and the folder, a member declared
    // earlier, outlives it.
    void TearDown() override
    {
        content.reset();
        EngineTest::TearDown();
    }

    const engine::test::TempFolder folder{"holms-character-content"};
    // Optional because the scope can't open until SetUp has written the files, and has to close
    // before the fixture is destroyed.
    std::optional<engine::ContentFolder::Scope> content;
};
}  // namespace

TEST_F(CharacterContentTest, ARigFromContentWalksAndSpeedsUpAtItsDirection)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Walk"));
    auto* network = engine::FindObjectOfType<SplineNetworkManager>();
    ASSERT_NE(network, nullptr);
    // Comes after the load, since the builder collects from loaded scenes, and before the first
    // frame, so the character starts on a finished network.
    ASSERT_TRUE(SplineNetworkBuilder(network).CollectLoadedScenes().Build());
    // The scene sets the speed control to 0, so this frame starts the components while stage time
    // stays put.
    Step(1, 1.0 / 60.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();

    Character* odile = Character::Get(CharacterIdentifier::Odile);
    ASSERT_NE(odile, nullptr);
    const CharacterData* data = odile->GetData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Convert(200, true), 201);
    EXPECT_EQ(data->GetAlternateLanternAnim(300, true), 301);
    // The pairing is found by its out clip, 320, and not just by its main clip, 300.
    ASSERT_NE(data->GetInOutPairing(320), nullptr);
    EXPECT_EQ(data->templateAnimator.assetIdentifier, "odile-rig");
    // 3.5 m/s matches no listed speed; between the walk at 2 and the run at 4 it resolves to the
    // run.
    EXPECT_EQ(data->MapMovementSpeedToAnimationIdentifier(3.5f), 250);
    EXPECT_FLOAT_EQ(
        data->GetAnimation(200).animationEvents.Get(CharacterData::AnimationEventType::FootstepRight, 0.0f),
        0.33f);
    CharacterAnimator* animator = odile->GetCharacterAnimator();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCharacter(), odile);
    EXPECT_NE(animator->controller(), nullptr);
    EXPECT_NE(animator->footstepPlayer(), nullptr);

    // Walking to the direction at 2 m/s, running after it at 4 m/s.
    auto* speed = engine::FindObjectOfType<StageTimeSpeedControl>();
    // One frame lasts 1/60 s, so a speed of 420 moves stage time by 420 / 60 = 7 s. The walk, the
    // speed-up and part of the run are crossed in that single step.
    speed->speed = 60.0f * 7.0f;
    Step(1, 1.0 / 60.0);
    EXPECT_NEAR(StageTimeManager::GetTime(TimeType::StageTime), 7.0f, 1e-3f);
    // 9.5 m at 4.75 s, a metre speeding up over 1/3 s, then 4 m/s.
    EXPECT_NEAR(odile->GetSplineObject()->splineOffset(), 10.5f + (7.0f - 4.75f - 1.0f / 3.0f) * 4.0f, 1e-2f);
    EXPECT_EQ(odile->controller()->GetCurrentPeriod().final.animationIdentifier, 250);
}

}  // namespace holms
