/*
 * Converts between spline offsets and world points, tells whether a controller has got past a
 * position, and looks up the geometry group that belongs to a spline. The functions keep no state
 * and answer missing input with a neutral value.
 */
#include "stagetime/paths/SplineObjectUtils.h"

#include "engine/spline/Spline.h"
#include "splines/NodedGeometryGroup.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriod.h"

namespace holms::SplineObjectUtils
{
engine::Vector3 GetPositionInfrontOfSplineObject(const SplineObject* obj, float offset)
{
    if (!obj)
        return engine::Vector3(0.0f);
    // A negative offset gives a point behind the object.
    return SplinePosition(obj->spline(), obj->splineOffset() + offset).GetPosition();
}

SplinePosition GetClosestSplinePosition(engine::Spline* spline, const engine::Vector3& worldPosition)
{
    if (!spline)
        return SplinePosition::undefined;
    const float param = spline->GetClosestParam(worldPosition, 3, 0.0f, 1.0f, 0.01f);
    // The parameter is scaled by the length to get a distance: 0.25 on a spline 40 long gives
    // offset 10.
    return SplinePosition(spline, param * spline->GetLength());
}

bool IsAfterSplinePosition(StageTimeObjectController* controller, const SplinePosition& position)
{
    engine::Spline* spline = position.spline();
    if (!controller || !spline)
        return false;
    const float offset = position.offset();

    const SplineObject* object = controller->splineObject();
    if (object && object->spline() == spline && offset < object->splineOffset())
        return true;

    PeriodPointer pointer = controller->GetCurrentPeriodPointer();
    if (!pointer.list)
        return false;
    const StageTimePeriod current = pointer.Current();
    // The current period counts by where it began. For a position at 5, a period that began at 8
    // means passed, even if the object has since moved back to 3.
    if (current.spline.Get() == spline && offset < current.initial.offset)
        return true;
    while (pointer.HasPrevious())
    {
        pointer = pointer.Previous();
        const StageTimePeriod period = pointer.Current();
        // Earlier periods count by where they ended, so one that ran from 2 to 6 has passed 5.
        if (period.spline.Get() == spline && offset < period.final.offset)
            return true;
    }
    return false;
}

}  // namespace holms::SplineObjectUtils

namespace holms::SplineObjectUtils
{
NodedGeometryGroup* GetNodedGeometryGroup(const engine::Spline* spline)
{
    if (!spline)
        return nullptr;
    for (const engine::Transform* at = spline->GetTransform(); at; at = at->GetParent())
        for (NodedGeometryGroup* group : at->GetGameObject()->GetComponents<NodedGeometryGroup>())
            if (group->spline.Get() == spline)
                return group;
    return nullptr;
}

CharacterIdentifier GetPreferredCharacter(const engine::Spline* spline)
{
    const NodedGeometryGroup* group = GetNodedGeometryGroup(spline);
    return group ? group->preferCharacter : CharacterIdentifier::Unknown;
}

}  // namespace holms::SplineObjectUtils
