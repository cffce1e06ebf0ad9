/*
 * Moves a probe along a spline past a marker and checks how the marker drives a looping sound. The
 * marker turns the probe's position into a strength, which switches the loop on or off and sets
 * its volume, while a curve supplies the pitch. The fixture calls the marker's update by hand, so
 * each move takes effect at once.
 */
#include <gtest/gtest.h>

#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "audio/stagetime/LoopingStageTimeAudioSplineMarker.h"
#include "engine/core/GameObject.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
class LoopingStageTimeAudioSplineMarkerTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 20.0f);
        // As long as the first line, so the same offset is valid on both and only the spline
        // differs.
        other = MakeLine("Other", 20.0f, engine::Vector3(0, 0, 4));
        loop = engine::GameObject::Create("Loop")->AddComponent<LoopingStageTimeAudio>();
        marker = engine::GameObject::Create("Marker")->AddComponent<LoopingStageTimeAudioSplineMarker>();
        marker->SetSplinePosition(SplinePosition(line, 10.0f));
        marker->loopingAudio.Reset(loop);
        // The curve gives 0.5 plus its input, which is where the expected pitch in the test comes
        // from.
        marker->pitchFromSweetSpot = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
        probe = engine::GameObject::Create("Probe")->AddComponent<SplineObject>();
        marker->splineObject.Reset(probe);
    }

    void At(float offset, engine::Spline* spline)
    {
        probe->SetSplinePosition(SplinePosition(spline, offset));
        marker->PlayMode_Update();
    }

    engine::Spline* line = nullptr;
    engine::Spline* other = nullptr;
    LoopingStageTimeAudio* loop = nullptr;
    LoopingStageTimeAudioSplineMarker* marker = nullptr;
    SplineObject* probe = nullptr;
};
}  // namespace

TEST_F(LoopingStageTimeAudioSplineMarkerTest, TheMarkersStrengthSwitchesTheLoopAndSetsItsVolumeAndPitch)
{
    At(10.0f, line);
    EXPECT_TRUE(loop->GetEnabled());
    EXPECT_FLOAT_EQ(loop->currentVolume, 1.0f);
    EXPECT_FLOAT_EQ(loop->currentPitch, 0.5f + marker->GetPercentageThroughSweetSpot(probe));

    At(10.75f, line);  // outside the range: strength 0 switches the loop off
    EXPECT_FALSE(loop->GetEnabled());
    EXPECT_FLOAT_EQ(loop->currentVolume, 0.0f);
    // The marker switches only the enabled state; the loop still counts as activated.
    EXPECT_TRUE(loop->isActivated());

    // On another spline nothing changes.
    loop->SetEnabled(true);
    // On the marker's own line this offset gave full volume. Here the volume stays at the earlier
    // 0 and the loop stays enabled.
    At(10.0f, other);
    EXPECT_TRUE(loop->GetEnabled());
    EXPECT_FLOAT_EQ(loop->currentVolume, 0.0f);
}

}  // namespace holms
