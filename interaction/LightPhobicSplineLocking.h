#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "splines/SplineMarker.h"

namespace holms
{
class LightPhobicVines;
class StageTimeObjectController;

/// Locks vines while watched characters stand in given spline areas: a locked vine keeps its last light
/// state and solidifies.
class LightPhobicSplineLocking : public engine::Behaviour
{
public:
    void Update() override;

    bool IsLocked() const { return locked; }
    void SetLocked(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("splineAreas", splineAreas);
        v("vinesToLock", vinesToLock);
        v("watchControllers", watchControllers);
    }

    std::vector<engine::Ref<SplineMarker>> splineAreas;
    std::vector<engine::Ref<LightPhobicVines>> vinesToLock;
    std::vector<engine::Ref<StageTimeObjectController>> watchControllers;

private:
    bool AnyWatchedInArea() const;

    bool locked = false;
};

}  // namespace holms
