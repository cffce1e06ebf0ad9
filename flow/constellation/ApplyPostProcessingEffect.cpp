/*
 * Chooses between two effect profiles at start and writes the choice to an effect layer, which is
 * looked up on the main camera when none was set.
 */
#include "flow/constellation/ApplyPostProcessingEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "flow/levels/HolmData.h"
#include "flow/scenes/SceneLoaderManager.h"

namespace holms
{
void ApplyPostProcessingEffect::Start()
{
    if (!cameraControl)
    {
        if (engine::Camera* main = engine::Camera::GetMain())
            cameraControl = main->GetComponent<engine::PostProcessLayer>();
    }
    const HolmData* holm = SceneLoaderManager::GetLoadedHolm();
    // Having no loaded level counts as not being on a snapshot, so the default profile applies.
    Apply(holm && HolmDataUtils::IsSnapshot(holm) ? snapshotProfile.Get() : defaultProfile.Get());
}

void ApplyPostProcessingEffect::Apply(engine::PostProcessProfile* profile)
{
    // A null profile leaves the layer's present one in place.
    if (profile && cameraControl)
        cameraControl->profile = profile;
}

}  // namespace holms
