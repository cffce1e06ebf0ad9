/*
 * Weighs its shot by the tracked object's strength in the marker area, times a multiplier. The
 * shot is resolved even when the answer is false, and enabling or disabling the component raises
 * the matching event.
 */
#include "camera/shots/SplineCameraController.h"

#include "engine/core/GameObject.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/Character.h"

namespace holms
{
void SplineCameraController::OnEnable()
{
    OnActivated.Raise();
}

void SplineCameraController::OnDisable()
{
    OnDeactivated.Raise();
}

bool SplineCameraController::GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight)
{
    shot = shotInfo.GetSnapshot();
    outWeight = 0.0f;
    if (!IsActiveAndEnabled())
        return false;
    // The character is looked up only while no object is set, and again on the next call if it was
    // not found. Once filled, the reference is kept, so changing `trackCharacter` has no effect
    // until `trackSplineObject` is empty again.
    if (!trackSplineObject.Get() && trackCharacter != CharacterIdentifier::Unknown)
    {
        if (const Character* character = Character::Get(trackCharacter))
            trackSplineObject = character->GetSplineObject();
    }
    const SplineObject* tracked = trackSplineObject.Get();
    const SplineMarker* marker = area.Get();
    if (!tracked || !marker)
        return false;
    outWeight = marker->GetStrengthOfObject(tracked) * weightMultiplier;
    return outWeight > 0.0f;
}

std::string SplineCameraController::name() const
{
    return GetGameObject()->GetName();
}

}  // namespace holms
