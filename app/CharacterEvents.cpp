/*
 * Watches characters by polling: loading a scene collects handles to its animators, hand-holding
 * pairs, look-aheads and locomotion directions, and each look compares their present state with
 * the one stored beside the handle. A change becomes a line for the callback, and the stored state
 * is then brought up to date. Walking past a direction is worked out from the character's spline
 * offsets at two successive looks. Each look first drops the handles whose objects are gone, so
 * the loops can use the rest directly.
 */
#include "app/CharacterEvents.h"

#include <algorithm>
#include <utility>

#include "app/TraceNames.h"
#include "characters/animation/CharacterAnimator.h"
#include "characters/animation/CustomLocomotionDirection.h"
#include "characters/animation/LocomotionDirection.h"
#include "characters/animation/LocomotionTransition.h"
#include "characters/ik/TandemHandHoldPositioner.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "splines/SplineObject.h"
#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterLookAhead.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms::app
{
namespace
{
// The kind of locomotion a direction shapes; empty for a direction of another kind.
std::string KindOf(const StageTimeDirection* direction)
{
    // The first match wins, so a type that derives from another one tested here has to be tested
    // before it.
    if (dynamic_cast<const LocomotionTransition*>(direction))
        return "locomotion transition";
    if (dynamic_cast<const CustomLocomotionDirection*>(direction))
        return "custom locomotion";
    if (dynamic_cast<const LocomotionDirection*>(direction))
        return "locomotion direction";
    return {};
}
}  // namespace

// Appends without looking for duplicates: a second call for the same loaded scene would watch its
// objects twice and note each change twice.
void CharacterEvents::WatchScene(engine::Scene scene)
{
    for (CharacterAnimator* animator : engine::FindComponentsInScene<CharacterAnimator>(scene))
        characters.push_back(Watched{engine::Ref<CharacterAnimator>(animator), {}, -1.0f});
    for (TandemHandHoldPositioner* held : engine::FindComponentsInScene<TandemHandHoldPositioner>(scene))
        hands.push_back({engine::Ref<TandemHandHoldPositioner>(held), false});
    for (CharacterLookAhead* look : engine::FindComponentsInScene<CharacterLookAhead>(scene))
        looks.push_back({engine::Ref<CharacterLookAhead>(look), {}});
    for (StageTimeDirection* direction : engine::FindComponentsInScene<StageTimeDirection>(scene))
    {
        // Only directions with a kind are kept, so the notes in `Look` always have one to print.
        if (!KindOf(direction).empty())
            directions.emplace_back(direction);
    }
}

void CharacterEvents::LookAtHandsAndLooks()
{
    std::erase_if(hands, [](const WatchedHands& watched) { return !watched.hands; });
    for (WatchedHands& watched : hands)
    {
        const TandemHandHoldPositioner* held = watched.hands.Get();
        // Half weight already counts as holding. `held` starts out false, so a pair that begins
        // hand in hand is noted at the first look.
        const bool now = held->handBlendWeight() >= 0.5f;
        if (now != watched.held)
        {
            const auto who = [](const TandemHandHoldPositioner::BipedWeight& side)
            { return NameOf(side.biped.Get()); };
            note(who(held->leftHanded) + " and " + who(held->rightHanded) +
                 (now ? " hold hands" : " let go of each other's hands"));
        }
        watched.held = now;
    }
    std::erase_if(looks, [](const WatchedLook& watched) { return !watched.look; });
    for (WatchedLook& watched : looks)
    {
        const CharacterLookAhead* look = watched.look.Get();
        // What weighs most among the targets looked at; the path ahead when there is none.
        const CharacterLookAhead::TargetLookAt* most = nullptr;
        for (const CharacterLookAhead::TargetLookAt& target : look->targetLookAts)
        {
            // A target must weigh more than 0.5 to count at all: with 0.6 and 0.8 the second wins,
            // with 0.5 alone the character still looks along its path. On a tie the earlier target
            // stays.
            if (target.tx && target.weight > 0.5f && (!most || target.weight > most->weight))
                most = &target;
        }
        const std::string at = most ? most->tx->GetGameObject()->GetName() : std::string();
        // Targets are told apart by name only, so a switch between two objects of the same name
        // gives no note.
        if (at != watched.at)
        {
            const StageTimeObjectController* controller = look->controller.Get();
            const std::string name = controller ? NameOf(controller) : NameOf(look);
            note(at.empty() ? name + " looks ahead along the path again" : name + " looks at " + at);
        }
        watched.at = at;
    }
}

void CharacterEvents::Look()
{
    LookAtHandsAndLooks();
    std::erase_if(characters, [](const Watched& watched) { return !watched.animator; });
    std::erase_if(directions, [](const engine::Ref<StageTimeDirection>& direction) { return !direction; });
    for (Watched& watched : characters)
    {
        const CharacterAnimator* character = watched.animator.Get();
        const std::string name = NameOf(character);
        if (const SplineObject* body =
                character->controller() ? character->controller()->splineObject() : nullptr)
        {
            const float offset = body->splineOffset();
            for (const engine::Ref<StageTimeDirection>& each : directions)
            {
                const StageTimeDirection* direction = each.Get();
                // Only directions on the character's own spline can be passed, and the first look,
                // with its stored offset still at -1, merely records where the character stands.
                if (!direction || direction->spline() != body->spline() || watched.offset < 0.0f)
                    continue;
                const float at = direction->splineOffset();
                // The lower end is left out and the upper end included, so a direction counts once
                // per crossing. With one at 3.0, going from 2.0 to 3.0 passes it and going on to
                // 4.0 does not repeat it; going back from 4.0 to 3.0 is not yet past it, but from
                // 3.0 to 2.5 is.
                if (watched.offset < at && at <= offset)
                    note(name + " walks past " + NameOf(direction) + " (" + KindOf(direction) + ")");
                else if (offset < at && at <= watched.offset)
                    note(name + " is scrubbed back past " + NameOf(direction) + " (" + KindOf(direction) +
                         ")");
            }
            watched.offset = offset;
        }
        // The pose of a real-time action is told by the interaction that plays it.
        const engine::Animator* animator = character->animator();
        // Skipping leaves the stored clip alone, so a character that returns to the same clip
        // after the action is not noted again.
        if (!animator || character->IsPlayingRealTimeAnimation())
            continue;
        // The final layer is read from a weight of 0.5 up; at 0.4 the initial layer is read
        // instead.
        const int layer = animator->GetLayerWeight(CharacterAnimator::kFinalLayer) >= 0.5f
                              ? CharacterAnimator::kFinalLayer
                              : CharacterAnimator::kInitialLayer;
        const std::string clip = StateName(*animator, layer);
        if (!clip.empty() && clip != watched.clip)
            note(name + "'s animation: " + clip);
        // An empty name is not stored, so a clip that shows, gives no name for a while and shows
        // again is noted once.
        if (!clip.empty())
            watched.clip = clip;
    }
}

}  // namespace holms::app
