/*
 * Decides whether a finger kept near a side of the region counts as a hold, and towards which
 * side. The tracker supplies how long the finger has been down, where it is and how far it has
 * moved, while the screen's orientation picks the zone widths. The check also changes the tracker,
 * so its result depends on earlier calls.
 */
#include "input/ScreenSideTouchData.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "input/InputJoystickTracker.h"

namespace holms
{
namespace
{
bool SideOf(float x, float left, float right, float& target)
{
    // A position exactly on a limit belongs to neither side. With width 1000 and a fraction of
    // 0.4, x 399 is left, 500 neither and 601 right.
    if (x < left)
    {
        target = -1.0f;
        return true;
    }
    if (x > right)
    {
        target = 1.0f;
        return true;
    }
    return false;
}
}  // namespace

float ScreenSideTouchData::SidePercentLimit() const
{
    return engine::Screen::IsPortrait() ? portraitSidePercent : landscapeSidePercent;
}

float ScreenSideTouchData::SidePercentHardLimit() const
{
    return engine::Screen::IsPortrait() ? portraitSidePercentHardLimit : landscapeSidePercentHardLimit;
}

bool ScreenSideTouchData::IsScreenPositionOutside(engine::Vector2 position) const
{
    return position.x < LeftSideLimit() || position.x > RightSideLimit();
}

bool ScreenSideTouchData::CheckForScreenSideHold(InputJoystickTracker& tracker, float& target) const
{
    target = 0.0f;
    const float held = tracker.holdDuration();
    if (!(held > inputDelayForHold))
        return false;
    const float x = tracker.currentPosition.x;
    if (tracker.canBeConsideredForHold)
    {
        float allowed = movementSensitivityOverTime.Evaluate(held);
        const engine::Vector2 drag = tracker.relativePosition();
        float moved = std::fabs(drag.x);
        if (!onlyWatchXMovement)
        {
            moved = drag.x * drag.x + drag.y * drag.y;
            // Both sides are squared to spare a square root: a drag of (3, 4) gives 25, compared
            // with an allowance of 5 squared.
            allowed *= allowed;
        }
        if (moved > allowed)
        {
            tracker.canBeConsideredForHold = false;
            // This call reports no hold even at the very edge; the narrow zones apply from the
            // next call, while the flag stays cleared.
            return false;
        }
        return SideOf(x, LeftSideLimit(), RightSideLimit(), target);
    }
    return SideOf(x, LeftSideHardLimit(), RightSideHardLimit(), target);
}

}  // namespace holms
