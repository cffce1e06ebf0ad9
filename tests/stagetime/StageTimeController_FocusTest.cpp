/*
 * Exercises the focus controller, which freezes stage time, blocks input and blends in a camera
 * override named STFocus until its pause has passed. The tests start it through
 * TakeOverHolmCameraAndInput, build it directly, or push it to the manager themselves. Finishing
 * removes the override and runs the callback, so tests that build a controller by hand call Finish
 * on it before they end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "camera/CameraController.h"
#include "camera/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeController_Focus.h"
#include "tests/stagetime/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::CameraController;
using holms::CameraControllerSettings;
using holms::GlobalCameraControllerSettings;
using holms::InputManager;
using holms::StageTimeController_Focus;
using stagetimetest::StageTimeTestLevel;

namespace
{
// Four of these frames fill the pause of 1 second.
constexpr double kFrame = 0.25;

// Looks at the one flag, so input blocked for other reasons does not count. Without an input
// manager the answer is false.
bool FocusBlocked()
{
    const InputManager* input = InputManager::instance();
    return input &&
           (input->GetBlocked() & InputManager::BlockReason::FOCUS) != InputManager::BlockReason::NONE;
}

class StageTimeController_FocusTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<StageTimeTestLevel>(true, 6.0f);
        director = engine::GameObject::Create("Camera", level->scene)->AddComponent<CameraController>();
        director->initalCameraShot.lookAtStrength = 0.0f;
        Step(1, kFrame);
        // Held as a pointer, so changes made to focusCamera afterwards still reach the focus
        // settings, starting with the field of view on the next line.
        focus.focusCamera = &focusCamera;
        focusCamera.cameraSettings.cameraFieldOfView = 12.0f;
    }

    void TearDown() override
    {
        // The level goes first, while the engine world its scene belongs to still exists.
        level.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<StageTimeTestLevel> level;
    CameraController* director = nullptr;
    CameraControllerSettings focusCamera;
    CameraControllerSettings baseCamera;
    GlobalCameraControllerSettings::FocusCameraSettings focus;
    int finished = 0;
};
}  // namespace

TEST_F(StageTimeController_FocusTest, HoldsStageTimeForItsPauseTimeThenHandsBack)
{
    focus.TakeOverHolmCameraAndInput([this] { ++finished; });
    // The block and the override are in place before a frame has run, with the blend at 0.
    EXPECT_TRUE(FocusBlocked());
    ASSERT_NE(director->FindOverride("STFocus"), nullptr);
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->power, 0.0f);

    for (int frame = 1; frame <= 3; ++frame)
    {
        Step(1, kFrame);
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(level->Stage(), 6.0f);
        EXPECT_FLOAT_EQ(level->StageDelta(), 0.0f);
        ASSERT_NE(director->FindOverride("STFocus"), nullptr);
        // The blend follows the curve over the pause: in, full at half time, out.
        EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->power,
                        focus.cameraBlendCurve.Evaluate(0.25f * static_cast<float>(frame)));
    }
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->power, focus.cameraBlendCurve.Evaluate(0.75f));
    EXPECT_EQ(finished, 0);
    // The fourth frame completes the second: the override, the input block and the pushed
    // controller go, and the callback runs once.
    Step(1, kFrame);
    EXPECT_EQ(director->FindOverride("STFocus"), nullptr);
    EXPECT_FALSE(FocusBlocked());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_TRUE(level->input->isFocused());
}

TEST_F(StageTimeController_FocusTest, ReplacesTheViewsSettingsWhenTheAssetHasNoBase)
{
    focusCamera.cameraSettings.baseCameraDistance = 7.0f;
    const auto shot = StageTimeController_Focus::CreateCameraData(focus, false);
    EXPECT_FLOAT_EQ(shot.cameraSettings().cameraFieldOfView, 12.0f);
    EXPECT_FLOAT_EQ(shot.cameraSettings().baseCameraDistance, 7.0f);

    // Building the controller already pushes the override. It is not handed to the manager here,
    // so the test ends it with Finish.
    StageTimeController_Focus controller(focus);
    const auto* pushed = director->FindOverride("STFocus");
    ASSERT_NE(pushed, nullptr);
    EXPECT_FLOAT_EQ(pushed->shotData.cameraSettings().cameraFieldOfView, 12.0f);
    controller.Finish();
}

TEST_F(StageTimeController_FocusTest, AddsToTheViewWhenTheAssetHasABaseAndIsAdditive)
{
    focusCamera.baseSettings = &baseCamera;
    // Scaling by 0 clears the defaults, which leaves the field of view of 5 as what the asset
    // adds: 30 + 5 = 35.
    focusCamera.cameraSettings = holms::CameraSettings::Multiply(holms::CameraSettings::Default(), 0.0f);
    focusCamera.cameraSettings.cameraFieldOfView = 5.0f;
    StageTimeController_Focus controller(focus);
    const auto* pushed = director->FindOverride("STFocus");
    ASSERT_NE(pushed, nullptr);
    // The active view (default settings, field of view 30) plus the asset's own values.
    EXPECT_FLOAT_EQ(pushed->shotData.cameraSettings().cameraFieldOfView, 35.0f);
    controller.Finish();

    // Without adding, the active view drops out and the asset's base takes its place under the
    // same 5.
    focus.applyAdditively = false;
    StageTimeController_Focus replacing(focus);
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->shotData.cameraSettings().cameraFieldOfView,
                    baseCamera.GetCameraSettings().cameraFieldOfView + 5.0f);
    replacing.Finish();
}

TEST_F(StageTimeController_FocusTest, WithoutADirectorItStillHoldsAndHandsBack)
{
    // Removed at once rather than at a later frame, so the takeover already finds no director.
    // That costs one warning; the pause and the callback still run their course.
    engine::Object::DestroyImmediate(director->GetGameObject());
    engine::test::LogCapture log;
    focus.TakeOverHolmCameraAndInput([this] { ++finished; });
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Describe();
    Step(4, kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(FocusBlocked());
}

TEST_F(StageTimeController_FocusTest, FinishingTwicePopsAndCleansUpOnce)
{
    auto controller = std::make_shared<StageTimeController_Focus>(focus, [this] { ++finished; });
    level->manager->PushTimeController(controller);
    controller->Finish();
    // Someone else's override under the same name is left alone by a second finish.
    director->PushCameraOverride(holms::CameraPriorityLayer::Focus, "STFocus",
                                 director->GetActiveCameraShot());
    // The override now under that name was pushed after the first Finish. Removing by name again
    // would take it away, and running the callback again would bring finished to 2.
    controller->Finish();
    EXPECT_NE(director->FindOverride("STFocus"), nullptr);
    EXPECT_EQ(finished, 1);
}
