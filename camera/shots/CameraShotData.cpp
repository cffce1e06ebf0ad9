/*
 * Offers its authored shot, resolved afresh on each call; a disabled component still fills in the
 * shot but reports weight 0 and false.
 */
#include "camera/shots/CameraShotData.h"

#include "engine/core/GameObject.h"

namespace holms
{
bool CameraShotData::GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight)
{
    shot = shotInfo.GetSnapshot();
    outWeight = IsActiveAndEnabled() ? weight : 0.0f;
    return outWeight > 0.0f;
}

std::string CameraShotData::name() const
{
    return GetGameObject()->GetName();
}

}  // namespace holms
