#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/triggers/SceneVolume.h"
#include "splines/SplineMarker.h"

namespace holms
{
class LightPhobicVines;
class StageTimeObjectController;

/// Locks vines while watched characters stand in given spline areas or in its block area: a locked vine
/// keeps its last light state and solidifies.
class LightPhobicSplineLocking : public engine::Behaviour
{
public:
    /// Without a block area, takes the scene volume on the parent object, if any.
    void Awake() override;
    void Update() override;

    bool IsLocked() const { return locked; }
    void SetLocked(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("blockArea", blockArea);
        v("splineAreas", splineAreas);
        v("vinesToLock", vinesToLock);
        v("watchControllers", watchControllers);
    }

    /// Also locks while a watched character is inside it.
    engine::Ref<SceneVolume> blockArea;
    std::vector<engine::Ref<SplineMarker>> splineAreas;
    std::vector<engine::Ref<LightPhobicVines>> vinesToLock;
    std::vector<engine::Ref<StageTimeObjectController>> watchControllers;

private:
    bool AnyWatchedInArea() const;

    bool locked = false;
};

}  // namespace holms
