/*
 * Follows a target along its spline by damping one number, the distance along the spline, and
 * turning it into a world position afterwards. The object therefore keeps to the curve instead of
 * cutting corners, and `offset` is added last, undamped.
 */
#include "camera/followers/SmoothSplineFollowOffset.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"
#include "splines/SplineObject.h"
#include "splines/SplinePositionUtils.h"

namespace holms
{
void SmoothSplineFollowOffset::Start()
{
    // Seeds the smoothed distance, so that damping begins at the goal and not at the stored value.
    if (const SplineObject* on = target.Get())
        lastSplinePosition = on->splineOffset() + splineOffset;
    if (engine::Application::IsPlaying())
    {
        // The target may still be taking its place this frame; snap once it has.
        engine::Ref<SmoothSplineFollowOffset> self(this);
        TaskRunner::CallbackThisFrame(this,
                                      [self]
                                      {
                                          // The weak capture allows for a follower destroyed
                                          // before the callback runs. The offset is read then, so
                                          // a change made after `Start` counts.
                                          if (SmoothSplineFollowOffset* follower = self.Get())
                                              follower->SnapTo(follower->splineOffset);
                                      });
    }
}

void SmoothSplineFollowOffset::Update()
{
    const SplineObject* on = target.Get();
    if (!on)
        return;
    // A target at 12 with an offset of -3 gives a goal of 9, behind it.
    const float goal = on->splineOffset() + splineOffset;
    if (!engine::Application::IsPlaying() || smoothTime <= 0.0f)
        lastSplinePosition = goal;
    else
        lastSplinePosition = engine::Mathf::SmoothDamp(lastSplinePosition, goal, velocity, smoothTime,
                                                       engine::Mathf::Infinity, engine::Time::GetDeltaTime());
    PlaceAt(*on, lastSplinePosition);
}

void SmoothSplineFollowOffset::SnapTo(float newSplineOffset)
{
    splineOffset = newSplineOffset;
    // Speed left from earlier damping would carry the object past the new place.
    velocity = 0.0f;
    const SplineObject* on = target.Get();
    if (!on)
        return;
    lastSplinePosition = on->splineOffset() + newSplineOffset;
    PlaceAt(*on, lastSplinePosition);
}

void SmoothSplineFollowOffset::PlaceAt(const SplineObject& on, float distance)
{
    const SplinePosition point = SplinePositionUtils::WithOffset(on.splinePosition(), distance);
    GetTransform()->SetPosition(point.GetPosition() + offset);
}

}  // namespace holms
