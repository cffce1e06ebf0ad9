/*
 * Hands the camera and the input to a focus controller and checks, in quarter-second frames, that
 * stage time stands still for the pause and that both are then given back. The controller acts on
 * three places at once: an override keyed "STFocus" on the camera director, the FOCUS block on the
 * input manager, and the level's slot for a pushed controller. The tests read all three, along
 * with a count of finished callbacks. Later tests cover how the camera settings are combined, a
 * missing director, a repeated finish, and controllers that replace one another.
 */
#include <memory>

#include <gtest/gtest.h>

#include "camera/director/CameraController.h"
#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "input/InputManager.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/controllers/StageTimeController_Focus.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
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
constexpr double kFrame = 0.25;

// Tests the FOCUS bit alone, so a block held for another reason does not count. With no input
// manager instance the answer is false.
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
        // Untouched by the director's default look-at, the active shot depends on its camera
        // settings only.
        director->initalCameraShot.lookAtStrength = 0.0f;
        // The first frame also initialises and links the level's behaviours, so it has to run
        // before a test pushes a controller. Stage time then stands at 6.
        Step(1, kFrame);
        // The settings hold a plain pointer into this fixture, so a test may still edit
        // focusCamera before it creates its controller.
        focus.focusCamera = &focusCamera;
        focusCamera.cameraSettings.cameraFieldOfView = 12.0f;
    }

    void TearDown() override
    {
        // The level goes before the engine's own teardown, while the engine that its objects live
        // in is still up.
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
    // Takes effect during the call, before a frame runs: the input is blocked and the override
    // exists, but at power 0, so the view does not jump.
    focus.TakeOverHolmCameraAndInput([this] { ++finished; });
    EXPECT_TRUE(FocusBlocked());
    ASSERT_NE(director->FindOverride("STFocus"), nullptr);
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->power, 0.0f);

    // The default pause lasts four of these frames. Frames 1 to 3 put the blend at 0.25, 0.5 and
    // 0.75 of the curve, and the fourth completes the second and ends the focus.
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
    // The closing frame does everything together: the override goes, the input is unblocked, the
    // callback runs once, the pushed slot empties and the input controller has the focus again.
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
    // Without baseSettings the asset's values are used whole. Two fields are checked, so a result
    // that only carried over the field of view would fail.
    const auto shot = director->CreateCameraData(focus, false);
    EXPECT_FLOAT_EQ(shot.cameraSettings().cameraFieldOfView, 12.0f);
    EXPECT_FLOAT_EQ(shot.cameraSettings().baseCameraDistance, 7.0f);

    // Constructing the controller is enough to register the override; it is not pushed to the
    // manager here. That is why the test ends it by hand with Finish.
    StageTimeController_Focus controller(focus);
    const auto* pushed = director->FindOverride("STFocus");
    ASSERT_NE(pushed, nullptr);
    EXPECT_FLOAT_EQ(pushed->shotData.cameraSettings().cameraFieldOfView, 12.0f);
    controller.Finish();
}

TEST_F(StageTimeController_FocusTest, AddsToTheViewWhenTheAssetHasABaseAndIsAdditive)
{
    focusCamera.baseSettings = &baseCamera;
    // Zeroing all the settings first leaves the field of view as the asset's sole contribution, so
    // the sum is easy to predict: 30 + 5 = 35.
    focusCamera.cameraSettings = holms::CameraSettings::Multiply(holms::CameraSettings::Default(), 0.0f);
    focusCamera.cameraSettings.cameraFieldOfView = 5.0f;
    StageTimeController_Focus controller(focus);
    const auto* pushed = director->FindOverride("STFocus");
    ASSERT_NE(pushed, nullptr);
    // The active view (default settings, field of view 30) plus the asset's own values.
    EXPECT_FLOAT_EQ(pushed->shotData.cameraSettings().cameraFieldOfView, 35.0f);
    // Both controllers use the same override key, so the first is finished before the second is
    // built; the lookup below can then only find the second one's override.
    controller.Finish();

    // With the additive flag off, the active view's 30 drops out and the asset's 5 is added to its
    // base settings instead.
    focus.applyAdditively = false;
    StageTimeController_Focus replacing(focus);
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->shotData.cameraSettings().cameraFieldOfView,
                    baseCamera.GetCameraSettings().cameraFieldOfView + 5.0f);
    replacing.Finish();
}

