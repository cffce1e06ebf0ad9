/*
 * Tests of three components that set a rotation from the stage time: a steady spin, a spin read
 * from a curve and one eased between key frames. The first two run side by side on different
 * clocks to show that neither reads the other's. The key-framed one is tested mostly through
 * CalculateRotation, which takes a time directly, and last through Update, which reads the clock
 * and turns the object about its axis.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/KeyFramedSpin.h"
#include "stagetime/animation/StageTimeCurveSpin.h"
#include "stagetime/animation/StageTimeSpin.h"
#include "tests/stagetime/RotationTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::ExpectTurnedBy;

KeyFramedSpin::RotationKeyFrame Key(float time, float degrees)
{
    KeyFramedSpin::RotationKeyFrame key;
    key.time = time;
    key.rot = degrees;
    return key;
}

class StageTimeSpinTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
    }
};

TEST_F(StageTimeSpinTest, SpinsFollowTheirClocks)
{
    auto* spin = engine::GameObject::Create("Fan")->AddComponent<StageTimeSpin>();
    spin->startRotation = 15.0f;
    spin->speed = 30.0f;
    auto* curveSpin = engine::GameObject::Create("Mill")->AddComponent<StageTimeCurveSpin>();
    curveSpin->timeScale = TimeType::AltTime_Glitch;
    curveSpin->timeOffset = 1.0f;
    curveSpin->loopSpeed = 2.0f;
    curveSpin->rotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 100.0f);

    struct Case
    {
        float stageTime;
        float glitchTime;
    };
    const Case cases[] = {{0.0f, 0.0f}, {2.0f, 1.5f}, {1.0f, 3.0f}, {2.0f, 1.5f}};
    // The last case repeats an earlier one after the stage clock has gone back, so a spin that
    // added up its steps would fail.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.stageTime << " / " << c.glitchTime);
        StageTimeManager::SetTime(TimeType::StageTime, c.stageTime);
        StageTimeManager::SetTime(TimeType::AltTime_Glitch, c.glitchTime);
        spin->Update();
        curveSpin->Update();
        ExpectTurnedBy(spin->GetTransform()->GetLocalRotation(), 15.0f + 30.0f * c.stageTime);
        // The offset is added before the speed is applied, and the curve rises 10 degrees per
        // unit. At glitch time 1.5 that is (1.5 + 1) * 2 = 5 on the curve, or 50 degrees.
        ExpectTurnedBy(curveSpin->GetTransform()->GetLocalRotation(), (c.glitchTime + 1.0f) * 2.0f * 10.0f);
    }
}

TEST_F(StageTimeSpinTest, KeyFramedSpinEasesBetweenKeysAndHoldsTheEnds)
{
    auto* component = engine::GameObject::Create("Dial")->AddComponent<KeyFramedSpin>();
    KeyFramedSpin& spin = *component;
    // Without keys there is no angle to hold, and the result is 0.
    EXPECT_EQ(spin.CalculateRotation(3.0f), 0.0f);

    spin.keyFrames.push_back(Key(2.0f, 45.0f));
    // A single key has no pair to blend, so it gives its angle before, at and after its time.
    for (const float time : {-5.0f, 2.0f, 50.0f})
        EXPECT_EQ(spin.CalculateRotation(time), 45.0f) << time;

    spin.keyFrames.push_back(Key(4.0f, 135.0f));
    spin.keyFrames.push_back(Key(8.0f, 95.0f));
    spin.easeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case
    {
        float time;
        float expected;
    };
    const Case cases[] = {{1.0f, 45.0f}, {3.0f, 90.0f}, {4.0f, 135.0f}, {7.0f, 105.0f}, {9.0f, 95.0f}};
    // The keys are unevenly spaced and the second pair falls, so the pair and its direction both
    // matter. At 7 the ratio is (7 - 4) / (8 - 4) = 0.75, and 135 - 40 * 0.75 = 105.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(spin.CalculateRotation(c.time), c.expected, 1e-4f);
    }

    // The ease applies within each pair.
    spin.easeCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    // A straight blend at 5 would give 125. The constant 0.5 replaces the ratio of 0.25, which
    // gives the middle of 135 and 95.
    EXPECT_NEAR(spin.CalculateRotation(5.0f), 115.0f, 1e-4f);
    spin.axis = engine::Vector3(0.0f, 0.0f, 1.0f);
    StageTimeManager::SetTime(TimeType::StageTime, 5.0f);
    spin.Update();
    ExpectTurnedBy(spin.GetTransform()->GetLocalRotation(), 115.0f, spin.axis);
}

}  // namespace
}  // namespace holms
