#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/ScrollRect.h"

namespace holms
{
/// Scrubs with a scroll area: how far its content moved sideways in a frame becomes the extra scrub
/// input of `MappedInput` (`magicInput`). Once the area is still and nothing else gives input, the
/// content springs back to the middle.
class ScrollbarHolmInput : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("scrollArea", scrollArea);
        v("minVelocity", minVelocity);
        v("unitsPerFrame", unitsPerFrame);
    }

    engine::Ref<engine::ScrollRect> scrollArea;
    /// Horizontal velocity below which the area counts as still.
    float minVelocity = 1e-5f;
    /// The last horizontal normalised position.
    float VALUE = 0.5f;
    /// The last raw and clamped scrub values, for inspection.
    engine::Vector2 funTime{0.0f, 0.0f};
    /// Scrub input per normalised width moved in one second.
    float unitsPerFrame = 1.0f;
};

}  // namespace holms
