#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "flow/controls/InteractiveTutorialGUI.h"

// State-machine actions for particles, outline flashes and the tutorial prompt.

namespace engine
{
class ParticleSystem;
}  // namespace engine

namespace holms
{
class LightController;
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

/// Shows a tutorial prompt on every tutorial prompt there is and on each one made while the state is
/// active; hides them all when the state is left (with `hideOnExit`). Never finishes.
class ShowTutorialGUIAnimation : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("showTutorial", showTutorial);
        v("hideOnExit", hideOnExit);
    }

    InteractiveTutorialGUI::TutorialToShow showTutorial = InteractiveTutorialGUI::TutorialToShow::NONE;
    bool hideOnExit = true;

private:
    engine::Subscription created;
};

/// Recolours a colour group with one shared copy of a material: the colour follows `transitionAmount`
/// between `startColor` and `endColor`, eased by `fadeLerpSpeed`. Never finishes.
class QZAction_SetMaterialColor : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("transitionAmount", transitionAmount);
        v("transitionPrev", transitionPrev);
        v("fadeLerpSpeed", fadeLerpSpeed);
        v("colorGroup", colorGroup);
        v("_targetMaterial", _targetMaterial);
        v("startColor", startColor);
        v("endColor", endColor);
        v("namedColor", namedColor);
    }

    engine::FsmFloat transitionAmount;
    float transitionPrev = 0.0f;
    float fadeLerpSpeed = 1.0f;
    engine::FsmGameObject colorGroup;
    engine::FsmValue<engine::Ref<engine::Material>> _targetMaterial;
    engine::FsmColor startColor;
    engine::FsmColor endColor;
    std::string namedColor = "_Color";

    /// The copy the group's renderers share, made on entry; it lives as long as the action, so the
    /// renderers keep it when the state is left.
    std::unique_ptr<engine::Material> targetMaterial;
    engine::Color currentColor;
    engine::Color targetColor;
};

/// Moves a light controller's light between a start and a target colour and intensity as
/// `transitionAmount` changes (the controller eases the light there). Never finishes.
class QZAction_SetLight : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("lightControlObject", lightControlObject);
        v("transitionAmount", transitionAmount);
        v("transitionPrev", transitionPrev);
        v("startLightIntensity", startLightIntensity);
        v("startLightColor", startLightColor);
        v("targetLightIntensity", targetLightIntensity);
        v("targetLightColor", targetLightColor);
    }

    engine::FsmGameObject lightControlObject;
    /// Found on `lightControlObject` on entry.
    engine::Ref<LightController> lightControl;
    engine::FsmFloat transitionAmount{0.0f};
    float transitionPrev = 0.0f;
    engine::FsmFloat startLightIntensity{1.0f};
    engine::FsmColor startLightColor;
    engine::FsmFloat targetLightIntensity{1.0f};
    engine::FsmColor targetLightColor;
};

}  // namespace holms
