/*
 * Tests of a component that moves one Animator layer by the change in the stage time, scaled by a
 * speed, rather than setting it from the absolute time. The wrapping sum is tested alone first,
 * then through Update on a real prop.
 */
#include "stagetime/animation/StageTimeLayerAnimator.h"

#include <gtest/gtest.h>

#include "tests/stagetime/AnimatedPropTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::LayerTime;

TEST(StageTimeLayerAnimator, AdvanceWrapsInBothDirections)
{
    struct Case
    {
        float from;
        float delta;
        float expected;
    };
    // State length 2.
    const Case cases[] = {{0.05f, -0.2f, 0.95f},
                          {0.9f, 0.4f, 0.1f},
                          {0.5f, 0.0f, 0.5f},
                          {0.5f, -5.0f, 0.0f},
                          {0.25f, 3.5f, 0.0f}};
    // The delta is divided by the length before it is added: 0.05 - 0.2 / 2 = -0.05 wraps to 0.95.
    // Results on a whole lap, such as 0.25 + 3.5 / 2 = 2, must come out as 0 and not as 1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.delta);
        EXPECT_NEAR(StageTimeLayerAnimator::Advance(c.from, c.delta, 2.0f), c.expected, 1e-5f);
    }
    // A state without length cannot advance, so the position is returned unchanged.
    EXPECT_FLOAT_EQ(StageTimeLayerAnimator::Advance(0.3f, 1.0f, 0.0f), 0.3f);
}

class StageTimeLayerAnimatorTest : public EngineTest
{
};

TEST_F(StageTimeLayerAnimatorTest, MovesTheLayerByTheClocksDeltaAndBackAgain)
{
    engine::Animator* animator = test::MakeAnimatedProp("Buoy");
    auto* player = animator->GetGameObject()->AddComponent<StageTimeLayerAnimator>();
    player->layer = 1;
    player->animationSpeed = 0.5f;
    Step();
    EXPECT_EQ(player->animator.Get(), animator);
    // The start offset has no fixed value to expect, so only its range is checked.
    const float offset = animator->GetFloat(engine::Animator::StringToHash("AnimOffset"));
    EXPECT_GE(offset, 0.0f);
    EXPECT_LE(offset, 1.0f);

    animator->Play(test::kWave, 1, 0.05f);
    // Setting 0 first fixes the time from which the next change is measured, so the delta is
    // exactly -0.2.
    StageTimeManager::SetTime(TimeType::StageTime, 0.0f);
    // Back by 0.2 s at half speed is a tenth of the 1 s state.
    StageTimeManager::SetTime(TimeType::StageTime, -0.2f);
    player->Update();
    EXPECT_NEAR(LayerTime(*animator, 1), 0.95f, 1e-5f);
    StageTimeManager::SetTime(TimeType::StageTime, 0.0f);
    player->Update();
    EXPECT_NEAR(LayerTime(*animator, 1), 0.05f, 1e-5f);
    // The base layer is not this player's.
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.0f);
}

}  // namespace
}  // namespace holms
