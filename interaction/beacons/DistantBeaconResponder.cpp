/*
 * Passes a pulse on to the animator as its configured response trigger.
 */
#include "interaction/beacons/DistantBeaconResponder.h"

#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void DistantBeaconResponder::Pulse()
{
    AnimationUtils::SafeSetTrigger(animator, triggerBeaconResponse);
}

}  // namespace holms
