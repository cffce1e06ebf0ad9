/*
 * Chooses the trigger's firing method afresh on each call, by whether a transform is set.
 */
#include "audio/sfx/PlaySoundSFX.h"

namespace holms
{
void PlaySoundSFX::PlaySFX()
{
    if (engine::Transform* at = transformFor3DSound.Get())
        sfx.FireWithTransform(at);
    else
        sfx.Fire();
}

}  // namespace holms
