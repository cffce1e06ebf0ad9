/*
 * Places the object on its goal at start, then damps it from its present position toward a freshly
 * computed goal in each late update. `velocity` carries the motion from one frame to the next.
 */
#include "camera/followers/SmoothFollowOffset.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"

namespace holms
{
void SmoothFollowOffset::Start()
{
    // Starting on the goal avoids a glide from the authored place in the first frames.
    if (!stopFollowing && target)
        GetTransform()->SetPosition(GetGoal());
}

void SmoothFollowOffset::LateUpdate()
{
    if (!target || stopFollowing)
        return;
    engine::Transform* own = GetTransform();
    const engine::Vector3 goal = GetGoal();
    if (!engine::Application::IsPlaying() || smoothTime <= 0.0f)
    {
        own->SetPosition(goal);
        return;
    }
    own->SetPosition(engine::SmoothDamp(own->GetPosition(), goal, velocity, smoothTime,
                                        engine::Mathf::Infinity, engine::Time::GetDeltaTime()));
}

engine::Vector3 SmoothFollowOffset::GetGoal() const
{
    const engine::Vector3 own = GetTransform()->GetPosition();
    if (!target)
        return own;
    return AxisMask::Mask(axisMask, target->GetPosition() + offset, own);
}

}  // namespace holms
