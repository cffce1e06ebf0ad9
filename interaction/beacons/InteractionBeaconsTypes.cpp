/*
 * Makes the beacon, ignitable and light bridge components known to the type registry, and binds
 * the one message that one of them answers by name. A component added to this folder needs its own
 * line here before content files can name it.
 */
#include "interaction/beacons/InteractionBeaconsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "interaction/beacons/DistantBeaconResponder.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/EndBeaconMirror.h"
#include "interaction/beacons/IgnitableAnimation.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/beacons/InteractiveIgniter.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/beacons/LightBridgeAnimator.h"
#include "interaction/beacons/temp_ScaleNearCharacterWithFire.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void RegisterInteractionBeaconsTypes()
{
    REGISTER_COMPONENT(temp_ScaleNearCharacterWithFire);
    REGISTER_COMPONENT(InteractiveIgnitable);
    REGISTER_COMPONENT(InteractiveIgniter);
    REGISTER_COMPONENT(IgnitableAnimation);
    REGISTER_COMPONENT(InteractiveLightBridge);
    REGISTER_COMPONENT(LightBridgeAnimator);
    REGISTER_COMPONENT(EndBeacon);
    REGISTER_COMPONENT(EndBeaconMirror);
    REGISTER_COMPONENT(DistantBeaconResponder);
    // The string is the key the message is registered under. It is separate from the C++ method
    // name, so renaming the method does not change the message.
    engine::Messages::Register<DistantBeaconResponder>("Pulse", &DistantBeaconResponder::Pulse);
}

}  // namespace holms
