#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/animation/AnimationStateReference.h"
#include "stagetime/clock/IConfigurableStartTime.h"

namespace holms
{
/// Shows one chosen state of a list on one layer, posed from a clock: the state is played at
/// (clock − `startTime`) ÷ (its duration ÷ `animSpeed`). Others pick the state through `playingState`.
class SimpleStageTimeStateAnimator : public engine::Behaviour, public IConfigurableStartTime
{
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    template <class V>
    void Fields(V& v)
    {
        v("startTime", startTime);
        v("timeType", timeType);
        v("animSpeed", animSpeed);
        v("whichLayer", whichLayer);
        v("animationStates", animationStates);
        v("playingState", playingState);
    }

    engine::Ref<engine::Animator> _animator;
    float startTime = 0.0f;
    TimeType timeType = TimeType::StageTime;
    float animSpeed = 1.0f;
    int32_t whichLayer = 0;
    std::vector<AnimationStateReference> animationStates;
    /// Index into `animationStates`; kept within the list.
    int32_t playingState = 0;
};

}  // namespace holms
