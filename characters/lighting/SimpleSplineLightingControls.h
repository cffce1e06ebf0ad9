#pragma once

#include "characters/lighting/SplineLightingControls.h"

namespace holms
{
/// The same blend by a ratio over the whole list (set by hand or by an animation) instead of by a
/// controller's place, for lists of two to four points; other lists follow the controller.
class SimpleSplineLightingControls : public SplineLightingControls
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        SplineLightingControls::Fields(v);
        v("ratio", ratio);
    }

    float ratio = 0.0f;
};

}  // namespace holms
