/*
 * Forwards parameterless animation events to the input manager, which keeps block reasons as
 * flags, so a block raised here lasts until something clears the same flags.
 */
#include "input/AnimationInputBlocking.h"

#include "engine/log/Log.h"

namespace holms
{
void AnimationInputBlocking::BlockInput()
{
    if (InputManager* manager = InputManager::instance())
        manager->BlockInput(blockReason);
    else
        engine::LogWarning("AnimationInputBlocking: no input manager to block", this);
}

void AnimationInputBlocking::UnblockInput()
{
    if (InputManager* manager = InputManager::instance())
        manager->UnblockInput(blockReason);
    else
        engine::LogWarning("AnimationInputBlocking: no input manager to unblock", this);
}

}  // namespace holms
