/*
 * Forwards activation reads and writes to the wired component, looking the target up again on
 * every call.
 */
#include "foundation/activation/ActivatedSceneObject.h"

namespace holms
{
bool ActivatedSceneObject::isActivated() const
{
    const IActivated* target = activated();
    return target && target->isActivated();
}

void ActivatedSceneObject::SetIsActivated(bool value) const
{
    if (IActivated* target = activated())
        target->SetIsActivated(value);
}

}  // namespace holms
