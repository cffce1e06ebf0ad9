#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/triggers/TriggerObject.h"
#include "splines/SplineParamRange.h"
#include "splines/SplineVolume.h"

namespace holms
{
class SplineObject;

/// Stretches of the level's splines (a `SplineVolume`) with the trigger object that acts on them.
class SceneVolume : public engine::Behaviour
{
public:
    /// After the ranges changed; the base does nothing.
    virtual void UpdatedVolumes() {}

    /// The volume contains the object's spline position; false without an object.
    bool IsSplineObjectInRange(const SplineObject* splineObject) const;
    /// Replaces the ranges, then `UpdatedVolumes()`. An editing operation: play never calls it.
    void SetVolume(const std::vector<SplineParamRange>& areas);

    template <class V>
    void Fields(V& v)
    {
        v("triggerObject", triggerObject);
        v("volume", volume);
    }

    engine::Ref<TriggerObject> triggerObject;
    SplineVolume volume;
};

}  // namespace holms
