/*
 * Tests an object's spline position against the volume, and swaps in new ranges before telling
 * subclasses through `UpdatedVolumes()`.
 */
#include "interaction/triggers/SceneVolume.h"

#include "splines/SplineObject.h"

namespace holms
{
bool SceneVolume::IsSplineObjectInRange(const SplineObject* splineObject) const
{
    return splineObject && volume.IsInsideVolume(splineObject->splinePosition());
}

void SceneVolume::SetVolume(const std::vector<SplineParamRange>& areas)
{
    volume = SplineVolume(areas);
    UpdatedVolumes();
}

}  // namespace holms
