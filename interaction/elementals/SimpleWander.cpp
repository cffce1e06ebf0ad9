/*
 * Hands its transform to the shared wander behaviour, once to place it and then late in each
 * frame, with one guard in front of both calls.
 */
#include "interaction/elementals/SimpleWander.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "interaction/elementals/ElementalHoverZone.h"

namespace holms
{
bool SimpleWander::Runs() const
{
    // The zone test comes first because both callers dereference the zone.
    return wanderZone.Get() && (engine::Application::IsPlaying() || updateInEditor);
}

void SimpleWander::Start()
{
    if (Runs())
        wanderBehaviour.InitialiseAtPosition(*GetTransform(), wanderZone->GetTransform()->GetPosition());
}

void SimpleWander::LateUpdate()
{
    if (Runs())
        wanderBehaviour.ApplyWander(*GetTransform(), *wanderZone.Get());
}

}  // namespace holms
