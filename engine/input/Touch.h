#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger on the screen as the current frame sampled it. Positions are screen pixels, (0, 0) at the
/// bottom-left corner.
struct Touch
{
    int fingerId = 0;
    Vector2 position{0.0f, 0.0f};
    /// Movement since the frame before (zero in the frame the finger came down).
    Vector2 deltaPosition{0.0f, 0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
