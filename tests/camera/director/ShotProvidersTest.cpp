/*
 * Exercises the components that offer shots and weights to a CameraController, and the deltas and
 * timelines that feed them. Each test builds its components on separate game objects around one
 * director, which the fixture recreates every time. Some tests ask a provider directly for its
 * snapshot and weight; others advance frames with Step and read what the director or the shot
 * ended up with. Camera values come from one settings asset owned by the fixture, so shots that
 * point at it see later edits to it.
 */
#include <gtest/gtest.h>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/BlendInCameraDeltasOnOff.h"
#include "camera/director/CameraController.h"
#include "camera/director/SetCameraLayerWeight.h"
#include "camera/director/SetCameraWeights.h"
#include "camera/settings/CameraControllerSettings.h"
#include "camera/shots/CameraShotData.h"
#include "camera/shots/CustomCameraShotData.h"
#include "camera/shots/TimelineCameraShotProvider.h"
#include "camera/shots/TimelineCameraSnapshots.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::CameraController;
using holms::CameraPriorityLayer;
using holms::CameraSettings;
using holms::CameraShot;

namespace
{
class ShotProvidersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The map is static and would otherwise carry shots found in one test into the next, where
        // those objects no longer exist.
        holms::SetCameraWeights::shotMap.clear();
        director = engine::GameObject::Create("Director")->AddComponent<CameraController>();
    }

    // Writes the field of view into the fixture's single settings asset and points the shot at it.
    // Two shots made in one test therefore share the value passed last.
    holms::CameraShotData* MakeShot(const char* objectName, float fieldOfView)
    {
        settingsAsset.cameraSettings.cameraFieldOfView = fieldOfView;
        auto* shot = engine::GameObject::Create(objectName)->AddComponent<holms::CameraShotData>();
        shot->shotInfo.cameraSettings = &settingsAsset;
        return shot;
    }

    CameraController* director = nullptr;
    // Shots hold a plain pointer to this asset, so it has to live as long as they do; as a fixture
    // member it outlasts the test body.
    holms::CameraControllerSettings settingsAsset;
};
}  // namespace

TEST_F(ShotProvidersTest, DisabledShotTakesNoPartUntilEnabled)
{
    holms::CameraShotData* shot = MakeShot("Shot", 50.0f);
    shot->_priority = CameraPriorityLayer::Holm;
    shot->weight = 1.0f;
    shot->SetEnabled(false);
    director->priorities.Set(CameraPriorityLayer::Holm, 1.0f);
    director->RefreshShotProviders();

    CameraShot::SnapShot out;
    // Starts at 1 so that reading 0 afterwards proves the refusing call writes the weight itself.
    float weight = 1.0f;
    EXPECT_FALSE(shot->GetActiveShotWeight(out, weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);
    // 30 is the default field of view, which the director falls back on when no shot contributes.
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f);

    shot->SetEnabled(true);
    // No second RefreshShotProviders is needed: enabling the shot and running one frame is enough
    // for the director to use it.
    Step();
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 50.0f);
}

TEST_F(ShotProvidersTest, CustomShotAddsItsDeltaAndReplacesOffsetsOnlyInPortrait)
{
    auto* custom = engine::GameObject::Create("Custom")->AddComponent<holms::CustomCameraShotData>();
    custom->weight = 1.0f;
    custom->doPortraitOffsetOverride = true;
    custom->portraitLateralOffsetOverride = 0.3f;
    custom->portraitVerticalOffsetOverride = -0.2f;
    CameraSettings base = CameraSettings::Default();
    base.baseCameraLateralOffset = 0.1f;
    base.baseCameraVerticalOffset = 0.1f;
    settingsAsset.cameraSettings = base;
    custom->OverrideCameraSettings(&settingsAsset);
    // Scaling the defaults by 0 gives a delta that changes nothing, so only the two fields set
    // below have an effect.
    CameraSettings delta = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    delta.cameraFieldOfView = 5.0f;
    delta.baseCameraLateralOffset = 1.0f;
    custom->ApplyCameraDelta(delta);

    struct Case
    {
        const char* name;
        int width;
        int height;
        bool addDelta;
        float lateral;
        float vertical;
        float fieldOfView;
    };
    // The base is lateral 0.1, vertical 0.1 and field of view 30. Landscape adds the delta: 0.1 +
    // 1.0 = 1.1 and 30 + 5 = 35. Portrait yields 0.3 rather than 1.3, so the override replaces the
    // sum instead of joining it, while the field of view still gets its delta.
    const Case cases[] = {
        {"landscape keeps the offsets and adds the delta", 1920, 1080, true, 1.1f, 0.1f, 35.0f},
        {"portrait replaces both offsets", 1080, 1920, true, 0.3f, -0.2f, 35.0f},
        {"a cleared delta is not added", 1920, 1080, false, 0.1f, 0.1f, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.width, c.height);
        // The delta was already applied before the loop and is applied again here. The result
        // stays 35, not 40, because applying replaces the stored delta instead of accumulating.
        if (c.addDelta)
            custom->ApplyCameraDelta(delta);
        else
            custom->ClearCameraDelta();
        CameraShot::SnapShot shot;
        float weight = 0.0f;
        ASSERT_TRUE(custom->GetActiveShotWeight(shot, weight));
        EXPECT_FLOAT_EQ(weight, 1.0f);
        EXPECT_NEAR(shot.cameraSettings().baseCameraLateralOffset, c.lateral, 1e-6f);
        EXPECT_NEAR(shot.cameraSettings().baseCameraVerticalOffset, c.vertical, 1e-6f);
        EXPECT_FLOAT_EQ(shot.cameraSettings().cameraFieldOfView, c.fieldOfView);
    }
    // Clearing only stops the delta from being added; the stored values survive it.
    EXPECT_FLOAT_EQ(custom->addCameraSettings.cameraFieldOfView, 5.0f);
}

