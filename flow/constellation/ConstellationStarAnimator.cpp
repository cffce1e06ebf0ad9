/*
 * Mirrors one flag into an animator bool and fires a trigger only on the change from off to on.
 */
#include "flow/constellation/ConstellationStarAnimator.h"

#include "engine/core/GameObject.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void ConstellationStarAnimator::Awake()
{
    if (!animator)
        animator = GetGameObject()->GetComponent<engine::Animator>();
    // Writes the bool alone, so a star saved as on starts without firing the trigger.
    AnimationUtils::SafeSetBool(animator, boolIsOn, activated);
}

void ConstellationStarAnimator::isOn(bool value)
{
    // Compares with the old value, so this must come before the flag is overwritten.
    if (value && !activated)
        AnimationUtils::SafeSetTrigger(animator, triggerOn);
    activated = value;
    AnimationUtils::SafeSetBool(animator, boolIsOn, value);
}

}  // namespace holms
