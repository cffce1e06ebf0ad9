/*
 * Answers questions about one controller from the spline object it moves. The component look-ups
 * run on first use and keep what they find, while offset, spline and node parameter are read
 * afresh on each call.
 */
#include "stagetime/StageTimeObjectController.h"

#include "engine/core/GameObject.h"
#include "engine/spline/SplineNode.h"

namespace holms
{
void StageTimeObjectController::RecalculateCurrentPeriod()
{
    OnChangedFuturePath.Raise(this);
}

bool StageTimeObjectController::IsApproachingNode(const engine::SplineNode* node) const
{
    const SplineObject* object = splineObject();
    if (!object || !node)
        return false;
    engine::Spline* spline = object->spline();
    float param = 0.0f;
    if (!spline || !node->TryGetParameter(spline, param))
        return false;
    // The parameter is scaled by the spline's length to match the offset: 0.25 on a length of 40
    // gives 10, so an object at 8 is approaching and one at exactly 10 is not.
    return object->splineOffset() < param * spline->GetLength();
}

bool StageTimeObjectController::IsLanternHolder()
{
    // A "no" is kept as well, so the first call must come after the spline object and its
    // components are in place.
    if (lanternHolderState == LanternHolderState::Unknown)
        lanternHolderState = GetLanternHolder() ? LanternHolderState::Holder : LanternHolderState::NOTHolder;
    return lanternHolderState == LanternHolderState::Holder;
}

LanternHolder* StageTimeObjectController::GetLanternHolder()
{
    if (!lanternHolder)
    {
        if (const SplineObject* object = splineObject())
            lanternHolder.Reset(object->GetComponent<LanternHolder>());
    }
    return lanternHolder.Get();
}

Character* StageTimeObjectController::character()
{
    if (!_character)
    {
        if (const SplineObject* object = splineObject())
            _character.Reset(object->GetComponent<Character>());
    }
    return _character.Get();
}

CharacterIdentifier StageTimeObjectController::characterIdentifier()
{
    const Character* found = character();
    return found ? found->identifier : CharacterIdentifier::Unknown;
}

}  // namespace holms
