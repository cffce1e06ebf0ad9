/*
 * Copies an activation state into an animator bool. Start subscribes WriteState to both events,
 * and OnDestroy removes it again; the handler reads the state itself, so one method serves both.
 */
#include "interaction/triggers/ActivatedObjectAnimation.h"

#include "engine/core/GameObject.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
void ActivatedObjectAnimation::Start()
{
    activatedObject = GetComponent<IActivated>();
    IActivated* activated = activatedObject.Get();
    if (!activated)
        return;
    activated->GetOnActivated().Add(this, &ActivatedObjectAnimation::WriteState);
    activated->GetOnDeactivated().Add(this, &ActivatedObjectAnimation::WriteState);
    // The events only report changes, so an object that is already active needs this first write.
    WriteState();
}

void ActivatedObjectAnimation::OnDestroy()
{
    // The reference may be empty here, if Start found no component or never ran.
    if (IActivated* activated = activatedObject.Get())
    {
        activated->GetOnActivated().Remove(this, &ActivatedObjectAnimation::WriteState);
        activated->GetOnDeactivated().Remove(this, &ActivatedObjectAnimation::WriteState);
    }
}

void ActivatedObjectAnimation::WriteState()
{
    IActivated* activated = activatedObject.Get();
    engine::Animator* target = animator.Get();
    if (activated && target)
        target->SetBool(boolActive, activated->isActivated());
}

}  // namespace holms
