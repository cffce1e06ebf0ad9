#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/SceneQueries.h"
#include "engine/math/MathTypes.h"
#include "foundation/collections/Enumerable.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineObject.h"
#include "splines/SplinePosition.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace engine
{
class Spline;
}

namespace holms
{
class NodedGeometryGroup;

/// Spline objects and stage-time controllers measured against positions along their splines.
namespace SplineObjectUtils
{
/// The world point `offset` along the object's spline ahead of it; the origin without an object.
engine::Vector3 GetPositionInfrontOfSplineObject(const SplineObject* obj, float offset);
/// The position on the spline nearest a world point; `SplinePosition::undefined` without a spline.
SplinePosition GetClosestSplinePosition(engine::Spline* spline, const engine::Vector3& worldPosition);
/// Whether the controller has already passed the position: its object stands beyond it on the same
/// spline now, or one of its travelled periods on that spline reached beyond it. Strict, so a controller
/// standing exactly at the position has not passed it.
bool IsAfterSplinePosition(StageTimeObjectController* controller, const SplinePosition& position);

/// Every T in the loaded scenes on the spline, in spline order; empty without a spline.
template <class T>
std::vector<T*> GetAllOnSpline(const engine::Spline* spline)
{
    std::vector<T*> found;
    if (!spline)
        return found;
    for (T* object : engine::FindComponentsInLoadedScenes<T>())
        if (object->spline() == spline)
            found.push_back(object);
    std::stable_sort(found.begin(), found.end(),
                     [](const T* a, const T* b)
                     { return a->splinePosition().CompareTo(b->splinePosition()) < 0; });
    return found;
}

/// The T after the object on its spline; none when it is last or not listed there.
template <class T>
T* GetNextOnSpline(const T* obj)
{
    if (!obj)
        return nullptr;
    const std::vector<T*> all = GetAllOnSpline<T>(obj->spline());
    const auto at = std::find(all.begin(), all.end(), obj);
    return at == all.end() || at + 1 == all.end() ? nullptr : *(at + 1);
}

/// The T before the object on its spline; none when it is first or not listed there.
template <class T>
T* GetPreviousOnSpline(const T* obj)
{
    if (!obj)
        return nullptr;
    const std::vector<T*> all = GetAllOnSpline<T>(obj->spline());
    const auto at = std::find(all.begin(), all.end(), obj);
    return at == all.end() || at == all.begin() ? nullptr : *(at - 1);
}

/// The nearest group on the spline's object or above it whose spline is this spline; none otherwise.
NodedGeometryGroup* GetNodedGeometryGroup(const engine::Spline* spline);
/// That group's preferred character; `Unknown` without a group.
CharacterIdentifier GetPreferredCharacter(const engine::Spline* spline);

/// The directions of type T on the controller's current spline, in the spline's order (whether or not
/// they are active for the controller); empty when the controller stands on no spline.
template <class T>
Enumerable<T*> AllDirectionsForController(StageTimeObjectController* controller)
{
    const engine::Ref<StageTimeObjectController> ref(controller);
    return Enumerable<T*>::FromGenerator(
        [ref]() -> Generator<T*>
        {
            StageTimeObjectController* resolved = ref.Get();
            const SplineObject* object = resolved ? resolved->splineObject() : nullptr;
            engine::Spline* spline = object ? object->spline() : nullptr;
            if (!spline)
                co_return;
            std::vector<T*> typed;
            for (const auto& entry : SplineNetworkManager::GetDirectionsOnSpline(spline))
                if (T* direction = dynamic_cast<T*>(entry.Get()))
                    typed.push_back(direction);
            for (T* direction : typed)
                co_yield direction;
        });
}
}  // namespace SplineObjectUtils

}  // namespace holms