TEST_F(ShotProvidersTest, TimelineProviderAnswersOnlyWithAWeightedTimelineThatHasKeys)
{
    auto* timeline = engine::GameObject::Create("Timeline")->AddComponent<holms::TimelineCameraSnapshots>();
    CameraShot& keyed = timeline->shots.shots.emplace_back();
    // The key frame below refers to this shot by its ID, not by its index, so both numbers must
    // match.
    keyed.uniqueID = 1;
    settingsAsset.cameraSettings.cameraFieldOfView = 12.0f;
    keyed.cameraSettings = &settingsAsset;
    holms::TimelineCameraSnapshots::SnapshotKeyFrame key;
    key.time = 0.0f;
    key.snapShotKey = 1;
    timeline->keyFrames = {key};

    auto* provider =
        engine::GameObject::Create("Provider")->AddComponent<holms::TimelineCameraShotProvider>();
    provider->weight = 0.5f;
    CameraShot::SnapShot shot;
    float weight = 1.0f;
    // Without a timeline the provider refuses and overwrites the 1 above with 0, although its own
    // weight is 0.5.
    EXPECT_FALSE(provider->GetActiveShotWeight(shot, weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);

    provider->timeline = timeline;
    ASSERT_TRUE(provider->GetActiveShotWeight(shot, weight));
    // The weight is the provider's own 0.5, while the camera values come from the shot that the
    // key at time 0 selects.
    EXPECT_FLOAT_EQ(weight, 0.5f);
    EXPECT_FLOAT_EQ(shot.cameraSettings().cameraFieldOfView, 12.0f);

    // A zero weight counts as no answer even though the timeline is still set. The weight goes
    // back to 0.5 before disabling, so that the second refusal can only come from the disabled
    // state.
    provider->weight = 0.0f;
    EXPECT_FALSE(provider->GetActiveShotWeight(shot, weight));
    provider->weight = 0.5f;
    provider->SetEnabled(false);
    EXPECT_FALSE(provider->GetActiveShotWeight(shot, weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);
}

TEST_F(ShotProvidersTest, OnOffBlendResumesFromTheSameFraction)
{
    auto* delta = engine::GameObject::Create("Delta")->AddComponent<holms::ApplyCameraDeltaSettings>();
    // Begins disabled so that finding it enabled later shows the blend switched it on.
    delta->SetEnabled(false);
    // A plain local object, not attached to a game object, so the test supplies each time step by
    // hand.
    holms::BlendInCameraDeltasOnOff blend;
    blend.cameraDeltas = delta;
    blend.cameraBlendCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    blend.onTime = 2.0f;
    blend.offTime = 1.0f;

    // Ten updates of 0.1 s make 1.0 s of the 2 s on time, and the linear curve turns that into a
    // weight of 0.5.
    blend.IsON(true);
    for (int i = 0; i < 10; ++i)
        blend.Update(0.1f);
    EXPECT_NEAR(delta->weight, 0.5f, 1e-5f);
    EXPECT_TRUE(delta->GetEnabled());

    blend.IsON(false);
    // Switching direction rescales the timer to the other duration: half of the 2 s on time
    // becomes half of the 1 s off time. Keeping the elapsed 1.0 s would make the weight jump to
    // the end of the fade.
    EXPECT_NEAR(blend.timer, 0.5f, 1e-5f);
    // A zero step writes the weight without advancing time, which shows that the switch itself
    // causes no jump.
    blend.Update(0.0f);
    EXPECT_NEAR(delta->weight, 0.5f, 1e-5f);
    // A quarter of the 1 s off time lowers the weight from 0.5 to 0.25, and the next quarter
    // brings it to 0.
    blend.Update(0.25f);
    EXPECT_NEAR(delta->weight, 0.25f, 1e-5f);
    blend.Update(0.25f);
    EXPECT_NEAR(delta->weight, 0.0f, 1e-5f);
    // Past the end of the fade the delta leaves the director's active deltas.
    blend.Update(0.1f);
    EXPECT_FLOAT_EQ(delta->weight, 0.0f);
    EXPECT_FALSE(delta->GetEnabled());

    // Setting the state it already has changes nothing.
    const float timer = blend.timer;
    blend.IsON(false);
    EXPECT_FLOAT_EQ(blend.timer, timer);

    // No on time: fully in at once.
    blend.onTime = 0.0f;
    blend.IsON(true);
    blend.Update(0.1f);
    EXPECT_FLOAT_EQ(delta->weight, 1.0f);
}

TEST_F(ShotProvidersTest, LayerWeightSetterWritesEveryFrame)
{
    auto* setter = engine::GameObject::Create("Setter")->AddComponent<holms::SetCameraLayerWeight>();
    setter->priorityLayer = CameraPriorityLayer::Cinematic;
    setter->layerWeight = 0.7f;
    Step();
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Cinematic], 0.7f);
    // A weight written by other code lasts only until the setter's next update, which puts 0.7
    // back.
    director->priorities.Set(CameraPriorityLayer::Cinematic, 0.1f);
    Step();
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Cinematic], 0.7f);
}

