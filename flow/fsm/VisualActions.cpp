#include "flow/fsm/VisualActions.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/fsm/FsmHelp.h"
#include "input/CreatePlatformControllerGUI.h"
#include "rendering/outline/InteractiveOutlineManager.h"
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
    targets.clear();
}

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
    if (found && manager)
        manager->FlashObjects(settings.Get(), {found});
    Finish();
}

void GetTutorialGUIAnimator::OnEnter()
{
    engine::GameObject* tagged = engine::GameObject::FindWithTag("TutorialGUI");
    auto* creator = tagged ? tagged->GetComponent<CreatePlatformControllerGUI>() : nullptr;
    if (creator && !tutorialGUIAnimator.IsNone())
        tutorialGUIAnimator.Set(Fsm(), engine::Ref<engine::GameObject>(creator->GetCreated()));
    Finish();
}

}  // namespace holms
