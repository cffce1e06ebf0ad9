#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Poses a stage-time object controller by hand: every frame the controller's own time is forced to
/// its clock plus `manualTime` (exactly `manualTime` for a controller that follows no clock).
class STOCManualTime : public engine::Behaviour
{
public:
    /// Finds the controller on the same object when none is set, and forces the time at once.
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("controller", controller);
        v("manualTime", manualTime);
    }

    engine::Ref<StageTimeObjectController> controller;
    /// Controller seconds.
    float manualTime = 0.0f;

protected:
    void ForceControllerTime();
};

}  // namespace holms