TEST_F(ShotProvidersTest, WeightsSetterWritesLayersOnlyWhenTheAnimatedValueChanges)
{
    director->priorities.Set(CameraPriorityLayer::Focus, 0.4f);
    auto* setter = engine::GameObject::Create("Weights")->AddComponent<holms::SetCameraWeights>();
    // The first frame fills the overrides from the director's current weights, so adding the
    // component does not disturb the 0.4 set above.
    Step();
    // Overrides are indexed by the numeric value of the layer, so the list's order has to follow
    // the enum.
    const size_t focus = static_cast<size_t>(CameraPriorityLayer::Focus);
    ASSERT_EQ(setter->layerWeightOverrides.size(), 9u);
    EXPECT_FLOAT_EQ(setter->layerWeightOverrides[focus].weight, 0.4f);
    EXPECT_EQ(setter->lastFrame.size(), 9u);

    setter->layerWeightOverrides[focus] = {0.8f};
    // Set after the assignment above, which replaces the whole entry.
    setter->layerWeightOverrides[focus].update = true;
    Step();
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Focus], 0.8f);

    // Someone else sets the weight; an unchanged animated value leaves it alone.
    director->priorities.Set(CameraPriorityLayer::Focus, 0.2f);
    Step();
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Focus], 0.2f);
    // The change from 0.8 to 0.9 since the last frame triggers the write; the director's own 0.2
    // plays no part in that.
    setter->layerWeightOverrides[focus].weight = 0.9f;
    Step();
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Focus], 0.9f);
}

TEST_F(ShotProvidersTest, WeightsSetterFindsShotsByNameAndWarnsForMissingOnes)
{
    holms::CameraShotData* shot = MakeShot("Wide", 40.0f);
    auto* setter = engine::GameObject::Create("Weights")->AddComponent<holms::SetCameraWeights>();
    setter->cameras.resize(2);
    setter->cameras[0].name = "Wide";
    setter->cameras[0].update = true;
    setter->cameras[0].weight = 0.6f;
    setter->cameras[1].name = "Nowhere";
    setter->cameras[1].update = true;

    LogCapture log;
    // Two frames give two warnings: a failed lookup is repeated and reported every frame, while
    // the found shot adds none.
    Step(2);
    EXPECT_FLOAT_EQ(shot->weight, 0.6f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Failed to find shot named Nowhere in any open scene"));

    // The remembered shot is gone; a new one of that name is found.
    engine::Object::Destroy(shot->GetGameObject());
    Step();
    // The entry's weight has not changed since the first shot, yet the replacement must still
    // receive 0.6.
    holms::CameraShotData* again = MakeShot("Wide", 40.0f);
    Step();
    EXPECT_FLOAT_EQ(again->weight, 0.6f);

    // Outside play, entries that are off show the live values.
    engine::Application::SetIsPlaying(false);
    // With update off the flow reverses: the shot's 0.25 is copied into the entry instead of the
    // entry's 0.6 into the shot.
    setter->cameras[0].update = false;
    again->weight = 0.25f;
    setter->Update();
    EXPECT_FLOAT_EQ(setter->cameras[0].weight, 0.25f);
}
