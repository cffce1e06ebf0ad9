/*
 * Turns a character's strength inside a spline marker into two opposite multipliers on an
 * IKAnimationMapping, whose own Update combines them with the animator's curves.
 */
#include "characters/ik/CharacterGroundingIKSplineBlend.h"

#include "engine/math/Mathf.h"

namespace holms
{
void CharacterGroundingIKSplineBlend::Start()
{
    if (!character)
        character.Reset(Character::Get(who));
}

void CharacterGroundingIKSplineBlend::Update()
{
    const SplineMarker* marker = splineMarker.Get();
    const Character* actor = character.Get();
    IKAnimationMapping* mapping = ikMapping.Get();
    if (!marker || !actor || !mapping)
        return;
    float s = marker->GetStrengthOfObject(actor->GetSplineObject());
    // The negated test also turns a NaN strength into 0.
    if (!(s > 0.0f))
        s = 0.0f;
    wasInside = s > 0.0f;
    // A strength of 0.25 leaves 0.75 of the grounding.
    if (doGrounding)
        mapping->groundingIKMultiplier = engine::Mathf::Clamp01(1.0f - s);
    if (doLookat)
        mapping->lookAtIKReverseMultiplier = engine::Mathf::Clamp01(s);
}

}  // namespace holms
