#pragma once

#include "engine/math/MathTypes.h"
#include "stagetime/animation/IStageTimeMovement.h"

namespace holms
{
/// Slides from `from` to `to` (local positions) through the window, eased by `curve`; before the window
/// it stands at the curve's start, after it at the curve's end.
class StageTimeTranslate : public IStageTimeMovement
{
public:
    void UpdatePositionForStageTime(float stageTime) override;

    template <class V>
    void Fields(V& v)
    {
        IStageTimeMovement::Fields(v);
        v("from", from);
        v("to", to);
    }

    engine::Vector3 from = engine::Vector3(0.0f);
    engine::Vector3 to = engine::Vector3(0.0f);
};

}  // namespace holms
