/*
 * Start launches a routine that waits for the delay, then passes scene to the loading screen.
 */
#include "flow/scenes/LoadToScene.h"

#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void LoadToScene::Start()
{
    StartRoutine(LoadAfterDelay());
}

engine::Routine LoadToScene::LoadAfterDelay()
{
    co_await engine::WaitForSeconds{delay};
    GameLoadingScreen::LoadIntoScene(scene);
}

}  // namespace holms
