/*
 * Picks vine data for a caller and remembers the choice in the caller's own cache.
 */
#include "interaction/lightphobic/LightPhobicVineData.h"

#include "rendering/lighting/SceneLightingController.h"
#include "rendering/lighting/SceneLightingSettings.h"

namespace holms
{
LightPhobicVineData* LightPhobicVineData::Resolve(engine::Ref<LightPhobicVineData>& cache,
                                                  LightPhobicVineData* custom)
{
    // A filled cache wins, so a later change of `custom` or of the scene's settings goes
    // unnoticed.
    if (LightPhobicVineData* cached = cache.Get())
        return cached;
    LightPhobicVineData* chosen = custom;
    if (!chosen)
    {
        const SceneLightingController* lighting = SceneLightingController::instance();
        const SceneLightingSettings* settings = lighting ? lighting->settingsA.Get() : nullptr;
        chosen = settings ? dynamic_cast<LightPhobicVineData*>(settings->vineData.Get()) : nullptr;
    }
    // A null choice leaves the cache empty, so the next call searches again.
    cache.Reset(chosen);
    return chosen;
}

}  // namespace holms
