/*
 * Checks that sampling a clip appends one record per call in call order, keeping the target and
 * the time asked for, so a second sample leaves the first one in place.
 */
#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
class AnimationClipTest : public EngineTest
{
};
}  // namespace

TEST_F(AnimationClipTest, RecordsEveryPoseItIsAskedFor)
{
    AnimationClip clip("Swing");
    GameObject* target = GameObject::Create("Target");

    clip.SampleAnimation(target, 0.5f);
    clip.SampleAnimation(target, 1.25f);

    ASSERT_EQ(clip.GetSamples().size(), 2u);
    EXPECT_EQ(clip.GetSamples()[0].target.Get(), target);
    EXPECT_FLOAT_EQ(clip.GetSamples()[0].time, 0.5f);
    EXPECT_FLOAT_EQ(clip.GetSamples()[1].time, 1.25f);
}
