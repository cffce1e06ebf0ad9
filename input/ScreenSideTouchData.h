#pragma once

#include "engine/curve/AnimationCurve.h"
#include "engine/math/Rect.h"

namespace holms
{
class InputJoystickTracker;

/// When a finger held near the left or right edge of a touch region scrubs at full speed. A finger that
/// has stayed about where it touched down holds within the wide side zones; one that has been dragged
/// only within the narrow edge zones. Zones are fractions of the width of `screenRect`, compared with
/// local x that runs from 0 at the region's left edge; portrait (a screen narrower than high) has its
/// own fractions.
struct ScreenSideTouchData
{
    float SidePercentLimit() const;
    float SidePercentHardLimit() const;
    float LeftSideLimit() const { return screenRect.width * SidePercentLimit(); }
    float RightSideLimit() const { return screenRect.width * (1.0f - SidePercentLimit()); }
    float LeftSideHardLimit() const { return screenRect.width * SidePercentHardLimit(); }
    float RightSideHardLimit() const { return screenRect.width * (1.0f - SidePercentHardLimit()); }
    /// Left of `LeftSideLimit` or right of `RightSideLimit`.
    bool IsScreenPositionOutside(engine::Vector2 position) const;

    /// Whether the tracker holds at a side, and then towards which: -1 left, +1 right (0 otherwise).
    /// Clears the tracker's `canBeConsideredForHold` once it has moved more than a still finger may.
    bool CheckForScreenSideHold(InputJoystickTracker& tracker, float& target) const;

    template <class V>
    void Fields(V& v)
    {
        v("landscapeSidePercent", landscapeSidePercent);
        v("portraitSidePercent", portraitSidePercent);
        v("landscapeSidePercentHardLimit", landscapeSidePercentHardLimit);
        v("portraitSidePercentHardLimit", portraitSidePercentHardLimit);
        v("inputDelayForHold", inputDelayForHold);
        v("onlyWatchXMovement", onlyWatchXMovement);
        v("movementSensitivityOverTime", movementSensitivityOverTime);
        v("screenRect", screenRect);
        v("lerpDuration", lerpDuration);
    }

    float landscapeSidePercent = 0.4f;
    float portraitSidePercent = 0.4f;
    float landscapeSidePercentHardLimit = 0.04f;
    float portraitSidePercentHardLimit = 0.04f;
    /// Seconds a finger must be down before it can hold.
    float inputDelayForHold = 0.12f;
    /// Measure only horizontal movement against `movementSensitivityOverTime`.
    bool onlyWatchXMovement = true;
    /// Movement a still finger may make, in local units, by seconds since touch-down.
    engine::AnimationCurve movementSensitivityOverTime =
        engine::AnimationCurve::EaseInOut(0.0f, 15.0f, 1.0f, 32.0f);
    /// The region's rectangle, set when the region starts.
    engine::Rect screenRect;
    /// Smooth time of the forced value, seconds.
    float lerpDuration = 0.1f;
};

}  // namespace holms
