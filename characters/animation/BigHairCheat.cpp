/*
 * Enlarges a hair bone while a switch shared by all instances is on. Start records the bone's
 * placement, LateUpdate writes the enlarged one from that record, and the toggle event restores it
 * when the switch goes off. The switch and its event are static, so a reset hook returns them to
 * their initial state.
 */
#include "characters/animation/BigHairCheat.h"

#include "engine/core/Engine.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
namespace
{
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        BigHairCheat::EnableMassiveHair = false;
        BigHairCheat::OnToggledBigHair.Clear();
    });
}  // namespace

void BigHairCheat::Start()
{
    if (const engine::Transform* bone = target.Get())
    {
        startingScale = bone->GetLocalScale();
        startingPosition = bone->GetLocalPosition();
        startingRotation = bone->GetLocalRotation();
        // Stays false when there was no bone to record, which keeps the default starting values
        // from being written to a bone assigned later.
        started = true;
    }
    OnToggledBigHair.Add(this, &BigHairCheat::HandleHairChange);
}

void BigHairCheat::OnDestroy()
{
    OnToggledBigHair.Remove(this, &BigHairCheat::HandleHairChange);
}

void BigHairCheat::LateUpdate()
{
    engine::Transform* bone = target.Get();
    if (!EnableMassiveHair || !bone || !started)
        return;
    // Built from the recorded values, not the current ones, so repeated frames do not add up: a
    // start of 1 plus 0.5 stays 1.5.
    bone->SetLocalScale(startingScale + addScale);
    bone->SetLocalPosition(startingPosition + offsetPosition);
    bone->SetLocalRotation(startingRotation * offsetRotation);
}

void BigHairCheat::HandleHairChange(bool value)
{
    engine::Transform* bone = target.Get();
    if (value || !bone || !started)
        return;
    bone->SetLocalScale(startingScale);
    bone->SetLocalPosition(startingPosition);
    bone->SetLocalRotation(startingRotation);
}

void BigHairCheat::SetEnableMassiveHair(bool value)
{
    // Stored before the event is raised, so a handler that reads the flag sees the new value.
    // Writing the flag directly would skip the restore.
    EnableMassiveHair = value;
    EventExtensions::CallSafe(OnToggledBigHair, value);
}

}  // namespace holms
