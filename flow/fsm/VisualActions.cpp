/*
 * Drives particles, outline flashes, tutorial prompts, material colours and lights from
 * state-machine states. Components are looked up on entry, and a missing one is skipped. One-shot
 * actions finish there, while the others hold references for later updates or for the exit. The
 * colour and light transitions remember the last amount they handled and work out a new target
 * only when it changes.
 */
#include "flow/fsm/VisualActions.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/time/Time.h"
#include "flow/fsm/FsmHelp.h"
#include "input/CreatePlatformControllerGUI.h"
#include "interaction/effects/LightingOverrides.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "rendering/materials/InertMaterialComponents.h"
#include "rendering/outline/ObjectOutliner.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
void EmitBurst::Reset()
{
    particleCount = engine::FsmInt(10);
}

void EmitBurst::OnEnter()
{
    if (auto* particles = FsmHelp::GetOwnerComponent<engine::ParticleSystem>(sceneObject, *this))
        particles->Emit(particleCount.Get(Fsm()));
    Finish();
}

void ToggleParticleEmitter::OnEnter()
{
    // The systems are resolved on entry even when the toggle waits for the exit, so a later change
    // to the source variables does not alter which ones are switched.
    if (targets.empty())
    {
        for (const engine::FsmGameObject& entry : particleSystems)
            targets.emplace_back(FsmHelp::GetComponent<engine::ParticleSystem>(entry, Fsm()));
    }
    if (toggleOnEnter)
        Toggle();
}

void ToggleParticleEmitter::OnExit()
{
    if (!toggleOnEnter)
        Toggle();
    // Cleared only after the toggle has used the list; an empty list is also what makes the next
    // entry look the systems up again.
    targets.clear();
}

// Applies `enable` as it stands instead of flipping each system's present state, so leaving the
// state does not undo what entry did.
void ToggleParticleEmitter::Toggle()
{
    for (const engine::Ref<engine::ParticleSystem>& target : targets)
    {
        if (engine::ParticleSystem* particles = target.Get())
        {
            if (enable)
                particles->Play();
            else
                particles->Stop();
        }
    }
}

void FlashOutlines::OnEnter()
{
    ObjectOutliner* found = FsmHelp::GetOwnerComponent<ObjectOutliner>(outliner, *this);
    InteractiveOutlineManager* manager = InteractiveOutlineManager::instance();
    // Without an outliner or a manager there is no flash, but the action still finishes and cannot
    // hold up the state.
    if (found && manager)
        manager->FlashObjects(settings.Get(), {found});
    Finish();
}

void GetTutorialGUIAnimator::OnEnter()
{
    engine::GameObject* tagged = engine::GameObject::FindWithTag("TutorialGUI");
    auto* creator = tagged ? tagged->GetComponent<CreatePlatformControllerGUI>() : nullptr;
    // When no creator is found the variable is left alone and keeps whatever it held before.
    if (creator && !tutorialGUIAnimator.IsNone())
        tutorialGUIAnimator.Set(Fsm(), engine::Ref<engine::GameObject>(creator->GetCreated()));
    Finish();
}

void ShowTutorialGUIAnimation::OnEnter()
{
    const InteractiveTutorialGUI::TutorialToShow kind = showTutorial;
    // Subscribes before walking the existing prompts, so one announced during the loop is still
    // shown. The handler captures the kind by value and therefore does not depend on this action's
    // fields.
    created = InteractiveTutorialGUI::OnNewTutorialGUICreated.Subscribe(
        [kind](InteractiveTutorialGUI* prompt)
        {
            if (prompt)
                prompt->Show(kind);
        });
    // Copied: showing a prompt may change the list.
    const std::vector<engine::Ref<InteractiveTutorialGUI>> prompts = InteractiveTutorialGUI::instances;
    for (const engine::Ref<InteractiveTutorialGUI>& prompt : prompts)
    {
        if (InteractiveTutorialGUI* alive = prompt.Get())
            alive->Show(kind);
    }
}

void ShowTutorialGUIAnimation::OnExit()
{
    if (hideOnExit)
    {
        const std::vector<engine::Ref<InteractiveTutorialGUI>> prompts = InteractiveTutorialGUI::instances;
        for (const engine::Ref<InteractiveTutorialGUI>& prompt : prompts)
        {
            if (InteractiveTutorialGUI* alive = prompt.Get())
                alive->Hide();
        }
    }
    // Cancelled whatever `hideOnExit` says; otherwise prompts created after the state was left
    // would still be shown.
    created.Cancel();
}

void QZAction_SetMaterialColor::OnEnter()
{
    engine::Material* source = _targetMaterial.IsNone() ? nullptr : _targetMaterial.Get(Fsm()).Get();
    if (!source)
        return;
    // Both colours start equal, so OnUpdate has nothing to ease until the amount moves away from
    // `transitionPrev`.
    currentColor = targetColor = startColor.Get(Fsm());
    // Colouring a copy leaves the source material unchanged, and because the group's renderers
    // share that copy, one SetColor recolours them all.
    targetMaterial = engine::Material::CopyOf(*source);
    targetMaterial->SetColor(engine::Shader::PropertyToID(namedColor), currentColor);
    // The colour group's objects are the group object and everything below it.
    engine::GameObject* group = colorGroup.Get(Fsm()).Get();
    if (!group || !group->GetComponent<ColorGroupArray>())
        return;
    for (engine::Renderer* renderer : group->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetSharedMaterial(targetMaterial.get());
}

void QZAction_SetMaterialColor::OnUpdate()
{
    if (!targetMaterial)
        return;
    const float amount = transitionAmount.Get(Fsm());
    if (!engine::Mathf::Approximately(amount, transitionPrev))
    {
        targetColor = engine::Lerp(startColor.Get(Fsm()), endColor.Get(Fsm()), amount);
        transitionPrev = amount;
    }
    if (currentColor == targetColor)
        return;
    // Each frame covers a fraction of the gap that remains: a frame of 0.02 seconds at speed 5
    // closes a tenth of it, so the change slows as it nears the target.
    currentColor = engine::Lerp(currentColor, targetColor, engine::Time::GetDeltaTime() * fadeLerpSpeed);
    targetMaterial->SetColor(engine::Shader::PropertyToID(namedColor), currentColor);
}

void QZAction_SetLight::OnEnter()
{
    engine::GameObject* owner = lightControlObject.Get(Fsm()).Get();
    lightControl = engine::Ref<LightController>(owner ? owner->GetComponent<LightController>() : nullptr);
}

void QZAction_SetLight::OnUpdate()
{
    LightController* controller = lightControl.Get();
    if (!controller)
        return;
    const float amount = transitionAmount.Get(Fsm());
    // Only a change of amount sends values, so editing the start or target light alone has no
    // effect until the amount next moves.
    if (engine::Mathf::Approximately(amount, transitionPrev))
        return;
    // Colour and intensity use the same amount: with intensities of 1 and 3, an amount of 0.25
    // asks for 1.5.
    controller->SetLightValue(
        engine::Lerp(startLightColor.Get(Fsm()), targetLightColor.Get(Fsm()), amount),
        engine::Mathf::Lerp(startLightIntensity.Get(Fsm()), targetLightIntensity.Get(Fsm()), amount));
    // Recorded only after sending, so an amount seen while there is no controller still counts as
    // a change later.
    transitionPrev = amount;
}

}  // namespace holms
