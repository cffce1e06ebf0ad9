/*
 * Checks how the director composes one camera shot from several sources. It starts from the base
 * shot, blends in the shots of providers and named overrides layer by layer, and adds the active
 * delta settings last. Providers count by the weight of their layer, overrides by their own power
 * alone. Most tests read the result from GetActiveCameraShot without stepping a frame, so
 * composing has to work before the director has started. The field of view serves as the main
 * probe, because a blend of single numbers is easy to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/CameraController.h"
#include "camera/settings/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/controllers/ICameraTakeover.h"
#include "tests/camera/shots/CameraDirectorTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::CameraController;
using holms::CameraControllerSettings;
using holms::CameraPriorityLayer;
using holms::CameraSettings;
using holms::CameraShot;

namespace
{
// Leaves the other settings at their defaults, so a difference between two of these shots comes
// only from the field of view and the focus.
CameraShot::SnapShot ShotWithFieldOfView(float fieldOfView, const engine::Vector3& focus)
{
    CameraSettings settings;
    settings.cameraFieldOfView = fieldOfView;
    return CameraShot::SnapShot(settings, engine::Vector3(0.0f), focus);
}

class CameraControllerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        director = engine::GameObject::Create("Camera")->AddComponent<CameraController>();
    }

    // Belongs to its game object. Tests that destroy that object or reset the world must assign a
    // new director before using this again.
    CameraController* director = nullptr;
};
}  // namespace

TEST_F(CameraControllerTest, WithoutOverridesTheBaseShotIsShownExactly)
{
    // A layer with full weight but no provider or override has nothing to blend in, so the base
    // shot stays untouched.
    director->priorities.Set(CameraPriorityLayer::Pause, 1.0f);
    const CameraShot::SnapShot shot = director->GetActiveCameraShot();
    EXPECT_FLOAT_EQ(shot.cameraSettings().cameraFieldOfView, 30.0f);
    EXPECT_EQ(shot.focus(), engine::Vector3(0.0f));
}

TEST_F(CameraControllerTest, OverridesBlendByTheirPowerWhateverTheLayerWeight)
{
    // A pushed override starts at power 0 and does not show until SetOverridePower raises it.
    director->PushCameraOverride(CameraPriorityLayer::Focus, "STFocus",
                                 ShotWithFieldOfView(50.0f, {4, 0, 0}));
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f);
    // So small a power is treated as none: a real blend would give 30.002, which the comparison
    // would reject.
    EXPECT_TRUE(director->SetOverridePower("STFocus", 0.0001f));
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f);
    EXPECT_TRUE(director->SetOverridePower("STFocus", 0.5f));
    // Halfway from 30 to 50 is 40, and the focus moves halfway from x = 0 to 4 as well.
    const CameraShot::SnapShot half = director->GetActiveCameraShot();
    EXPECT_FLOAT_EQ(half.cameraSettings().cameraFieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(half.focus().x, 2.0f);
    // The layer's weight is still 0, so it neither holds an override back nor gets changed by one.
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Focus], 0.0f);
}

TEST_F(CameraControllerTest, OverridesOfOneLayerMixInProportionToPower)
{
    director->PushCameraOverride(CameraPriorityLayer::Focus, "a", ShotWithFieldOfView(40.0f, {0, 0, 0}));
    director->PushCameraOverride(CameraPriorityLayer::Focus, "b", ShotWithFieldOfView(80.0f, {0, 0, 0}));
    // The powers add up to 1, so nothing of the base shot's 30 is left in the result.
    director->SetOverridePower("a", 0.25f);
    director->SetOverridePower("b", 0.75f);
    // The mix 1:3 is 70, blended in at the total power 1.
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 70.0f);
}

TEST_F(CameraControllerTest, LaterLayersHaveTheLastWord)
{
    // Pushed first on purpose: if the order of pushing decided, "early" would win and give 10.
    director->PushCameraOverride(CameraPriorityLayer::Transitions, "late",
                                 ShotWithFieldOfView(90.0f, {0, 0, 0}));
    director->PushCameraOverride(CameraPriorityLayer::Pause, "early", ShotWithFieldOfView(10.0f, {0, 0, 0}));
    director->SetOverridePower("late", 1.0f);
    director->SetOverridePower("early", 1.0f);
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 90.0f);
}

TEST_F(CameraControllerTest, PushingANameAgainReplacesTheOlderWithAWarning)
{
    director->PushCameraOverride(CameraPriorityLayer::Focus, "STFocus",
                                 ShotWithFieldOfView(50.0f, {0, 0, 0}));
    director->SetOverridePower("STFocus", 1.0f);
    LogCapture log;
    director->PushCameraOverride(CameraPriorityLayer::Focus, "STFocus",
                                 ShotWithFieldOfView(60.0f, {0, 0, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Already have Camera [STFocus] - deleting the older one!"));
    // The replacement does not inherit the old power of 1. It starts again at 0, so the caller has
    // to raise it anew.
    ASSERT_EQ(director->overrides.size(), 1u);
    EXPECT_FLOAT_EQ(director->overrides[0].power, 0.0f);
    EXPECT_EQ(director->overrides[0].ToString(), "[CameraOverride STFocus:0]");
}

TEST_F(CameraControllerTest, WeighingOrPoppingAMissingOverrideIsRefused)
{
    EXPECT_FALSE(director->SetOverridePower("none", 1.0f));
    EXPECT_FALSE(director->PopCameraOverride("none"));
    director->PushCameraOverride(CameraPriorityLayer::Focus, "x", CameraShot::SnapShot());
    EXPECT_TRUE(director->PopCameraOverride("x"));
    EXPECT_FALSE(director->PopCameraOverride("x"));
}

TEST_F(CameraControllerTest, PoppingByHandleRemovesOnlyThatPushsOverride)
{
    // A default handle refers to no push, so popping it is refused.
    EXPECT_FALSE(director->PopCameraOverride(CameraController::OverrideHandle{}));
    const auto first = director->PushCameraOverride(CameraPriorityLayer::Focus, "STFocus",
                                                    ShotWithFieldOfView(50.0f, {0, 0, 0}));
    const auto other =
        director->PushCameraOverride(CameraPriorityLayer::Focus, "other", CameraShot::SnapShot());
    LogCapture log;
    const auto second = director->PushCameraOverride(CameraPriorityLayer::Focus, "STFocus",
                                                     ShotWithFieldOfView(60.0f, {0, 0, 0}));
    // Still valid although its override has just been replaced: validity says that a handle came
    // from a push, not that its override still exists.
    EXPECT_TRUE(first.IsValid());
    EXPECT_NE(first, second) << "a push under a used name gets a handle of its own";

    // An owner cleaning up late with its old handle must not remove the override that someone else
    // has since pushed under the same name. Popping by name could not tell the two apart.
    EXPECT_FALSE(director->PopCameraOverride(first)) << "replaced: the successor's override stays";
    ASSERT_NE(director->FindOverride("STFocus"), nullptr);
    EXPECT_FLOAT_EQ(director->FindOverride("STFocus")->shotData.cameraSettings().cameraFieldOfView, 60.0f);

    EXPECT_TRUE(director->PopCameraOverride(second));
    EXPECT_EQ(director->FindOverride("STFocus"), nullptr);
    EXPECT_FALSE(director->PopCameraOverride(second));
    // Only "other" is left; the two pops by handle did not touch it.
    ASSERT_EQ(director->overrides.size(), 1u);
    EXPECT_TRUE(director->PopCameraOverride("other"));
    EXPECT_FALSE(director->PopCameraOverride(other)) << "popped by name: its handle finds nothing";
}

TEST_F(CameraControllerTest, ASnapRequestRemovesTheDampingOfOneShot)
{
    director->SnapNextCamera(true);
    // Composing the shot uses up the request, so the result is kept in a variable. A second call
    // would already return the normal damping again.
    const CameraSettings snapped = director->GetActiveCameraShot().cameraSettings();
    EXPECT_FLOAT_EQ(snapped.axesDampSeconds, 0.0f);
    // Snapping sets damping times to 0 and speed limits to a very high value, so that nothing
    // slows the camera down. The framing, such as the field of view, is not changed.
    EXPECT_FLOAT_EQ(snapped.rotationSpeedLimit, 10000.0f);
    EXPECT_FLOAT_EQ(snapped.trackingPosDampSeconds, 0.0f);
    EXPECT_FLOAT_EQ(snapped.lookAtLerpSpeed, 10000.0f);
    EXPECT_FLOAT_EQ(snapped.cameraFieldOfView, 30.0f);
    // Called without an argument it only reports whether a request is pending.
    EXPECT_FALSE(director->SnapNextCamera());
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().axesDampSeconds, 1.0f);
}

TEST_F(CameraControllerTest, LayerWeightsBelowTheTimelineAreStored)
{
    // The static call finds the current director by itself, which lets callers set a weight
    // without holding a pointer to it.
    CameraController::SetPriorityOfLayer(CameraPriorityLayer::AltTime, 0.25f);
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::AltTime], 0.25f);
    // Weights from the timeline layer upwards are fixed at 1: setting one is ignored, and a layer
    // number past the stored nine reads as 1 too.
    director->priorities.Set(CameraPriorityLayer::Timeline, 0.0f);
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Timeline], 1.0f);
    EXPECT_FLOAT_EQ(director->priorities[static_cast<CameraPriorityLayer>(12)], 1.0f);
    EXPECT_EQ(director->priorities.Count(), 9);

    engine::Object::DestroyImmediate(director->GetGameObject());
    CameraController::SetPriorityOfLayer(CameraPriorityLayer::AltTime, 1.0f);  // no director: nothing
}

TEST_F(CameraControllerTest, IsStageTimesCameraTakeoverOnlyWhileItIsTheDirector)
{
    using holms::ICameraTakeover;
    EXPECT_EQ(ICameraTakeover::registered(), director);
    // Reaches only the two alternate layers, AltTime and AltFocus; the Focus layer keeps its 0.
    ICameraTakeover::registered()->SetGlitchLayerWeights(0.5f);
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::AltTime], 0.5f);
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::AltFocus], 0.5f);
    EXPECT_FLOAT_EQ(director->priorities[CameraPriorityLayer::Focus], 0.0f);

    {
        // Limited to this block, so only the error caused by the second director is counted.
        LogCapture refused;
        engine::GameObject::Create("Second camera")->AddComponent<CameraController>();
        EXPECT_EQ(refused.Count(LogLevel::Error), 1) << refused.Describe();
    }
    EXPECT_EQ(ICameraTakeover::registered(), director) << "a refused second director takes nothing over";
    // The frame gives the refused director time to go away; its end must not clear the
    // registration of the first.
    Step();
    EXPECT_EQ(ICameraTakeover::registered(), director);

    engine::Object::DestroyImmediate(director->GetGameObject());
    // Destroying the director frees the place at once, so the next one created can take it without
    // a frame in between.
    EXPECT_EQ(ICameraTakeover::registered(), nullptr);
    auto* next = engine::GameObject::Create("Next camera")->AddComponent<CameraController>();
    EXPECT_EQ(ICameraTakeover::registered(), next);
    ResetWorld();
    EXPECT_EQ(ICameraTakeover::registered(), nullptr) << "gone with the world";
}

TEST_F(CameraControllerTest, TheBaseShotFramesItsTargets)
{
    auto* yaw = engine::GameObject::Create("Yaw");
    yaw->GetTransform()->SetPosition(engine::Vector3(0, 0, 10));
    auto* left = engine::GameObject::Create("Left")->AddComponent<holms::CameraTargetWeight>();
    left->GetTransform()->SetPosition(engine::Vector3(-2, 0, 0));
    auto* right = engine::GameObject::Create("Right")->AddComponent<holms::CameraTargetWeight>();
    right->GetTransform()->SetPosition(engine::Vector3(4, 0, 0));
    // The shot refers to this local by pointer, so it has to stay alive for as long as shots are
    // composed from it.
    CameraControllerSettings asset;
    asset.cameraSettings.cameraFieldOfView = 20.0f;

    CameraShot& shot = director->initalCameraShot;
    shot.cameraSettings = &asset;
    shot.yawTarget = yaw->GetTransform();
    // With no tracking positions the focus falls back to the yaw target's position.
    EXPECT_EQ(director->GetActiveCameraShot().focus(), engine::Vector3(0, 0, 10));
    shot.trackingPositions = {CameraShot::CameraTarget(left, 0.5f), CameraShot::CameraTarget(right, 0.5f)};
    const CameraShot::SnapShot framed = director->GetActiveCameraShot();
    // Weighted sum of the targets: -2 x 0.5 + 4 x 0.5 = 1.
    EXPECT_EQ(framed.focus(), engine::Vector3(1, 0, 0));
    // Without look-at targets the point looked at is the focus, and its strength is 0.
    EXPECT_EQ(framed.lookAt(), framed.focus());
    EXPECT_FLOAT_EQ(framed.lookAtStrength(), 0.0f);
    EXPECT_FLOAT_EQ(framed.cameraSettings().cameraFieldOfView, 20.0f);

    // One target of weight 0.5 alone focuses half its position: the sum is not divided by the weight.
    shot.trackingPositions = {CameraShot::CameraTarget(right, 0.5f)};
    // Given no weight, the target counts in full, so the look-at point is exactly its position.
    shot.lookAtTargets = {CameraShot::CameraTarget(left)};
    shot.lookAtStrength = 0.7f;
    const CameraShot::SnapShot half = director->GetActiveCameraShot();
    EXPECT_EQ(half.focus(), engine::Vector3(2, 0, 0));
    EXPECT_EQ(half.lookAt(), engine::Vector3(-2, 0, 0));
    EXPECT_FLOAT_EQ(half.lookAtStrength(), 0.7f);
}

namespace
{
using holms::ApplyCameraDeltaSettings;
using holms::test::TestShotProvider;
using Flags = CameraSettings::CircularLerping;

// Puts each provider on an object of its own. The director does not learn of it from here: it
// searches when its list is empty, so one made after a composition that found others needs
// RefreshShotProviders.
TestShotProvider* MakeProvider(CameraPriorityLayer layer, float fieldOfView, const engine::Vector3& focus,
                               float weight = 1.0f)
{
    auto* provider = engine::GameObject::Create("Provider")->AddComponent<TestShotProvider>();
    provider->layer = layer;
    provider->shot = ShotWithFieldOfView(fieldOfView, focus);
    provider->weight = weight;
    return provider;
}
}  // namespace

TEST_F(CameraControllerTest, ProvidersBlendAtTheirLayersWeightInProportionToTheirOwn)
{
    struct Case
    {
        const char* name;
        float layerWeight;
        std::vector<std::pair<float, float>> providers;  // Field of view, weight.
        float fieldOfView;
    };
    // Base 30 and provider 50 at half weight give 40. In the second case the mix is (70 x 1 +
    // 43.333 x 3) / 4 = 50, and the clamped ratio of 1 lets it replace the base shot fully
    // although the layer weighs only 0.5.
    const Case cases[] = {
        {"halfway at half weight", 0.5f, {{50.0f, 1.0f}}, 40.0f},
        {"one to three, the layer ratio clamped to 1",
         0.5f,
         {{70.0f, 1.0f}, {30.0f + 40.0f / 3.0f, 3.0f}},
         50.0f},
        {"a layer of weight 0 takes no part", 0.0f, {{50.0f, 1.0f}}, 30.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes the previous case's director and providers. A director still alive would make
        // the new one be refused.
        ResetWorld();
        director = engine::GameObject::Create("Camera")->AddComponent<CameraController>();
        director->priorities.Set(CameraPriorityLayer::Holm, c.layerWeight);
        for (const auto& [fov, weight] : c.providers)
            MakeProvider(CameraPriorityLayer::Holm, fov, engine::Vector3(0.0f), weight);
        MakeProvider(CameraPriorityLayer::Focus, 90.0f, engine::Vector3(0.0f));  // Its layer weighs 0.
        EXPECT_NEAR(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, c.fieldOfView, 1e-3f);
    }
}

TEST_F(CameraControllerTest, ProvidersThatDoNotAnswerOrAreGoneTakeNoPart)
{
    director->priorities.Set(CameraPriorityLayer::Holm, 1.0f);
    TestShotProvider* quiet = MakeProvider(CameraPriorityLayer::Holm, 80.0f, engine::Vector3(0.0f));
    // The provider stays in the list but gives no shot when asked, so its 80 must not appear.
    quiet->active = false;
    // Weightless answers would divide the mix by 0 and spoil the view with NaNs.
    MakeProvider(CameraPriorityLayer::Holm, 90.0f, engine::Vector3(5, 0, 0), 0.0f);
    MakeProvider(CameraPriorityLayer::Holm, 90.0f, engine::Vector3(5, 0, 0), 0.0f);
    // Also shows that the weightless providers do not pull the focus towards their x of 5.
    EXPECT_EQ(director->GetActiveCameraShot().focus(), engine::Vector3(0.0f));
    TestShotProvider* gone = MakeProvider(CameraPriorityLayer::Holm, 70.0f, engine::Vector3(0.0f));
    director->RefreshShotProviders();  // The list was filled at the first composition.
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 70.0f);
    // The list is not refreshed this time, so the composition itself has to pass over the entry
    // that is gone.
    engine::Object::DestroyImmediate(gone->GetGameObject());
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f);
}

TEST_F(CameraControllerTest, ThePauseLayerIsStillOverriddenByLaterLayers)
{
    director->priorities.Set(CameraPriorityLayer::Pause, 1.0f);
    director->priorities.Set(CameraPriorityLayer::Cinematic, 0.5f);
    MakeProvider(CameraPriorityLayer::Pause, 50.0f, engine::Vector3(0.0f));
    MakeProvider(CameraPriorityLayer::Cinematic, 70.0f, engine::Vector3(0.0f));
    // Pause at full weight first replaces the base shot with 50; Cinematic then moves that halfway
    // towards 70, giving 60.
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 60.0f);
}

TEST_F(CameraControllerTest, TransitionsSwingRoundTheYawPointOnlyWithAForceFlag)
{
    // Half weight puts the result midway between the two shots, where an arc and a straight line
    // lie furthest apart.
    director->priorities.Set(CameraPriorityLayer::Transitions, 0.5f);
    TestShotProvider* provider = MakeProvider(CameraPriorityLayer::Transitions, 30.0f, engine::Vector3(0.0f));
    // The base shot focuses (0, 0, -10) round a yaw point at the origin; the transition (10, 0, 0).
    director->initalCameraShot.trackingPositions.clear();
    auto* baseFocus = engine::GameObject::Create("BaseFocus")->AddComponent<holms::CameraTargetWeight>();
    baseFocus->GetTransform()->SetPosition(engine::Vector3(0, 0, -10));
    director->initalCameraShot.trackingPositions = {CameraShot::CameraTarget(baseFocus)};
    struct Case
    {
        Flags flags;
        float distanceFromYaw;
    };
    // Both focus points lie 10 from the yaw point, a quarter turn apart. Swinging round keeps that
    // distance, while the straight middle (5, 0, -5) is only about 7.07 away.
    const Case cases[] = {
        {Flags::ForceRotForwards, 10.0f},
        {Flags::HeightEaseIn, 5.0f * std::sqrt(2.0f)},  // The plain blend cuts the corner.
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        CameraSettings settings;
        settings.circularLerping = c.flags;
        provider->shot = CameraShot::SnapShot(settings, engine::Vector3(0.0f), engine::Vector3(10, 0, 0));
        const engine::Vector3 focus = director->GetActiveCameraShot().focus();
        // Measures the distance on the ground from the origin, which is the yaw point. The
        // direction of the swing is not checked.
        EXPECT_NEAR(std::hypot(focus.x, focus.z), c.distanceFromYaw, 1e-3f);
    }
}

TEST_F(CameraControllerTest, ActiveDeltasAreAddedLastByTheirWeight)
{
    director->PushCameraOverride(CameraPriorityLayer::Focus, "Cut", ShotWithFieldOfView(50.0f, {0, 0, 0}));
    director->SetOverridePower("Cut", 1.0f);
    // Adds 10 x 0.5 = 5 on top of the override's 50. The override has full power, so a delta added
    // any earlier would have been blended away.
    auto* wider = engine::GameObject::Create("Wider")->AddComponent<ApplyCameraDeltaSettings>();
    wider->settings.cameraFieldOfView = 10.0f;
    wider->weight = 0.5f;
    auto* skipped = engine::GameObject::Create("Skipped")->AddComponent<ApplyCameraDeltaSettings>();
    skipped->settings.cameraFieldOfView = 1000.0f;
    // Below the threshold the delta is left out: 1000 times this weight would otherwise add 0.001.
    skipped->weight = 1e-6f;
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 55.0f);
    wider->SetEnabled(false);
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 50.0f);
    // Only the disabled delta leaves the shared list. The one with the tiny weight stays
    // registered and is merely skipped when shots are composed.
    EXPECT_EQ(ApplyCameraDeltaSettings::activeDeltas().size(), 1u);
}

TEST_F(CameraControllerTest, ProvidersAreFoundWhenTheListIsEmptyAndAfterSceneLoads)
{
    director->priorities.Set(CameraPriorityLayer::Holm, 1.0f);
    Step();  // Starts the director, which finds no provider.
    EXPECT_TRUE(director->shotProviders.empty());
    // With the list empty every composition looks again.
    MakeProvider(CameraPriorityLayer::Holm, 40.0f, engine::Vector3(0.0f));
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 40.0f);

    // A provider of a scene loaded later is found once the scene is announced.
    engine::Scene added = engine::SceneManager::CreateScene("Added");
    // The list already holds a provider, so composing no longer searches; only the scene's
    // announcement can bring this one in.
    engine::GameObject::Create("Late", added)->AddComponent<TestShotProvider>()->layer =
        CameraPriorityLayer::Pause;
    // The scene is announced while frames run, not at its creation, so some frames have to pass.
    Step(3);
    EXPECT_EQ(director->shotProviders.size(), 2u);
}

TEST_F(CameraControllerTest, EditorPreviewShowsTheInitialShotUnblended)
{
    director->PushCameraOverride(CameraPriorityLayer::Focus, "Cut", ShotWithFieldOfView(50.0f, {0, 0, 0}));
    director->SetOverridePower("Cut", 1.0f);
    EXPECT_FLOAT_EQ(director->CalculateBestCameraShot().cameraSettings().cameraFieldOfView, 50.0f);
    // The preview shows the initial shot even though an override at full power would otherwise
    // replace it.
    director->editorVisualiseInitialCamera = true;
    EXPECT_FLOAT_EQ(director->CalculateBestCameraShot().cameraSettings().cameraFieldOfView, 30.0f);
}

TEST_F(CameraControllerTest, UnloadingScenesDropsTheirProvidersAndTheDirectorsOwnSceneQuietly)
{
    // The fixture's director has to go first, since a second one beside it would be refused. The
    // new one lives in a scene that can be unloaded.
    engine::Object::DestroyImmediate(director->GetGameObject());
    engine::Scene level = engine::SceneManager::CreateScene("Level");
    director = engine::GameObject::Create("Camera", level)->AddComponent<CameraController>();
    engine::Scene props = engine::SceneManager::CreateScene("Props");
    engine::GameObject::Create("Provider", props)->AddComponent<TestShotProvider>();
    Step();
    ASSERT_EQ(director->shotProviders.size(), 1u);

    engine::SceneManager::UnloadSceneNow(props);
    // The entry is dropped during the unload itself, with no frame or composition in between.
    EXPECT_TRUE(director->shotProviders.empty());
    LogCapture log;
    engine::SceneManager::UnloadSceneNow(level);
    // Runs further frames without a director, so errors from leftover callbacks or references
    // would still reach the log.
    Step(3);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}
