/*
 * Turns the state of a level's objects into lines of text handed to `note`. `WatchScene` notes the
 * fixed things of a scene at once and lists handles to the changing ones; `Look` compares each of
 * those with what it last saw and notes only changes. Footsteps come by event instead:
 * `HeardFootstepPlayer` looks the player up in the list `WatchScene` filled, so a scene must be
 * watched before its footsteps count.
 */
#include "app/SceneEvents.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/TraceNames.h"
#include "characters/footsteps/FootstepPlayer.h"
#include "characters/wisps/WispPlayer.h"
#include "engine/core/SceneQueries.h"
#include "interaction/effects/NoiseWander.h"
#include "interaction/physics/AddExplosiveForce.h"
#include "interaction/physics/ApplyPullForce.h"
#include "interaction/physics/AutoAttachBoatRope.h"
#include "interaction/physics/QuickRope.h"
#include "rendering/buoyancy/BouyancyTakeoverAfterPhysics.h"
#include "rendering/buoyancy/BouyancyTest.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/physics/StageTimeClothPhysics.h"
#include "stagetime/physics/StageTimePhysics.h"

namespace holms::app
{
namespace
{
// A recording played by a clock has begun once its clock has reached its start.
template <class Recorded>
bool Started(engine::Component& component, float stageTime)
{
    // The cast is unchecked, so `Started<T>` may only be paired with a component of type T. The
    // start itself counts: with a start time of 12, a clock at 11.9 gives false and one at 12
    // gives true.
    const auto& recorded = static_cast<const Recorded&>(component);
    return (recorded.GetTimeScale() == TimeType::StageTime
                ? stageTime
                : StageTimeManager::GetTime(recorded.GetTimeScale())) >= recorded.GetStartTime();
}

// The shown wisps of a player of either kind.
bool ShowsWisps(const WispPlayer& player)
{
    // This kind's list may have entries that hold no wisp, so the entries are tested, not the
    // list's size.
    if (const auto* scene = dynamic_cast<const WispPlayerSceneTime*>(&player))
        return std::any_of(scene->spawnedWisps.begin(), scene->spawnedWisps.end(),
                           [](const WispPlayerSceneTime::LoopingWispData& wisp) { return wisp.wisp.Get(); });
    if (const auto* real = dynamic_cast<const WispPlayerRealTime*>(&player))
        return !real->activeWisps.empty();
    return false;
}
}  // namespace

SceneEvents::SceneEvents(Note note) : note(std::move(note))
{
    // The event is shared by all players, so unwatched ones are heard too. The handler uses
    // `this`; `footsteps` is declared last and so is destroyed before the lists and `note`.
    footsteps = FootstepPlayer::OnSoundPlayed.Subscribe([this](FootstepPlayer* player, std::string group)
                                                        { HeardFootstepPlayer(player, group); });
}

// Call once for each scene: nothing checks for duplicates, and a second call would note the fixed
// things again and list switches, joints and wisp players twice.
void SceneEvents::WatchScene(engine::Scene scene)
{
    for (StageTimePhysics* fall : engine::FindComponentsInScene<StageTimePhysics>(scene))
        switches.push_back({engine::Ref<engine::Component>(fall), &Started<StageTimePhysics>,
                            NameOf(fall) + ": its recorded fall plays",
                            NameOf(fall) + ": scrubbed back before its fall"});
    for (StageTimeClothPhysics* cloth : engine::FindComponentsInScene<StageTimeClothPhysics>(scene))
        switches.push_back({engine::Ref<engine::Component>(cloth), &Started<StageTimeClothPhysics>,
                            NameOf(cloth) + ": its recorded cloth plays",
                            NameOf(cloth) + ": scrubbed back before its cloth moves"});
    for (BouyancyTakeoverAfterPhysics* takeover :
         engine::FindComponentsInScene<BouyancyTakeoverAfterPhysics>(scene))
        switches.push_back(
            {engine::Ref<engine::Component>(takeover),
             [](engine::Component& component, float stageTime)
             {
                 // The same rule as `Started`, read from fields: with a takeover time of 8, the
                 // prop counts as on the waves from 8 onwards.
                 const auto& floats = static_cast<const BouyancyTakeoverAfterPhysics&>(component);
                 const float time = floats.timeType == TimeType::StageTime
                                        ? stageTime
                                        : StageTimeManager::GetTime(floats.timeType);
                 return time >= floats.bouyancyTakeoverTime;
             },
             NameOf(takeover) + ": rides the waves", NameOf(takeover) + ": scrubbed back onto its fall"});
    // The clock is ignored: a blast is on while its component is active and enabled. Its empty
    // `off` line lets `Look` pass over the end in silence.
    for (AddExplosiveForce* blast : engine::FindComponentsInScene<AddExplosiveForce>(scene))
        switches.push_back({engine::Ref<engine::Component>(blast),
                            [](engine::Component& component, float)
                            { return static_cast<const AddExplosiveForce&>(component).IsActiveAndEnabled(); },
                            "blast from " + NameOf(blast), std::string()});
    // The object gets its own handle because a joint that is gone can no longer be asked for it.
    for (engine::Joint* joint : engine::FindComponentsInScene<engine::Joint>(scene))
        joints.push_back(
            {engine::Ref<engine::Joint>(joint), engine::Ref<engine::GameObject>(joint->GetGameObject())});
    // Starting from false, wisps already shown are noted at the first `Look`.
    for (WispPlayer* player : engine::FindComponentsInScene<WispPlayer>(scene))
        wisps.push_back({engine::Ref<WispPlayer>(player), false});
    for (FootstepPlayer* player : engine::FindComponentsInScene<FootstepPlayer>(scene))
        walkers.push_back({engine::Ref<FootstepPlayer>(player), std::string(), false});
    // What a level holds from the start is named as it opens.
    for (const BouyancyTest* grid : engine::FindComponentsInScene<BouyancyTest>(scene))
        note(fmt::format("{}: a float grid of {} floats rides the waves", NameOf(grid), grid->tx.size()));
    // Five nodes make four links; the test for empty keeps the unsigned size from wrapping below
    // zero.
    for (const QuickRope* rope : engine::FindComponentsInScene<QuickRope>(scene))
        note(fmt::format("{}: a rope of {} links hangs between its ends", NameOf(rope),
                         rope->nodes.empty() ? 0 : rope->nodes.size() - 1));
    for (const AutoAttachBoatRope* mooring : engine::FindComponentsInScene<AutoAttachBoatRope>(scene))
        note(fmt::format("{}: a boat's rope moored to {}", NameOf(mooring), mooring->RopeName));
    for (const ApplyPullForce* pull : engine::FindComponentsInScene<ApplyPullForce>(scene))
        note(fmt::format("{}: pulled towards {}", NameOf(pull),
                         pull->attractedTo ? pull->attractedTo->GetName() : std::string("nothing")));
    for (const NoiseWander* wander : engine::FindComponentsInScene<NoiseWander>(scene))
        note(NameOf(wander) + ": jiggles about its place");
}

void SceneEvents::Look(float stageTime)
{
    // Must come first, because the loop below dereferences each handle unchecked.
    std::erase_if(switches, [](const Switch& watched) { return !watched.component; });
    for (Switch& watched : switches)
    {
        const bool now = watched.state(*watched.component.Get(), stageTime);
        // The first look takes the state the level opened in, unless that is already on.
        if ((watched.seen || now) && now != watched.was)
        {
            const std::string& line = now ? watched.on : watched.off;
            if (!line.empty())
                note(line);
        }
        watched.seen = true;
        watched.was = now;
    }
    // A joint that goes while its object stays has broken; one that goes with its object was unloaded.
    for (const WatchedJoint& watched : joints)
    {
        if (!watched.joint && watched.object)
            note("a joint of " + watched.object->GetName() + " broke");
    }
    // Must follow the loop above: dropping dead joints sooner would lose their breaks, and keeping
    // them would report each break again at every look.
    std::erase_if(joints, [](const WatchedJoint& watched) { return !watched.joint; });
    std::erase_if(wisps, [](const WatchedWisps& watched) { return !watched.player; });
    for (WatchedWisps& watched : wisps)
    {
        const bool shown = ShowsWisps(*watched.player.Get());
        if (shown != watched.shown)
            note(shown ? "wisps fly about " + NameOf(watched.player.Get())
                       : "no wisp is left about " + NameOf(watched.player.Get()));
        watched.shown = shown;
    }
    std::erase_if(walkers, [](const Walker& walker) { return !walker.player; });
}

void SceneEvents::HeardFootstepPlayer(FootstepPlayer* player, const std::string& group)
{
    auto walker = std::find_if(walkers.begin(), walkers.end(),
                               [player](const Walker& watched) { return watched.player.Get() == player; });
    if (walker == walkers.end())
        return;
    const std::string& name = NameOf(player);
    if (group.starts_with("Ladder_"))
    {
        // Only the first ladder sound of a climb is noted. `ground` stays as it was, so
        // Footstep_A, Ladder_B, Footstep_A gives a climb and a step off, but no second line for
        // the ground.
        if (!walker->climbing)
            note(name + " climbs a ladder");
        walker->climbing = true;
        return;
    }
    // Jumps and landings are told by the landing points; a footstep tells the ground.
    if (!group.starts_with("Footstep_"))
        return;
    if (walker->climbing)
        note(name + " steps off the ladder");
    walker->climbing = false;
    // `ground` starts empty, so a player's first footstep is noted; repeats of the same group are
    // then silent.
    if (group != walker->ground)
        note(name + "'s footsteps sound " + group);
    walker->ground = group;
}

}  // namespace holms::app
