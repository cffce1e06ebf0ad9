#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// Carries the stage time at which an animated object's animation starts (the end beacon's, for one);
/// the rest is preview data for the editor.
class EditorAnimationPreview : public engine::Behaviour, public IConfigurableStartTime
{
public:
    /// Its animator advances with the game's scaled frame time.
    void Start() override;

    float GetStartTime() const override { return creationTime; }
    /// Changes of 1e-5 or less are ignored.
    void SetStartTime(float value) override;
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    float GuestimateEndTime() const { return creationTime + beaconAnimationEndOffset; }

    template <class V>
    void Fields(V& v)
    {
        v("layer", layer);
        v("state", state);
        v("exitState", exitState);
        v("normalisedExitTime", normalisedExitTime);
        v("animationDuration", animationDuration);
        v("creationTime", creationTime);
        v("timeOffset", timeOffset);
        v("beaconAnimationEndOffset", beaconAnimationEndOffset);
        v("timeType", timeType);
        v("syncMarker", syncMarker);
    }

    int32_t layer = 0;
    int32_t state = 0;
    int32_t exitState = 0;
    float normalisedExitTime = 0.0f;
    float animationDuration = 0.0f;
    float creationTime = 0.0f;
    float timeOffset = 0.0f;
    float beaconAnimationEndOffset = 8.25f;
    TimeType timeType = TimeType::StageTime;
    engine::Ref<StageTimeSyncMarker> syncMarker;

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace holms
