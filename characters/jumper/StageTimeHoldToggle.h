#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "stagetime/holds/StageTimeHold.h"

namespace holms
{
/// Switches one action of a hold between a normal and an infinite idle while the level runs, and makes
/// the controllers on the hold's spline re-plan when the duration changes.
class StageTimeHoldToggle : public engine::Behaviour
{
public:
    void Update() override;

    float GetCurrentDuration() const { return infinite ? infiniteIdleDuration : normalIdleDuration; }

    template <class V>
    void Fields(V& v)
    {
        v("holdPoint", holdPoint);
        v("whichActionIndex", whichActionIndex);
        v("normalIdleDuration", normalIdleDuration);
        v("infiniteIdleDuration", infiniteIdleDuration);
        v("infinite", infinite);
    }

    engine::Ref<StageTimeHold> holdPoint;
    /// Outside the hold's actions nothing happens.
    int32_t whichActionIndex = -1;
    float normalIdleDuration = 0.0f;
    float infiniteIdleDuration = 360.0f;
    bool infinite = false;
    /// Raised after a change with whether it is infinite now, the new duration and the other setting's.
    engine::Event<bool, float, float> OnModifiedStageTimeHold;
};

}  // namespace holms
