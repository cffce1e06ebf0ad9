#pragma once

#include "foundation/time/TimeType.h"
#include "stagetime/objects/STOCManualTime.h"

namespace holms
{
/// Plays a controller at its own speed on another clock (by default real time): the forced time moves
/// by that clock's delta × `playSpeed` every frame.
class STOCManualTimePlayer : public STOCManualTime
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        STOCManualTime::Fields(v);
        v("updateOnTime", updateOnTime);
        v("playSpeed", playSpeed);
    }

    TimeType updateOnTime = TimeType::RealTime;
    /// Negative plays backwards.
    float playSpeed = 1.0f;
};

}  // namespace holms
