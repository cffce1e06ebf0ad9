/*
 * Works out when a watched character passes a point on a spline, by choosing a controller and
 * asking it for the time at the marker's position. The flag against recursion is shared by all
 * markers, so one running computation makes every other non-static marker answer with its stored
 * time.
 */
#include "stagetime/holds/StageTimeSyncMarker.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
StageTimeObjectController* FindCharacterController(CharacterIdentifier identifier)
{
    for (Character* character : engine::FindObjectsOfType<Character>())
    {
        if (character && character->identifier == identifier)
            return character->GetComponentInParent<StageTimeObjectController>();
    }
    return nullptr;
}

StageTimeObjectController* StageTimeSyncMarker::GetController() const
{
    if (watchCharacter == CharacterIdentifier::Odile || watchCharacter == CharacterIdentifier::Cassor)
        return FindCharacterController(watchCharacter);
    return SplineNetworkManager::GetFirstControllerOnSpline(spline(), watchCharacter);
}

float StageTimeSyncMarker::GetStageTime(StageTimeObjectController* controller) const
{
    if (!controller)
        return -1.0f;
    const float time = controller->CalculateStageTimeAtSplinePosition(splinePosition());
    // The float maximum is refused like a negative time, or it would be passed on as a real one.
    if (time >= 0.0f && time < std::numeric_limits<float>::max())
        return time + timeOffset;
    return -1.0f;
}

float StageTimeSyncMarker::GetStageTimeOfMarker() const
{
    return GetStageTime(GetController());
}

float StageTimeSyncMarker::SafeGetStageTimeOfMarker()
{
    if (staticMarker)
        return bakedStageTime;
    if (!isCheckingStageTime)
    {
        // Held until the result is stored. A marker asked before its first computation has
        // finished answers the initial -1.
        DisposableCheckStageTimeLock lock;
        calculatedStageTime = GetStageTimeOfMarker();
    }
    return calculatedStageTime;
}

void StageTimeSyncMarker::SetIsStatic(bool value)
{
    // Either direction of change bakes, and before the switch. During a running computation the
    // flag still changes but the earlier baked time stays.
    if (value != staticMarker && !isCheckingStageTime)
    {
        DisposableCheckStageTimeLock lock;
        bakedStageTime = GetStageTimeOfMarker();
    }
    staticMarker = value;
}

}  // namespace holms
