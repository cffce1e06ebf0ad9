#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
/// Poses every layer of its object's animator from a clock instead of letting the animator run: each
/// layer's current state is played at (clock − `startTime`) ÷ the state's length, so the same moment
/// shows the same pose whichever way the clock moved.
class SimpleStageTimeAnimator : public engine::Behaviour,
                                public IPlayModeBehaviour,
                                public IConfigurableStartTime
{
public:
    void PlayMode_Initialise() override;
    void PlayMode_Link() override;
    void PlayMode_Update() override;

    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// The play position of a state for a clock reading: 0 before the start, wrapped for a looping
    /// state, held at 1 past the end of any other. A state without length holds its first frame.
    static float NormalisedTimeAt(float time, float startTime, float length, bool looping);

    template <class V>
    void Fields(V& v)
    {
        v("startTime", startTime);
        v("timeType", timeType);
        v("editorSampleLayer", editorSampleLayer);
        v("editorSampleState", editorSampleState);
    }

    engine::Ref<engine::Animator> _animator;
    float startTime = 0.0f;
    TimeType timeType = TimeType::StageTime;
    /// Editor preview only.
    int32_t editorSampleLayer = 0;
    int32_t editorSampleState = 0;
    /// The last position written (of the last layer); others watch it to see the pose change.
    float normalisedTime = 0.0f;
};

}  // namespace holms
