/*
 * Mirrors the lit state of an ignitable into an animator bool, once at start and again whenever
 * the ignitable reports a change.
 */
#include "interaction/beacons/IgnitableAnimation.h"

#include "engine/core/GameObject.h"
#include "foundation/scene/AnimationUtils.h"
#include "interaction/beacons/InteractiveIgnitable.h"

namespace holms
{
void IgnitableAnimation::Start()
{
    // An assigned igniter is kept; otherwise one on the same game object is used, and if there is
    // none nothing is watched.
    if (!igniter)
        igniter.Reset(GetGameObject()->GetComponent<InteractiveIgnitable>());
    if (InteractiveIgnitable* watched = igniter.Get())
    {
        watched->OnIgniterChanged.Add(this, &IgnitableAnimation::UpdateAnimator);
        // Remembers who was subscribed to, so OnDestroy unhooks the right object even if igniter
        // has been changed since.
        subscribed.Reset(watched);
    }
    // Shows the present state at once, as the event only tells of later changes.
    UpdateAnimator();
}

void IgnitableAnimation::OnDestroy()
{
    if (InteractiveIgnitable* watched = subscribed.Get())
        watched->OnIgniterChanged.Remove(this, &IgnitableAnimation::UpdateAnimator);
    subscribed.Reset();
}

void IgnitableAnimation::UpdateAnimator()
{
    if (const InteractiveIgnitable* watched = igniter.Get())
        AnimationUtils::SafeSetBool(animator, boolIsIgnited, watched->IsLit());
}

}  // namespace holms
