#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// Widens a camera's field of view for taller screens, once at start: 40 degrees at 16:9, 60 at 9:16
/// by default, a straight blend between.
class AdjustCameraFovForAspectRatio : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam);
        v("ratioRangeWidestTallest", ratioRangeWidestTallest);
        v("fovRangeWidestTallest", fovRangeWidestTallest);
    }

    engine::Ref<engine::Camera> cam;
    FloatRange ratioRangeWidestTallest{1.7777778f, 0.5625f};
    FloatRange fovRangeWidestTallest{40.0f, 60.0f};
    /// The last blend parameter worked out.
    float t = 0.0f;
};

}  // namespace holms
