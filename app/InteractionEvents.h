#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace holms
{
class InteractionDistortEffect;
class InteractionZoneBase;
class ConsoleTV;
class InteractiveGUI;
class OnceOffPlatform;
class SweetSpotParticles;
}  // namespace holms

namespace holms::app
{
/// How the level answers the interactions, noted as it changes for the run's summary: the state each
/// interactive object's animator moves to as characters come near and use it, the tutorial prompt's
/// state, the object the prompt outlines, the screen's distortion pulses (an interaction animation
/// beginning or ending, or the interact button finding nothing), the particles that grow near a sweet
/// spot, once-off platforms used up and opened again, and the scenery a collected light switches on.
///
/// `WatchScene` for each scene as it loads, `Look` once a frame; it keeps handles only.
class InteractionEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit InteractionEvents(Note note) : note(std::move(note)) {}
    InteractionEvents(const InteractionEvents&) = delete;
    InteractionEvents& operator=(const InteractionEvents&) = delete;

    void WatchScene(engine::Scene scene);
    void Look();

private:
    // An animator whose first layer's state is told under a name.
    struct WatchedAnimator
    {
        engine::Ref<engine::Animator> animator;
        std::string what;
        std::string state;
    };
    struct WatchedPulse
    {
        engine::Ref<InteractionDistortEffect> effect;
        float time = 0.0f;
    };
    struct WatchedSparkles
    {
        engine::Ref<SweetSpotParticles> sparkles;
        bool on = false;
    };
    struct WatchedPlatform
    {
        engine::Ref<OnceOffPlatform> platform;
        bool used = false;
    };
    struct WatchedScreen
    {
        engine::Ref<ConsoleTV> screen;
        bool on = false;
    };
    struct WatchedPrompt
    {
        engine::Ref<InteractiveGUI> prompt;
        engine::Ref<InteractionZoneBase> focus;
    };

    Note note;
    std::vector<WatchedAnimator> animators;
    std::vector<WatchedPulse> pulses;
    std::vector<WatchedSparkles> sparkles;
    std::vector<WatchedPrompt> prompts;
    std::vector<WatchedPlatform> platforms;
    std::vector<WatchedScreen> screens;
};

}  // namespace holms::app
