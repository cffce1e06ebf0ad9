/*
 * Drives the bridge's animator: `isOn` sets a bool and records it in `activated`, while
 * `OnCharacterAction` fires a trigger.
 */
#include "interaction/LightBridgeAnimator.h"

#include "foundation/AnimationUtils.h"

namespace holms
{
void LightBridgeAnimator::isOn(bool value)
{
    AnimationUtils::SafeSetBool(animator, boolIsOn, value);
    activated = value;
}

void LightBridgeAnimator::OnCharacterAction()
{
    AnimationUtils::SafeSetTrigger(animator, triggerIsOn);
}

}  // namespace holms
