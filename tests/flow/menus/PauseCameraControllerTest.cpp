/*
 * Checks how a Holm's pause camera data reaches the orbit pivot and the custom shot below it. The
 * fixture builds a game state manager, a pivot carrying the controller and rotator, and a child
 * shot; raising the load event then makes a Holm current. The data is applied on the controller's
 * first frame, and again on a pause, a later Holm load or a direct ApplySettings call. The last
 * test needs no scene and checks the intro preview's start time.
 */
#include <gtest/gtest.h>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/shots/CustomCameraShotData.h"
#include "camera/tools/EditorIntroCameraPreview.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/QuaternionMath.h"
#include "flow/GameStateManager.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/PauseCameraController.h"
#include "flow/menus/PauseMenu.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "stagetime/characters/Character.h"
#include "tests/support/EngineTest.h"

using holms::HolmData;
using holms::PauseCameraController;

namespace
{
class PauseCameraControllerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
        holm = MakeHolm("First");
        engine::GameObject* pivot = engine::GameObject::Create("PausePivot");
        controller = pivot->AddComponent<PauseCameraController>();
        controller->rotator = pivot->AddComponent<holms::StageTimeRotator>();
        controller->cameraShot = engine::GameObject::Create("PauseShot", pivot->GetTransform())
                                     ->AddComponent<holms::CustomCameraShotData>();
    }

    HolmData* MakeHolm(const char* name)
    {
        HolmData* made = engine::Resources::CreateInstance<HolmData>();
        made->holmName = name;
        return made;
    }

    static void Enter(HolmData* holm)
    {
        holms::HolmConstellation::OnLoadedNewHolm.Raise(holm, holms::HolmConstellation::LoadState::Direct);
    }

    // Identifier and position are set while the object is inactive, so both are in place by the
    // time the character becomes active.
    holms::Character* MakeCharacter(holms::CharacterIdentifier identifier, const engine::Vector3& position)
    {
        engine::GameObject* object = engine::GameObject::Create("Character");
        object->SetActive(false);
        auto* character = object->AddComponent<holms::Character>();
        character->identifier = identifier;
        object->GetTransform()->SetPosition(position);
        object->SetActive(true);
        return character;
    }

    float Yaw() const { return controller->GetTransform()->GetLocalEulerAngles().y; }
    engine::Vector3 Position() const { return controller->GetTransform()->GetLocalPosition(); }

    HolmData* holm = nullptr;
    PauseCameraController* controller = nullptr;
};
}  // namespace

TEST_F(PauseCameraControllerTest, StartPlacesTheOrbitAndFramesTheShotFromTheHolmsData)
{
    holms::PauseCameraData& data = holm->pauseCameraData;
    data.centerPosition = {3, 4, 5};
    data.rotationOffset = 90.0f;
    data.loopTime = 25.0f;
    data.applyCameraLocalPos = true;
    data.cameraLocalPos = {0, 2, -7};
    data.useSpecificCameraData = engine::Resources::CreateInstance<holms::CameraControllerSettings>();
    data.addCameraDelta = true;
    data.addCameraSettings.cameraFieldOfView = 12.0f;
    data.portraitLateralOffsetOverride = 0.3f;
    data.portraitVerticalOffsetOverride = -0.2f;
    Enter(holm);
    // The Holm has to be entered before this first frame, because the controller's start-up reads
    // the current Holm's data.
    Step();

    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_EQ(Position(), engine::Vector3(3, 4, 5));
    EXPECT_EQ(controller->rotator->loopDuration, 25.0f);
    holms::CustomCameraShotData* shot = controller->cameraShot.Get();
    EXPECT_EQ(shot->shotInfo.cameraSettings.Get(), data.useSpecificCameraData.Get());
    EXPECT_TRUE(shot->addCameraDelta);
    EXPECT_EQ(shot->addCameraSettings.cameraFieldOfView, 12.0f);
    EXPECT_TRUE(shot->doPortraitOffsetOverride);
    EXPECT_EQ(shot->portraitLateralOffsetOverride, 0.3f);
    EXPECT_EQ(shot->portraitVerticalOffsetOverride, -0.2f);
    EXPECT_EQ(shot->GetTransform()->GetLocalPosition(), engine::Vector3(0, 2, -7));
}

