/*
 * Puts a level-id test in front of the inherited check, which the base runs at start and on act
 * changes.
 */
#include "flow/levels/EnableSceneObjectInActLimitedToHolm.h"

#include "flow/GameStateManager.h"
#include "flow/levels/HolmData.h"

namespace holms
{
void EnableSceneObjectInActLimitedToHolm::Check()
{
    const HolmData* holm = GameStateManager::currentHolm();
    if (holm && holm->holmId == holmId)
        EnableSceneObjectInAct::Check();
}

}  // namespace holms
