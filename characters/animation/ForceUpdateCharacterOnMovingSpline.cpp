/*
 * Applies a character's spline placement again in the late update, reaching the spline object
 * through the character's animator, and raises an event on each enable and disable.
 */
#include "characters/animation/ForceUpdateCharacterOnMovingSpline.h"

#include "foundation/behaviours/EventExtensions.h"
#include "stagetime/characters/Character.h"

namespace holms
{
void ForceUpdateCharacterOnMovingSpline::OnEnable()
{
    EventExtensions::CallSafe(OnActivated);
}

void ForceUpdateCharacterOnMovingSpline::OnDisable()
{
    EventExtensions::CallSafe(OnDeactivated);
}

void ForceUpdateCharacterOnMovingSpline::LateUpdate()
{
    // With no animator, character or spline object there is nothing to update.
    const CharacterAnimator* animator = characterToUpdate.Get();
    const Character* character = animator ? animator->GetCharacter() : nullptr;
    if (SplineObject* body = character ? character->GetSplineObject() : nullptr)
        body->UpdateTransform();
}

}  // namespace holms
