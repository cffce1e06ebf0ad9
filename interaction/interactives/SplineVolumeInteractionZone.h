#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "interaction/triggers/SceneVolume.h"

namespace holms
{
class StageTimeObjectController;

/// Controllers inside a spline volume use the carried objects that are inside it too: every frame each
/// such controller uses each usable carried object in order, again as soon as it is usable again.
class SplineVolumeInteractionZone : public engine::Behaviour
{
public:
    /// Drops empty entries.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineVolume", splineVolume);
        v("controllers", controllers);
        v("interactiveObjects", interactiveObjects);
    }

    engine::Ref<SceneVolume> splineVolume;
    std::vector<engine::Ref<StageTimeObjectController>> controllers;
    std::vector<engine::Ref<StageTimeInteractiveObject>> interactiveObjects;
};

}  // namespace holms
