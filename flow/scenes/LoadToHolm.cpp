/*
 * Enabling starts a delay routine that ends in GO, which picks the loading screen's entry point
 * from the load field. OnDisable stops a pending wait through the stored handle, so each enabling
 * begins the full delay anew.
 */
#include "flow/scenes/LoadToHolm.h"

#include "engine/log/LogFormat.h"
#include "flow/levels/HolmData.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void LoadToHolm::OnEnable()
{
    LogNames();
    routine = StartRoutine(LoadAfterDelay());
}

void LoadToHolm::OnDisable()
{
    LogNames();
    StopRoutine(routine);
    // Clears the handle so that it does not go on naming a stopped routine.
    routine = {};
}

void LoadToHolm::GO()
{
    switch (load)
    {
        case Scene::Holm:
            GameLoadingScreen::LoadIntoHolm(holmData.Get());
            break;
        case Scene::WorldMap:
            GameLoadingScreen::LoadIntoOverworld(false);
            break;
        case Scene::StartScreen:
            GameLoadingScreen::LoadStartScene();
            break;
    }
}

engine::Routine LoadToHolm::LoadAfterDelay()
{
    co_await engine::WaitForSeconds{delay};
    GO();
}

void LoadToHolm::LogNames() const
{
    engine::LogMessageFormat(this, "{0} {1}", GetName(), "LoadToHolm");
}

}  // namespace holms
