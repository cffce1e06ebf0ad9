/*
 * Sets up a small menu scene before a test and offers factories for panels and controls, along
 * with helpers that stand in for the player. Input goes from a helper into the input module, which
 * delivers it to a control; the outcome is read back as the selected object or as a count of
 * playing voices. Panels register with one shared manager, so base SetUp must have run before a
 * factory is called.
 */
#pragma once

// A menu world for tests that play the menus as a player does: an event system with the mapped UI
// input module, panels with buttons, sound groups that record what played, and a rumble manager.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "input/MappedStandaloneInputModule.h"
#include "tests/support/EngineTest.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace uitest
{
/// Voices of the sound group that are playing.
inline int PlayingVoices(const std::string& group)
{
    // A group that can't be found counts as zero, the same as a silent one.
    int count = 0;
    if (engine::SoundGroup* found = engine::SoundBank::GrabGroup(group))
    {
        for (engine::SoundGroupVariation* voice : found->GetVariations())
            count += voice->IsPlaying() ? 1 : 0;
    }
    return count;
}

class MenuWorldTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject* systemObject = engine::GameObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<engine::EventSystem>();
        module = systemObject->AddComponent<holms::MappedStandaloneInputModule>();
        // Three variations share the one clip, so a sound wrongly played twice can show up as a
        // count of 2.
        for (const char* group : {"Cancel", "Submit", "Navigate"})
            engine::SoundBank::CreateSoundGroup(group,
                                                {{"1", clip.get()}, {"2", clip.get()}, {"3", clip.get()}});
        manager = engine::GameObject::Create("Menus")->AddComponent<holms::ShowHideCanvasManager>();
    }

    /// A panel of the manager's set, hidden or shown.
    holms::CanvasGroupShowHideAnimator* MakePanel(const std::string& name, bool shown = false)
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* group = object->AddComponent<engine::CanvasGroup>();
        // Alpha, interactable and blocksRaycasts are set together, so the panel starts fully shown
        // or fully hidden, with no fade pending.
        group->alpha = shown ? 1.0f : 0.0f;
        group->interactable = group->blocksRaycasts = shown;
        auto* panel = object->AddComponent<holms::CanvasGroupShowHideAnimator>();
        panel->canvas.Reset(group);
        // Registering here lets a test pass the panel straight to ShowPanel.
        manager->canvasGroups.emplace_back(panel);
        return panel;
    }

    // The parent lends just its transform, so a panel or another component of the page will do.
    template <class T = engine::Button>
    T* MakeControl(engine::Component* parent, const std::string& name)
    {
        return engine::GameObject::Create(name, parent->GetTransform())->AddComponent<T>();
    }

    static int Playing(const std::string& group) { return PlayingVoices(group); }

    engine::GameObject* Selected() const { return eventSystem->GetCurrentSelectedGameObject(); }

    /// The player's inputs.
    void PadSubmit() { module->SendSubmit(); }
    // The click names its target object directly and counts as touch, which is what sets it apart
    // from PadSubmit.
    void Tap(engine::Component* target)
    {
        module->DeliverClick(target->GetGameObject(), engine::StandaloneInputModule::PointerKind::Touch);
    }
    void Move(engine::StandaloneInputModule::MoveDirection direction) { module->SendMove(direction); }

    // The sound groups get a raw pointer to this clip. Members are destroyed after TearDown, so it
    // outlives the base class's clean-up.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("click", 100000, 1000);
    engine::EventSystem* eventSystem = nullptr;
    holms::MappedStandaloneInputModule* module = nullptr;
    holms::ShowHideCanvasManager* manager = nullptr;
};

}  // namespace uitest