TEST_F(PauseCameraControllerTest, PausingAndLoadingAHolmApplyTheirDataAgain)
{
    Enter(holm);
    Step();
    // Editing the data object does not move the pivot by itself; the new values wait for the next
    // event that applies them.
    holm->pauseCameraData.rotationOffset = 45.0f;
    holm->pauseCameraData.addCameraDelta = true;
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f) << "not until the pause";
    holms::PauseMenu::OnGamePaused.Raise();
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
    EXPECT_TRUE(controller->cameraShot->addCameraDelta);
    // The offset is set as an absolute yaw: a second pause leaves 45 degrees, where adding to the
    // present angle would give 90.
    holms::PauseMenu::OnGamePaused.Raise();
    EXPECT_NEAR(Yaw(), 45.0f, 1e-3f) << "the same data twice gives the same result";

    HolmData* next = MakeHolm("Second");
    next->pauseCameraData.centerPosition = {0, 1, 9};
    next->pauseCameraData.doPortraitOffsetOverride = false;
    controller->cameraShot->doPortraitOffsetOverride = false;
    // No frame is stepped after this load, so the checks below hold only if the data is applied
    // before Raise returns.
    Enter(next);
    EXPECT_EQ(Position(), engine::Vector3(0, 1, 9));
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    EXPECT_FALSE(controller->cameraShot->addCameraDelta) << "a delta off clears the shot's";
    EXPECT_FALSE(controller->cameraShot->doPortraitOffsetOverride) << "an override off leaves the shot's own";
}

TEST_F(PauseCameraControllerTest, HeightComesFromBothCharactersAndIsClamped)
{
    holms::PauseCameraData& data = holm->pauseCameraData;
    data.centerPosition = {1, 50, 1};
    data.useHeightFromCharacters = true;
    // The two ends may come in either order. Here the range is -5 to 20, so the centre's 50
    // becomes 20 and the later mean of 4 passes unchanged; with 10 to 30 that same 4 is raised to
    // 10.
    data.validHeightRange = {20.0f, -5.0f};
    Enter(holm);
    Step();
    EXPECT_EQ(Position().y, 20.0f) << "no characters: the centre's height, clamped";

    MakeCharacter(holms::CharacterIdentifier::Odile, {0, 2, 0});
    controller->ApplySettings(holm);
    EXPECT_EQ(Position().y, 20.0f) << "one character is not enough";

    // With both characters present their mean height replaces the centre's: (2 + 6) / 2 = 4. Only
    // the height is taken from them, so x stays at the centre's 1.
    MakeCharacter(holms::CharacterIdentifier::Cassor, {4, 6, 0});
    controller->ApplySettings(holm);
    EXPECT_EQ(Position().y, 4.0f);
    EXPECT_EQ(Position().x, 1.0f);

    data.validHeightRange = {10.0f, 30.0f};
    controller->ApplySettings(holm);
    EXPECT_EQ(Position().y, 10.0f);
}

TEST_F(PauseCameraControllerTest, HashFollowsTheFramingFieldsOnly)
{
    EXPECT_EQ(PauseCameraController::GetCameraHash(), 0) << "no Holm";
    Enter(holm);
    const int32_t first = PauseCameraController::GetCameraHash();
    holm->pauseCameraData.cameraLocalPos = {1, 1, 1};
    holm->pauseCameraData.validHeightRange = {0.0f, 1.0f};
    EXPECT_EQ(PauseCameraController::GetCameraHash(), first);
    holm->pauseCameraData.rotationOffset = 10.0f;
    const int32_t turned = PauseCameraController::GetCameraHash();
    EXPECT_NE(turned, first);
    // The pitch counts even though addCameraDelta is still off. Setting it back to 0 restores the
    // earlier hash, so the result depends on the present values and not on the edits made.
    holm->pauseCameraData.addCameraSettings.pivotPitch = 3.0f;
    EXPECT_NE(PauseCameraController::GetCameraHash(), turned);
    holm->pauseCameraData.addCameraSettings.pivotPitch = 0.0f;
    EXPECT_EQ(PauseCameraController::GetCameraHash(), turned);
}

TEST(EditorIntroCameraPreview, StageTimeStartsOneDelayEarlyAtTheIntroSpeed)
{
    holms::EditorIntroCameraPreview preview;
    preview.delay = 3.0f;
    preview.speed = 2.0f;
    // The start is minus the delay divided by the speed: 3 / 2 gives -1.5. With a speed of 0 there
    // is no division and the delay is used as it is, giving -3.
    EXPECT_FLOAT_EQ(preview.GetStageTimeStartTime(), -1.5f);
    preview.speed = 0.0f;
    EXPECT_FLOAT_EQ(preview.GetStageTimeStartTime(), -3.0f);
}
