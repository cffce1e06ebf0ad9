/*
 * Spawns a light glob in a container and later sends the glob in that container to the
 * controller's lantern, each step being started by name from an animation. SpawnLight has to come
 * first unless the container is already filled, since LightLantern takes whatever spawnLightHere
 * holds.
 */
#include "interaction/TransferLightToLanternFromAnimation.h"

#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"
#include "interaction/ElementalManager.h"
#include "interaction/Lantern.h"
#include "interaction/LanternController.h"

namespace holms
{
void TransferLightToLanternFromAnimation::SpawnLight()
{
    ElementalManager* manager = ElementalManager::instance();
    Elemental* glob = manager ? manager->SpawnInContainer(spawnLightHere.Get()) : nullptr;
    // Without a manager, a spawned glob or its facade, this step is skipped quietly.
    if (StarLightGlob* facade = glob ? glob->facade() : nullptr)
    {
        facade->holder(StarLightGlob::LightHolder::FlowerOpen);
        facade->lightState(StarLightGlob::LightState::Excited);
        facade->excitementLevel(1.0f);
    }
}

void TransferLightToLanternFromAnimation::LightLantern()
{
    LanternController* controller = LanternController::instance();
    Lantern* lantern = controller ? controller->lantern.Get() : nullptr;
    // A lantern that is already lit leaves the glob in its container.
    if (!lantern || lantern->IsLit())
        return;
    const ElementalContainer* slot = spawnLightHere.Get();
    if (Elemental* glob = slot ? slot->GetElement() : nullptr)
        glob->TransferToLantern(lantern);
}

}  // namespace holms
