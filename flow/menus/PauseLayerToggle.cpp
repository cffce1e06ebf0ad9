/*
 * Shifts a list of game objects between two render layers by listening to the pause menu's static
 * events, each of which schedules the change a set number of frames later through `TaskUtils`.
 */
#include "flow/menus/PauseLayerToggle.h"

#include "flow/menus/PauseMenu.h"
#include "foundation/behaviours/TaskUtils.h"

namespace holms
{
void PauseLayerToggle::Start()
{
    PauseMenu::OnGamePaused.Add(this, &PauseLayerToggle::OnGamePaused);
    PauseMenu::OnGameUnpaused.Add(this, &PauseLayerToggle::OnGameUnpaused);
    started = true;
}

void PauseLayerToggle::OnDestroy()
{
    // A component destroyed before its `Start` ran has no subscriptions to remove.
    if (!started)
        return;
    PauseMenu::OnGamePaused.Remove(this, &PauseLayerToggle::OnGamePaused);
    PauseMenu::OnGameUnpaused.Remove(this, &PauseLayerToggle::OnGameUnpaused);
    started = false;
}

void PauseLayerToggle::OnGamePaused()
{
    TaskUtils::DoInXFrames(this, pauseDelay, [this] { SetLayer(pausedLayer); });
}

void PauseLayerToggle::OnGameUnpaused()
{
    TaskUtils::DoInXFrames(this, unpauseDelay, [this] { SetLayer(normalLayer); });
}

void PauseLayerToggle::SetLayer(int layer)
{
    for (const engine::Ref<engine::GameObject>& object : objects)
    {
        if (engine::GameObject* live = object.Get())
            live->SetLayer(layer);
    }
}

}  // namespace holms
