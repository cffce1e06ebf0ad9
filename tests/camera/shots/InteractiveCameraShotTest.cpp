#include <gtest/gtest.h>

#include "camera/shots/CameraShotData.h"
#include "camera/shots/InteractiveCameraShot.h"
#include "engine/core/GameObject.h"
#include "interaction/interactives/InteractionZone.h"
#include "tests/interaction/interactives/InteractionTestRig.h"

namespace holms
{
namespace
{
// A lever's zone on a marker at 10 m of Odile's path; its camera shot follows the zone's strength.
class InteractiveCameraShotTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        auto* lever = MakeObject("Lever");
        zone = MakeZone("LeverZone", lever, 10.0f);
        shot = engine::GameObject::Create("LeverShot")->AddComponent<CameraShotData>();
        leaning = engine::GameObject::Create("Lean")->AddComponent<InteractiveCameraShot>();
        leaning->interactionZone.Reset(zone);
        leaning->shotData.Reset(shot);
    }

    /// Odile onto the marker, in one frame of `kDt`.
    void ArriveAtTheLever() { JumpTo(4.0f); }

    InteractionZone* zone = nullptr;
    CameraShotData* shot = nullptr;
    InteractiveCameraShot* leaning = nullptr;
};
}  // namespace

TEST_F(InteractiveCameraShotTest, TheWeightEasesTowardsTheZonesStrengthByTheFrameTimeOverTheLerpTime)
{
    StartLevel();
    ArriveAtTheLever();
    ASSERT_FLOAT_EQ(zone->GetActiveStrength(), 1.0f);
    // Frames of 1/40 s with a lerp time of 0.1 s: a quarter of the remaining way each frame.
    shot->weight = 0.0f;
    float expected = 0.0f;
    for (int frame = 0; frame < 4; ++frame)
    {
        Step(1, 1.0 / 40.0);
        expected += (1.0f - expected) * 0.25f;
        EXPECT_NEAR(shot->weight, expected, 1e-5f) << frame;
    }
    // A frame as long as the lerp time goes all the way.
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(shot->weight, 1.0f);

    // Gone from the zone: back down towards 0.
    JumpTo(12.0f);
    Step(1, 0.1);
    EXPECT_FLOAT_EQ(shot->weight, 0.0f);
}

TEST_F(InteractiveCameraShotTest, WithoutALerpTimeTheWeightIsTheStrength)
{
    leaning->cameraLerpTime = 0.0f;
    StartLevel();
    EXPECT_FLOAT_EQ(shot->weight, 0.0f);
    ArriveAtTheLever();
    EXPECT_FLOAT_EQ(shot->weight, 1.0f);
}

}  // namespace holms
