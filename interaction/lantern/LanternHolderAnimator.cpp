/*
 * Copies a holder's two lantern answers into animator bools whenever that holder raises its
 * elemental state event. Start subscribes and then writes once directly, so the animator also
 * shows a state reached before the subscription.
 */
#include "interaction/lantern/LanternHolderAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/scene/AnimationUtils.h"
#include "interaction/lantern/LanternHolder.h"

namespace holms
{
void LanternHolderAnimator::Start()
{
    LanternHolder* watched = holder.Get();
    if (!watched)
    {
        engine::LogError(engine::Format("HOLDER for {0}.LanternHolderAnimator() can NOT be NULL",
                                        GetGameObject()->GetName()),
                         this);
        // Nothing has been subscribed at this point, so OnDestroy finds `subscribed` empty and has
        // nothing to undo.
        engine::Object::Destroy(this);
        return;
    }
    watched->OnElementalStateChanged.Add(this, &LanternHolderAnimator::UpdateAnimator);
    subscribed.Reset(watched);
    UpdateAnimator();
}

void LanternHolderAnimator::OnDestroy()
{
    // Uses the holder remembered by Start, so the right one is released even if `holder` has been
    // reassigned since.
    if (LanternHolder* watched = subscribed.Get())
        watched->OnElementalStateChanged.Remove(this, &LanternHolderAnimator::UpdateAnimator);
    subscribed.Reset();
}

void LanternHolderAnimator::UpdateAnimator()
{
    const LanternHolder* watched = holder.Get();
    if (!watched)
        return;
    AnimationUtils::SafeSetBool(animator, boolHasLantern, watched->HasLantern());
    AnimationUtils::SafeSetBool(animator, boolHasLight, watched->HasLight());
}

}  // namespace holms
