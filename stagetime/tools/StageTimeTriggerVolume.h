#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "splines/SplineVolume.h"

namespace holms
{
/// Level data only: the spline volumes a trigger covers at given stage times. Nothing in play reads it.
class StageTimeTriggerVolume : public engine::Behaviour
{
public:
    struct KeyFrame
    {
        template <class V>
        void Fields(V& v)
        {
            v("time", time);
            v("volumes", volumes);
        }

        float time = 0.0f;
        std::vector<SplineVolume> volumes;
    };

    template <class V>
    void Fields(V& v)
    {
        v("triggerObject", triggerObject);
        v("frames", frames);
    }

    /// The level's trigger object (kept as any component: no trigger type is built yet).
    engine::Ref<engine::Component> triggerObject;
    std::vector<KeyFrame> frames;
};

}  // namespace holms