TEST_F(StageTimeController_FocusTest, WithoutADirectorItStillHoldsAndHandsBack)
{
    // Destroyed at once, so the director is already gone when the takeover looks for it. The
    // director member dangles from here on and must not be used in this test.
    engine::Object::DestroyImmediate(director->GetGameObject());
    engine::test::LogCapture log;
    focus.TakeOverHolmCameraAndInput([this] { ++finished; });
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Describe();
    // Four quarter-second frames cover the whole pause, so the timing and the callback do not
    // depend on a camera being there.
    Step(4, kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(FocusBlocked());
}

TEST_F(StageTimeController_FocusTest, FinishingTwicePopsAndCleansUpOnce)
{
    // The test keeps its own reference, so the controller outlives being popped by the first
    // Finish and can be finished again.
    auto controller = std::make_shared<StageTimeController_Focus>(focus, [this] { ++finished; });
    level->manager->PushTimeController(controller);
    controller->Finish();
    // Someone else's override under the same name is left alone by a second finish.
    director->PushCameraOverride(holms::CameraPriorityLayer::Focus, "STFocus",
                                 director->GetActiveCameraShot());
    controller->Finish();
    EXPECT_NE(director->FindOverride("STFocus"), nullptr);
    EXPECT_EQ(finished, 1);
}

TEST_F(StageTimeController_FocusTest, ReplacedByAnotherPushLeavesNoCameraOverrideBehind)
{
    using holms::StageTimeController_Cinematic;
    using holms::StageTimeController_Interaction;
    // The three blocks below run on one level and build on each other: the interaction pushed in
    // the first is still running when the second replaces it.
    StageTimeController_Interaction::StageTimeInteractionSettings cutIn;
    cutIn.cameraData = focus;
    StageTimeController_Cinematic::CinematicData cinematic;
    cinematic.endTime = 9.0f;

    {
        SCOPED_TRACE("focus replaced by an interaction");
        level->manager->PushTimeController(std::make_shared<StageTimeController_Focus>(focus));
        // One frame lifts the power above 0, so the override being replaced is one that is really
        // in use.
        Step(1, kFrame);
        ASSERT_NE(director->FindOverride("STFocus"), nullptr);
        EXPECT_GT(director->FindOverride("STFocus")->power, 0.0f);
        level->manager->PushTimeController(std::make_shared<StageTimeController_Interaction>(cutIn));
        EXPECT_EQ(director->FindOverride("STFocus"), nullptr);
        EXPECT_NE(director->FindOverride("STInteraction"), nullptr);
        EXPECT_EQ(director->overrides.size(), 1u);
    }
    {
        SCOPED_TRACE("interaction replaced by a cinematic");
        Step(1, kFrame);
        level->manager->PushTimeController(std::make_shared<StageTimeController_Cinematic>(cinematic));
        EXPECT_TRUE(director->overrides.empty());
        // Clears the cinematic away, so that the third block starts with no override and no pushed
        // controller.
        level->manager->PopTimeController();
    }
    {
        SCOPED_TRACE("focus replaced by a second focus");
        level->manager->PushTimeController(
            std::make_shared<StageTimeController_Focus>(focus, [this] { ++finished; }));
        Step(1, kFrame);
        engine::test::LogCapture log;
        // The second controller registers its override in its constructor, while the first is
        // still pushed. The key is already taken, so the older override is dropped with a warning.
        auto second = std::make_shared<StageTimeController_Focus>(focus);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "Already have Camera [STFocus] - deleting the older one!"));
        // This push cleans up the first focus, whose callback still runs. That clean-up must not
        // remove "STFocus" by name alone, since the key now belongs to the second focus.
        level->manager->PushTimeController(second);
        EXPECT_EQ(finished, 1);
        ASSERT_EQ(director->overrides.size(), 1u);
        EXPECT_EQ(director->overrides[0].overrideKey, "STFocus");
        EXPECT_FLOAT_EQ(director->overrides[0].power, 0.0f) << "the second focus's own, fresh override";
        Step(1, kFrame);
        ASSERT_NE(director->FindOverride("STFocus"), nullptr);
        EXPECT_GT(director->FindOverride("STFocus")->power, 0.0f) << "and the second focus still drives it";
        // With the frame above this makes four, the second focus's full pause.
        Step(3, kFrame);
        EXPECT_TRUE(director->overrides.empty());
        EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    }
}
