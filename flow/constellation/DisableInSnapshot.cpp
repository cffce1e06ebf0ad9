/*
 * Checks the level already loaded at start, then newly loaded ones through the constellation's
 * event, and deactivates its object on a snapshot. The subscription ends at destruction rather
 * than on disabling, so switching the object off does not remove it.
 */
#include "flow/constellation/DisableInSnapshot.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "flow/levels/HolmData.h"
#include "flow/scenes/SceneLoaderManager.h"

namespace holms
{
void DisableInSnapshot::Start()
{
    HolmConstellation::OnLoadedNewHolm.Add(this, &DisableInSnapshot::OnLoadedNewHolm);
    subscribed = true;
    Test(SceneLoaderManager::GetLoadedHolm());
}

void DisableInSnapshot::OnDestroy()
{
    if (subscribed)
        HolmConstellation::OnLoadedNewHolm.Remove(this, &DisableInSnapshot::OnLoadedNewHolm);
    subscribed = false;
}

void DisableInSnapshot::OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState)
{
    Test(holm);
}

void DisableInSnapshot::Test(const HolmData* holm)
{
    if (engine::Application::IsPlaying() && HolmDataUtils::IsSnapshot(holm))
        GetGameObject()->SetActive(false);
}

}  // namespace holms
