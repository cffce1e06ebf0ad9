/*
 * Swaps the two game-wide input speed multipliers on enable and back on disable, with a flag that
 * pairs the two calls.
 */
#include "stagetime/controllers/ChangeInputSpeedMultiplier.h"

#include "foundation/game/GlobalGameSettings.h"

namespace holms
{
void ChangeInputSpeedMultiplier::OnEnable()
{
    GlobalGameSettings* settings = GlobalGameSettings::instance();
    if (!settings)
        return;
    // Saved before the overwrite below; in the other order the component would store its own
    // values and lose the originals.
    forwardMultiplerBefore = settings->forwardInputSpeedMultiplier;
    backMultiplerBefore = settings->backInputSpeedMultiplier;
    settings->forwardInputSpeedMultiplier = forwardMultiplier;
    settings->backInputSpeedMultiplier = backMultiplier;
    replaced = true;
}

void ChangeInputSpeedMultiplier::OnDisable()
{
    GlobalGameSettings* settings = GlobalGameSettings::instance();
    if (!settings || !replaced)
        return;
    settings->forwardInputSpeedMultiplier = forwardMultiplerBefore;
    settings->backInputSpeedMultiplier = backMultiplerBefore;
    replaced = false;
}

}  // namespace holms
