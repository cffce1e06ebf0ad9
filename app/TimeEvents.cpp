/*
 * Turns the state of a level's clocks into text notes and JSON trace entries. Glitch time and hold
 * moments arrive through event subscriptions, so their notes go out as the events fire, while
 * controller changes are found by polling in `Look`, which compares the pushed controller with the
 * one remembered from the previous call. The frame trace keeps no state: it walks the loaded
 * scenes afresh on every call and appends what it finds. Both halves read the glitch clock through
 * the same helper, so a note and a trace entry can be compared directly.
 */
#include "app/TimeEvents.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "camera/director/TimeCanvas.h"
#include "characters/ghosts/TimeBlockingGhosts.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "flow/levels/HolmIntroManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/clock/GlitchTimeZones.h"
#include "stagetime/controllers/StageTimeController_AutoPlay.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/controllers/StageTimeController_Focus.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/controllers/StageTimeController_Lerp.h"
#include "stagetime/effects/ColorGradeStageTimeBlock.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "stagetime/holds/EnableBehaviourBetweenTimes.h"
#include "stagetime/particles/LoopingStageTimeParticles.h"
#include "stagetime/particles/RecordedLoopingStageTimeParticles.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"

namespace holms::app
{
namespace
{
// Builds the wording used in the push and pop notes. The casts are tried from top to bottom and
// the first match wins, so a type derived from another one listed here has to be tested before its
// base, or it would get the base's wording. A new kind of controller needs its own test above the
// `Component` fallback to be named by more than its object.
std::string NameOf(const IStageTimeController& controller)
{
    if (dynamic_cast<const HolmIntroManager*>(&controller))
        return "the level intro";
    // Times are rounded to two decimals: an `endTime` of 12.5 reads "a cinematic to 12.50 s".
    if (const auto* cinematic = dynamic_cast<const StageTimeController_Cinematic*>(&controller))
        return fmt::format("a cinematic to {:.2f} s", cinematic->data.endTime);
    if (const auto* focus = dynamic_cast<const StageTimeController_Focus*>(&controller))
        return fmt::format("a camera focus for {:.2f} s", focus->data.pauseTime);
    if (const auto* cutIn = dynamic_cast<const StageTimeController_Interaction*>(&controller))
        return fmt::format("an interaction cut-in of {:.2f} s", cutIn->data.animationDuration);
    if (const auto* lerp = dynamic_cast<const StageTimeController_Lerp*>(&controller))
        return fmt::format("a lerp to {:.2f} s", lerp->target);
    if (dynamic_cast<const StageTimeController_AutoPlay*>(&controller))
        return "an automatic playback";
    // The interface is not itself a component, so this cast asks whether the concrete object is
    // one as well. If so, the name of its game object stands in for a kind; a component without an
    // object falls through to the generic wording.
    if (const auto* component = dynamic_cast<const engine::Component*>(&controller))
        return component->GetGameObject() ? component->GetGameObject()->GetName() : "a controller";
    return "a controller";
}

float GlitchClock()
{
    return StageTimeManager::GetTime(TimeType::AltTime_Glitch);
}

// A particle loop's state: how many particles it shows and where they are on average.
nlohmann::json ParticleLoop(const char* kind, const engine::Component& loop,
                            const engine::ParticleSystem* system)
{
    // A named empty list gives the reference below something to bind to when there is no system.
    // The loop then adds nothing and the entry still appears, with a count of 0.
    const std::vector<engine::Particle> none;
    const std::vector<engine::Particle>& particles = system ? system->GetParticles() : none;
    engine::Vector3 sum(0.0f);
    for (const engine::Particle& particle : particles)
        sum += particle.position;
    // With no particles the zero sum is used as it is, which avoids dividing by zero. Two
    // particles at (0, 0, 0) and (2, 4, 0) give a mean of (1, 2, 0).
    const engine::Vector3 mean = particles.empty() ? sum : sum / static_cast<float>(particles.size());
    // The JSON library reads a braced list as an object when every element is a pair starting with
    // a string, and as an array otherwise. So the outer braces make an object and the three
    // numbers of `mean` an array.
    return {{"effect", kind},
            {"name", loop.GetGameObject()->GetName()},
            {"count", particles.size()},
            {"mean", {mean.x, mean.y, mean.z}}};
}

// Where a looping sound's playing voice is in its clip; null without one.
nlohmann::json VoiceTime(const std::optional<engine::PlaySoundResult>& result)
{
    // A missing link at any step passes a null on to the next: no play result, no acting
    // variation, or no audio source.
    const engine::SoundGroupVariation* voice = result ? result->ActingVariation.Get() : nullptr;
    const engine::AudioSource* source = voice ? voice->VarAudio() : nullptr;
    // A source that has stopped also gives null, so a 0 in the trace means a voice playing at the
    // very start of its clip, not silence.
    return source && source->IsPlaying() ? nlohmann::json(source->GetTime()) : nlohmann::json(nullptr);
}
}  // namespace

// The handlers capture `this`, so the object must stay at one address while subscribed; the
// deleted copy operations in the header keep it there. `note` is declared before the
// subscriptions, so it is built before them and destroyed after them.
TimeEvents::TimeEvents(Note note) : note(std::move(note))
{
    glitchEntered = AltTimeManager::OnEnabledGlitchTime.Subscribe(
        [this]
        {
            // `this->` is needed here: the plain name means the constructor's parameter, whose
            // content has already been moved into the member.
            this->note(fmt::format("glitch time entered at stage time {:.2f} s, glitch clock {:.2f} s",
                                   StageTimeManager::GetTime(TimeType::StageTime), GlitchClock()));
        });
    holdMomentFound = HoldMomentSplineMarker::OnFoundHoldMoment.Subscribe(
        [this](HoldMomentSplineMarker* marker)
        {
            // A marker may be null in this event, and the note then falls back to a generic name.
            this->note("hold moment found at " +
                       (marker ? marker->GetGameObject()->GetName() : std::string("a hold moment")));
        });
    // The time noted is the one the event hands over, not a fresh reading of the glitch clock. The
    // second argument is a reference the event lets handlers write to; it is left unnamed and
    // untouched.
    glitchLeft = AltTimeManager::OnDisabledGlitchTime.Subscribe(
        [this](float endedAt, float&)
        { this->note(fmt::format("glitch time left at glitch clock {:.2f} s", endedAt)); });
}

// Reports a change as a pop, a push or both. If A was pushed at the last look and B is now, the
// pop of A is noted first and then the push of B. A missing manager counts as nothing pushed, so a
// controller remembered from before is noted as popped.
void TimeEvents::Look()
{
    const StageTimeManager* manager = StageTimeManager::instance();
    const IStageTimeController* now = manager ? manager->GetPushedController() : nullptr;
    if (now == pushed)
        return;
    // The old controller may no longer exist, so its pointer is tested but not followed, and the
    // name comes from the stored copy.
    if (pushed)
        note("time controller popped: " + pushedName);
    pushed = now;
    // The name is worked out while the controller is known to be there. It keeps the figures of
    // this moment, so the later pop note repeats the push note's wording even if the controller's
    // data changes in between.
    pushedName = now ? NameOf(*now) : std::string();
    if (now)
        note("time controller pushed: " + pushedName);
}

// `effects` must be a JSON array or null: the library turns null into an array at the first append
// and throws for other types. Entries are grouped by kind in the order of the loops below, and the
// `effect` field tells them apart. Apart from the layer switches and the glitch clock, a component
// that is inactive or disabled gets no entry.
void AppendTimeLooks(nlohmann::json& effects)
{
    for (const auto* grade : engine::FindComponentsInLoadedScenes<ColorGradeStageTimeSpeed>())
    {
        if (grade->IsActiveAndEnabled())
            effects.push_back({{"effect", "gradeBySpeed"},
                               {"value", grade->currentValue},
                               {"blend", grade->currentBlendAmount}});
    }
    for (const auto* grade : engine::FindComponentsInLoadedScenes<ColorGradeStageTimeBlock>())
    {
        if (grade->IsActiveAndEnabled())
            effects.push_back({{"effect", "gradeByBlock"},
                               {"push", grade->editorViz},
                               {"blend", grade->currentBlendAmount}});
    }
    for (const auto* grade : engine::FindComponentsInLoadedScenes<ColorGradeStageTimeDelta>())
    {
        if (grade->IsActiveAndEnabled())
            effects.push_back({{"effect", "gradeByDelta"}, {"delta", grade->timeDelta}});
    }
    for (const auto* ghosts : engine::FindComponentsInLoadedScenes<TimeBlockingGhosts>())
    {
        if (ghosts->IsActiveAndEnabled())
            effects.push_back({{"effect", "ghosts"},
                               {"forward", ghosts->forwardGhosts.size()},
                               {"backward", ghosts->backwardGhosts.size()}});
    }
    for (const auto* lean : engine::FindComponentsInLoadedScenes<TimeCanvas>())
    {
        if (lean->IsActiveAndEnabled())
            effects.push_back({{"effect", "lean"}, {"force", lean->currentForce}});
    }
    for (const auto* shimmer : engine::FindComponentsInLoadedScenes<RadialTimeShimmerEffect>())
    {
        // A shimmer without a material is skipped, as both figures are read from the material.
        const engine::Material* material = shimmer->GetShaderMaterial();
        if (shimmer->IsActiveAndEnabled() && material)
            effects.push_back({{"effect", "shimmer"},
                               {"zoom", material->GetFloat(engine::Shader::PropertyToID("_ZoomAmount"))},
                               {"spin", material->GetFloat(engine::Shader::PropertyToID("_SpinAmount"))}});
    }
    for (const auto* loop : engine::FindComponentsInLoadedScenes<LoopingStageTimeParticles>())
    {
        if (loop->IsActiveAndEnabled())
            effects.push_back(ParticleLoop("particleLoop", *loop, loop->particleSys.Get()));
    }
    for (const auto* loop : engine::FindComponentsInLoadedScenes<RecordedLoopingStageTimeParticles>())
    {
        if (loop->IsActiveAndEnabled())
            effects.push_back(ParticleLoop("recordedLoop", *loop, loop->particleSys.Get()));
    }
    for (const auto* loop : engine::FindComponentsInLoadedScenes<LoopingStageTimeAudio>())
    {
        if (loop->IsActiveAndEnabled())
            effects.push_back({{"effect", "loopingAudio"},
                               {"name", loop->GetGameObject()->GetName()},
                               {"forwards", VoiceTime(loop->forwardsResult)},
                               {"backwards", VoiceTime(loop->backwardsResult)},
                               {"volume", loop->currentVolume},
                               {"pitch", loop->currentPitch}});
    }
    for (const auto* toggle : engine::FindComponentsInLoadedScenes<GlitchTimeLayerToggle>())
    {
        // There is no test for being active here, so a disabled switch is listed too. The layers
        // cover the object and its direct children, in child order, but not deeper descendants.
        const engine::GameObject* object = toggle->GetGameObject();
        nlohmann::json children = nlohmann::json::array();
        for (int child = 0; child < object->GetTransform()->GetChildCount(); ++child)
            children.push_back(object->GetTransform()->GetChild(child)->GetGameObject()->GetLayer());
        effects.push_back({{"effect", "layerToggle"},
                           {"name", object->GetName()},
                           {"layer", object->GetLayer()},
                           {"children", children}});
    }
    for (const auto* animator : engine::FindComponentsInLoadedScenes<SimpleStageTimeAnimator>())
    {
        if (animator->IsActiveAndEnabled())
            effects.push_back({{"effect", "stageTimeAnimator"},
                               {"name", animator->GetGameObject()->GetName()},
                               {"start", animator->startTime},
                               {"time", animator->normalisedTime}});
    }
    for (const auto* window : engine::FindComponentsInLoadedScenes<EnableBehaviourBetweenTimes>())
    {
        // The window and its target are separate components: the window must be active to be
        // listed, while `open` and the rotation come from the target. A closed window therefore
        // still has an entry, with `open` false.
        const engine::Behaviour* target = window->componentToEnable.Get();
        if (!window->IsActiveAndEnabled() || !target)
            continue;
        // The start as last worked out: asking afresh could make the controller generate periods.
        const engine::Quaternion turn = target->GetTransform()->GetLocalRotation();
        effects.push_back({{"effect", "timeWindow"},
                           {"name", window->GetGameObject()->GetName()},
                           {"open", target->GetEnabled()},
                           {"start", window->startTime.CalculateStageTimeAllowFailure()},
                           {"rotation", {turn.x, turn.y, turn.z, turn.w}}});
    }
    // The entry depends on the manager having a glitch manager, not on glitch time running, so a
    // level with glitch time shows `active` false between its glitches.
    const StageTimeManager* manager = StageTimeManager::instance();
    if (manager && manager->glitchManager)
        effects.push_back(
            {{"effect", "glitch"}, {"active", AltTimeManager::IsActive}, {"clock", GlitchClock()}});
}

}  // namespace holms::app
