#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

// State-machine actions for particles, outline flashes and the tutorial prompt.

namespace engine
{
class ParticleSystem;
}

namespace holms
{
class OutlineSettings;

/// Emits `particleCount` particles at once from the object's particle system. Finishes.
class EmitBurst : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("sceneObject", sceneObject);
        v("particleCount", particleCount);
    }

    engine::FsmOwnerDefault sceneObject;
    engine::FsmInt particleCount;
};

/// Plays (with `enable`) or stops particle systems, on entry with `toggleOnEnter`, else on exit.
/// Never finishes.
class ToggleParticleEmitter : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("enable", enable);
        v("toggleOnEnter", toggleOnEnter);
        v("particleSystems", particleSystems);
    }

    /// Built from `particleSystems` on entry; emptied on exit.
    std::vector<engine::Ref<engine::ParticleSystem>> targets;
    bool enable = false;
    bool toggleOnEnter = false;
    std::vector<engine::FsmGameObject> particleSystems;

private:
    void Toggle();
};

/// Flashes an outliner once through the outline manager. Finishes.
class FlashOutlines : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("outliner", outliner);
        v("settings", settings);
    }

    engine::FsmOwnerDefault outliner;
    engine::Ref<OutlineSettings> settings;
};

/// Stores the object the controller-hint creator on the "TutorialGUI" object made. Finishes.
class GetTutorialGUIAnimator : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("tutorialGUIAnimator", tutorialGUIAnimator);
    }

    engine::FsmGameObject tutorialGUIAnimator = engine::FsmGameObject::None();
};

}  // namespace holms
