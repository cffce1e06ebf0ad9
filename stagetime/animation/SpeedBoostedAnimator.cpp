/*
 * Copies the input manager's time speed to the animator every frame, replacing any speed set
 * elsewhere.
 */
#include "stagetime/animation/SpeedBoostedAnimator.h"

#include "input/InputManager.h"

namespace holms
{
void SpeedBoostedAnimator::Update()
{
    if (engine::Animator* animator = _animator.Get())
        animator->SetSpeed(InputManager::EditorHackTimeSpeed());
}

}  // namespace holms
