/*
 * Passes each `Pulse` call on to the animator as one trigger.
 */
#include "interaction/DistantBeaconResponder.h"

#include "foundation/AnimationUtils.h"

namespace holms
{
void DistantBeaconResponder::Pulse()
{
    AnimationUtils::SafeSetTrigger(animator, triggerBeaconResponse);
}

}  // namespace holms
