/*
 * Works in two steps driven by animation events: SpawnLight puts a glob in the slot, and
 * LightLantern later sends whatever glob the slot then holds. The slot is the only link between
 * them, so LightLantern does nothing when it is empty.
 */
#include "interaction/lantern/TransferLightToLanternFromAnimation.h"

#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/ElementalManager.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"

namespace holms
{
void TransferLightToLanternFromAnimation::SpawnLight()
{
    ElementalManager* manager = ElementalManager::instance();
    Elemental* glob = manager ? manager->SpawnInContainer(spawnLightHere.Get()) : nullptr;
    // A missing manager, a spawn that gives no glob and a glob without a facade all end here
    // quietly.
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
    // Checked before the slot is read, so with a lit lantern the glob stays where it is.
    if (!lantern || lantern->IsLit())
        return;
    const ElementalContainer* slot = spawnLightHere.Get();
    if (Elemental* glob = slot ? slot->GetElement() : nullptr)
        glob->TransferToLantern(lantern);
}

}  // namespace holms
