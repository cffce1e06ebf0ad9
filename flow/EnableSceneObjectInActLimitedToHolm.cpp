/*
 * Runs the base class's check only while the current holm is the configured one; without a current
 * holm nothing happens.
 */
#include "flow/EnableSceneObjectInActLimitedToHolm.h"

#include "flow/GameStateManager.h"
#include "flow/HolmData.h"

namespace holms
{
void EnableSceneObjectInActLimitedToHolm::Check()
{
    const HolmData* holm = GameStateManager::currentHolm();
    if (holm && holm->holmId == holmId)
        EnableSceneObjectInAct::Check();
}

}  // namespace holms
