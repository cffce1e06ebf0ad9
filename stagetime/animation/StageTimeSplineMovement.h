#pragma once

#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "stagetime/animation/IStageTimeMovement.h"

namespace holms
{
/// Travels along a spline through the window: the curve maps the window's parameter (not clamped, so a
/// curve may carry the prop on before and after) onto the spline's normalised parameter.
class StageTimeSplineMovement : public IStageTimeMovement
{
public:
    void UpdatePositionForStageTime(float stageTime) override;

    template <class V>
    void Fields(V& v)
    {
        IStageTimeMovement::Fields(v);
        v("spline", spline);
    }

    engine::Ref<engine::Spline> spline;
};

}  // namespace holms
