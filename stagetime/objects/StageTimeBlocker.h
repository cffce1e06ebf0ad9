#pragma once

#include "engine/event/Event.h"
#include "foundation/time/Direction.h"
#include "stagetime/objects/ControllerActivatedSplineObject.h"

namespace holms
{
/// A spline object at which the stage-time object controllers on its spline register time blocks: a
/// controller that would reach an active blocker within a few seconds keeps stage time from being
/// scrubbed past that moment. The blocker only holds the settings and tells the controllers when it is
/// switched.
class StageTimeBlocker : public ControllerActivatedSplineObject
{
public:
    void Activated() override;
    void Deactivated() override;

    template <class V>
    void Fields(V& v)
    {
        ControllerActivatedSplineObject::Fields(v);
        v("blockDirection", blockDirection);
        v("stageTimeOffset", stageTimeOffset);
        v("blockTime", blockTime);
    }

    /// Which way it stops the controllers.
    Direction blockDirection = Direction::Forwards;
    /// Stage seconds added to the time at which a controller reaches it.
    float stageTimeOffset = 0.0f;
    /// The soft span of the block a controller registers for it.
    float blockTime = 0.2f;

    static inline engine::Event<StageTimeBlocker*> StaticOnActivated;
    static inline engine::Event<StageTimeBlocker*> StaticOnDeactivated;
};

}  // namespace holms
