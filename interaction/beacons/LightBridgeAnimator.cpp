/*
 * Drives a light bridge's animator with a lasting bool and a one-shot trigger.
 */
#include "interaction/beacons/LightBridgeAnimator.h"

#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void LightBridgeAnimator::isOn(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolIsOn, value);
    // Kept beside the animator's bool so that isOn() can answer without asking the animator.
    activated = value;
}

void LightBridgeAnimator::OnCharacterAction()
{
    AnimationUtils::SafeSetTrigger(animator, triggerIsOn);
}

}  // namespace holms
