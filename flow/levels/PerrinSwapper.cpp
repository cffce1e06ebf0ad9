/*
 * Switches a pair of screens by where a tracked object stands on a spline. `Start` puts everything
 * into noise and disables the component, so the per-frame work waits for the act event, which is
 * dropped once it has served. From then on `Update` picks a state and `SetState` applies it only
 * when it differs from the current one. The renderers are driven from `SetState` when no marker is
 * configured and from `Update` when one is.
 */
#include "flow/levels/PerrinSwapper.h"

#include "flow/levels/ActManager.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void PerrinSwapper::StateData::SetActive(bool active, bool setVisibility) const
{
    if (InteractionZone* zone = interactionZone.Get())
        zone->SetIsActivated(active);
    // False when a marker is configured: `Update` then decides the renderers each frame, and a
    // write here would compete with it.
    if (setVisibility)
    {
        if (ToggleRendererVisibility* renderers = visibility.Get())
            renderers->SetIsActivated(active);
    }
    for (const engine::Ref<engine::GameObject>& entry : enabled)
    {
        if (engine::GameObject* object = entry.Get())
            object->SetActive(active);
    }
}

void PerrinSwapper::Start()
{
    // The default of -1 matches no named state, so this first call gets past the equality test and
    // really switches both screens off.
    SetState(TVState::NOISE);
    ActManager::OnActChanged.Add(this, &PerrinSwapper::OnActChanged);
    subscribed = true;
    SetEnabled(false);
    // With a marker configured `SetState` leaves the renderers alone, and the disabled `Update`
    // cannot hide them yet, so they are hidden here.
    for (const StateData* screen : {&perrin, &secretPerrin})
    {
        if (ToggleRendererVisibility* renderers = screen->visibility.Get())
            renderers->SetIsActivated(false);
    }
}

void PerrinSwapper::OnDestroy()
{
    if (subscribed)
        ActManager::OnActChanged.Remove(this, &PerrinSwapper::OnActChanged);
}

void PerrinSwapper::OnActChanged(Act act)
{
    if (act != activateInAct)
        return;
    SetEnabled(true);
    ActManager::OnActChanged.Remove(this, &PerrinSwapper::OnActChanged);
    // Tells `OnDestroy` that the handler has already been removed.
    subscribed = false;
}

void PerrinSwapper::SetState(TVState value)
{
    if (value == _state)
        return;
    _state = value;
    const bool setVisibility = !onlySwapPerrinWhenCharacterPastMarker;
    perrin.SetActive(value == TVState::PerrinMode, setVisibility);
    secretPerrin.SetActive(value == TVState::SecretGameMode, setVisibility);
    if (engine::StateMachine* puzzle = hosePuzzle.Get())
        puzzle->SetEnabled(value == TVState::PerrinMode);
    if (SnapLanternToNewHolder* swapper = lanternSwapper.Get())
        swapper->SetIsActivated(value == TVState::SecretGameMode);
}

bool PerrinSwapper::IsCharacterPastMarker() const
{
    const SplineObject* marker = onlySwapPerrinWhenCharacterPastMarker.Get();
    const SplineObject* character = characterToBePastMarker.Get();
    if (!marker || !character)
        return false;
    const SplinePosition markerAt = marker->splinePosition();
    const SplinePosition characterAt = character->splinePosition();
    // Offsets are comparable only along the same spline. The test is strict: with the marker at 5,
    // a character at 5 is not past it and one at 5.1 is.
    return characterAt.spline() == markerAt.spline() && characterAt.offset() > markerAt.offset();
}

void PerrinSwapper::Update()
{
    if (onlySwapPerrinWhenCharacterPastMarker)
    {
        const bool past = IsCharacterPastMarker();
        for (const auto& [screen, mode] :
             {std::pair{&perrin, TVState::PerrinMode}, std::pair{&secretPerrin, TVState::SecretGameMode}})
        {
            // `_state` still holds the previous choice here, so a change made further down reaches
            // these renderers on the next update.
            if (ToggleRendererVisibility* renderers = screen->visibility.Get())
                renderers->SetIsActivated(past && _state == mode);
        }
    }
    const StageTimeObjectController* controller = glitchController.Get();
    // Without a controller `body` is null, both range tests fail and the state falls back to
    // noise.
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    auto inRange = [body](const engine::Ref<SplineMarker>& marker)
    { return body && marker && marker->IsInRange(body); };
    if (inRange(perrinIsActive))
        SetState(TVState::PerrinMode);
    else if (inRange(secretIsActive))
        SetState(TVState::SecretGameMode);
    else
        SetState(TVState::NOISE);
}

}  // namespace holms
