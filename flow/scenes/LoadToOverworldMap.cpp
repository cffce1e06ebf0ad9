/*
 * Waits out the delay in a routine begun by Start, then asks the loading screen for the overworld.
 */
#include "flow/scenes/LoadToOverworldMap.h"

#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void LoadToOverworldMap::Start()
{
    StartRoutine(LoadAfterDelay());
}

engine::Routine LoadToOverworldMap::LoadAfterDelay()
{
    co_await engine::WaitForSeconds{delay};
    GameLoadingScreen::LoadIntoOverworld(false);
}

}  // namespace holms
