/*
 * Turns changes in a scene's interaction feedback into event lines by polling, without hooks in
 * the components themselves. WatchScene adds an entry with a starting state for what it finds in a
 * scene, and Look compares each entry with the live object, notes a difference and remembers the
 * new state for the next call. A change that comes and goes between two calls of Look therefore
 * leaves no line. Entries are only appended when watching and dropped once their object is gone,
 * so watching the same scene twice would compare its objects twice.
 */
#include "app/InteractionEvents.h"

#include <algorithm>
#include <utility>

#include "app/TraceNames.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/controls/InteractiveGUI.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "interaction/effects/ConsoleTV.h"
#include "interaction/effects/InteractionDistortEffect.h"
#include "interaction/effects/SweetSpotParticles.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/interactives/InteractiveObjectAnimation.h"
#include "interaction/triggers/OnceOffPlatform.h"

namespace holms::app
{
namespace
{
// Exact comparison of all four fields, without a tolerance: two settings with equal values cannot
// be told apart.
bool Same(const InteractionDistortEffect::DistortData& a, const InteractionDistortEffect::DistortData& b)
{
    return a.duration == b.duration && a.fade == b.fade && a.abberationPulse == b.abberationPulse &&
           a.pulseAmount == b.pulseAmount;
}
}  // namespace

void InteractionEvents::WatchScene(engine::Scene scene)
{
    // The label is worked out here once, so a later change of name does not reach the lines. The
    // state starts empty, which Look takes as "not seen yet".
    for (InteractiveObjectAnimation* feedback :
         engine::FindComponentsInScene<InteractiveObjectAnimation>(scene))
    {
        if (engine::Animator* animator = feedback->animator.Get())
            animators.push_back({engine::Ref<engine::Animator>(animator),
                                 NameOf(feedback->interactable ? feedback->interactable.Get() : nullptr),
                                 {}});
    }
    for (InteractiveTutorialGUI* prompt : engine::FindComponentsInScene<InteractiveTutorialGUI>(scene))
    {
        if (engine::Animator* animator = prompt->animator.Get())
            animators.push_back({engine::Ref<engine::Animator>(animator), "the tutorial prompt", {}});
    }
    // Starting from the effect's present time keeps a pulse that is already running from being
    // reported as new.
    for (InteractionDistortEffect* effect : engine::FindComponentsInScene<InteractionDistortEffect>(scene))
        pulses.push_back({engine::Ref<InteractionDistortEffect>(effect), effect->time});
    // Starts as off, so particles that already sparkle are reported by the first Look.
    for (SweetSpotParticles* each : engine::FindComponentsInScene<SweetSpotParticles>(scene))
        sparkles.push_back({engine::Ref<SweetSpotParticles>(each), false});
    for (InteractiveGUI* prompt : engine::FindComponentsInScene<InteractiveGUI>(scene))
        prompts.push_back({engine::Ref<InteractiveGUI>(prompt), {}});
    // Starts from the real state, unlike the sparkles: a platform already used when the scene is
    // watched gives no line.
    for (OnceOffPlatform* platform : engine::FindComponentsInScene<OnceOffPlatform>(scene))
        platforms.push_back({engine::Ref<OnceOffPlatform>(platform), platform->isActivated()});
    for (ConsoleTV* screen : engine::FindComponentsInScene<ConsoleTV>(scene))
        screens.push_back({engine::Ref<ConsoleTV>(screen), false});
}

void InteractionEvents::Look()
{
    // Entries whose object is gone must go first, since the loop dereferences the reference
    // unchecked. The other lists follow the same order.
    std::erase_if(animators, [](const WatchedAnimator& watched) { return !watched.animator; });
    for (WatchedAnimator& watched : animators)
    {
        const std::string state = StateName(*watched.animator.Get(), 0);
        // The first state seen is only remembered. After that, "A", an empty name, then "B" gives
        // one line, for "B".
        if (!state.empty() && state != watched.state && !watched.state.empty())
            note(watched.what + " shows " + state);
        // An empty name keeps the last known state, so returning to that state is not reported as
        // a change.
        if (!state.empty())
            watched.state = state;
    }

    std::erase_if(pulses, [](const WatchedPulse& watched) { return !watched.effect; });
    for (WatchedPulse& watched : pulses)
    {
        const InteractionDistortEffect* effect = watched.effect.Get();
        // A pulse starts its clock again from 0.
        if (effect->time < watched.time)
        {
            // The first match wins: if the begin and end settings are equal, the pulse is reported
            // as a beginning.
            const char* why =
                Same(effect->activeData, effect->beginInteract)          ? "an interaction animation begins"
                : Same(effect->activeData, effect->endInteract)          ? "an interaction animation ends"
                : Same(effect->activeData, effect->unhandledInteraction) ? "nothing to interact with"
                                                                         : "a pulse";
            note(std::string("the screen distorts: ") + why);
        }
        // Stored on every call, not just at a restart: times 0.3, 0.5, 0.1 give one line, at 0.1.
        watched.time = effect->time;
    }

    std::erase_if(sparkles, [](const WatchedSparkles& watched) { return !watched.sparkles; });
    for (WatchedSparkles& watched : sparkles)
    {
        const engine::ParticleSystem* system = watched.sparkles->system.Get();
        // A missing particle system counts as off, as does a rate of 0.
        const bool on = system && system->emission.rateOverTime > 0.0f;
        if (on != watched.on)
            note(NameOf(watched.sparkles.Get()) + (on ? " sparkle near the sweet spot" : " stop sparkling"));
        watched.on = on;
    }

    std::erase_if(platforms, [](const WatchedPlatform& watched) { return !watched.platform; });
    for (WatchedPlatform& watched : platforms)
    {
        const bool used = watched.platform->isActivated();
        if (used != watched.used)
            note(NameOf(watched.platform.Get()) + (used ? " is used up" : " is open"));
        watched.used = used;
    }

    // What a collected light switches on shows once its first object is on.
    std::erase_if(screens, [](const WatchedScreen& watched) { return !watched.screen; });
    for (WatchedScreen& watched : screens)
    {
        const std::vector<engine::Ref<engine::GameObject>>& shown = watched.screen->enableOnLightCollected;
        // The first object alone decides; an empty list or a missing first object counts as off.
        const bool on = !shown.empty() && shown.front() && shown.front()->GetActiveSelf();
        // Switching off gives no line, but it is remembered below, so the next switching on is
        // reported again.
        if (on && !watched.on)
        {
            std::string names;
            for (const engine::Ref<engine::GameObject>& object : shown)
                names += (names.empty() ? "" : ", ") + (object ? object->GetName() : std::string("nothing"));
            note("the collected light at " + NameOf(watched.screen.Get()) + " switches on " + names);
        }
        watched.on = on;
    }

    std::erase_if(prompts, [](const WatchedPrompt& watched) { return !watched.prompt; });
    for (WatchedPrompt& watched : prompts)
    {
        InteractionZoneBase* focus = watched.prompt->GetFocusZone();
        // Moving straight from one zone to another gives just the new outline's line, with no
        // letting go in between.
        if (focus == watched.focus.Get())
            continue;
        if (focus)
            note("the prompt outlines " + NameOf(focus->targetObject.Get()));
        else
            note("the prompt lets go of its outline");
        watched.focus.Reset(focus);
    }
}

}  // namespace holms::app
