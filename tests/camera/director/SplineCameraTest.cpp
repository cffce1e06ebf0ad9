#include <gtest/gtest.h>

#include "camera/director/ApplyCameraDeltaSettings.h"
#include "camera/director/SplineCameraDeltas.h"
#include "camera/shots/SplineCameraController.h"
#include "engine/core/GameObject.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
class SplineCameraTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 20.0f);
        marker = engine::GameObject::Create("Marker")->AddComponent<SplineMarker>();
        marker->SetSplinePosition(SplinePosition(line, 10.0f));
        walker = engine::GameObject::Create("Walker")->AddComponent<SplineObject>();
    }

    engine::Spline* line = nullptr;
    SplineMarker* marker = nullptr;
    SplineObject* walker = nullptr;
};
}  // namespace

TEST_F(SplineCameraTest, ShotWeighsByTheTrackedObjectsStrengthInTheArea)
{
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<SplineCameraController>();
    shot->area = marker;
    shot->weightMultiplier = 0.5f;
    int activated = 0;
    int deactivated = 0;
    shot->OnActivated.Add(shot->GetGameObject(), [&] { ++activated; });
    shot->OnDeactivated.Add(shot->GetGameObject(), [&] { ++deactivated; });

    CameraShot::SnapShot out;
    float weight = 1.0f;
    // Nothing tracked yet.
    EXPECT_FALSE(shot->GetActiveShotWeight(out, weight));
    EXPECT_FLOAT_EQ(weight, 0.0f);

    shot->trackSplineObject = walker;
    walker->SetSplinePosition(SplinePosition(line, 10.0f));
    ASSERT_TRUE(shot->GetActiveShotWeight(out, weight));
    // At the marker's own position the strength is 1, so the weight is 1 * 0.5.
    EXPECT_FLOAT_EQ(weight, 0.5f);
    // Five units from the marker the shot already stops answering.
    walker->SetSplinePosition(SplinePosition(line, 15.0f));
    EXPECT_FALSE(shot->GetActiveShotWeight(out, weight));

    // Back at the marker, so that the refusal below can only come from the deactivation.
    walker->SetSplinePosition(SplinePosition(line, 10.0f));
    shot->isActivated(false);
    EXPECT_FALSE(shot->GetActiveShotWeight(out, weight));
    EXPECT_EQ(deactivated, 1);
    shot->isActivated(true);
    EXPECT_EQ(activated, 1);
    // The counters go with this test; the component is disabled again when the world is cleared.
    shot->OnActivated.Clear();
    shot->OnDeactivated.Clear();
}

TEST_F(SplineCameraTest, DeltaJoinsOnlyWhileTheObjectIsInTheArea)
{
    auto* delta = engine::GameObject::Create("Delta")->AddComponent<ApplyCameraDeltaSettings>();
    // Begins disabled so that the component under test has to enable it.
    delta->SetEnabled(false);
    auto* deltas = engine::GameObject::Create("Deltas")->AddComponent<SplineCameraDeltas>();
    deltas->area = marker;
    deltas->cameraDeltas = delta;
    deltas->trackSplineObject = walker;
    deltas->weightMultiplier = 2.0f;

    walker->SetSplinePosition(SplinePosition(line, 10.0f));
    Step();
    EXPECT_TRUE(delta->GetEnabled());
    // Strength 1 times the multiplier 2 gives 2: the weight is not capped at 1.
    EXPECT_FLOAT_EQ(delta->weight, 2.0f);

    walker->SetSplinePosition(SplinePosition(line, 18.0f));
    // Eight units away the delta is disabled and its weight is also reset to 0, leaving no stale 2
    // behind.
    Step();
    EXPECT_FALSE(delta->GetEnabled());
    EXPECT_FLOAT_EQ(delta->weight, 0.0f);
}

}  // namespace holms
