/*
 * Keeps one list of ghosts for blocks on forward time and one for blocks on backward time. Each
 * Update fades the live characters, clears ghosts that no longer apply, makes new ones where the
 * clock is inside a block, and sets each ghost's alpha from its distance in time to the clock.
 * Blocker events run the clearing step as well. A ghost leaves its list as it starts to evaporate,
 * so from then on only its own routine sets its alpha.
 */
#include "characters/ghosts/TimeBlockingGhosts.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
void TimeBlockingGhosts::Start()
{
    // These events are static and outlive the component, so OnDestroy has to remove the same two
    // bindings.
    StageTimeBlocker::StaticOnActivated.Add(this, &TimeBlockingGhosts::OnStageTimeBlockerStateChanged);
    StageTimeBlocker::StaticOnDeactivated.Add(this, &TimeBlockingGhosts::OnStageTimeBlockerStateChanged);
}

void TimeBlockingGhosts::OnDestroy()
{
    StageTimeBlocker::StaticOnActivated.Remove(this, &TimeBlockingGhosts::OnStageTimeBlockerStateChanged);
    StageTimeBlocker::StaticOnDeactivated.Remove(this, &TimeBlockingGhosts::OnStageTimeBlockerStateChanged);
}

float TimeBlockingGhosts::ForwardRatio(float time)
{
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    // With no blockers object the ratio is 0, which makes no ghosts and clears those that exist.
    return blockers ? blockers->GetForwardsBlockRatio(TimeType::StageTime, time) : 0.0f;
}

float TimeBlockingGhosts::BackwardRatio(float time)
{
    StageTimeBlockers* blockers = StageTimeBlockers::instance();
    return blockers ? blockers->GetBackwardsBlockRatio(TimeType::StageTime, time) : 0.0f;
}

void TimeBlockingGhosts::OnStageTimeBlockerStateChanged(StageTimeBlocker* blocker)
{
    const float t = StageTimeManager::GetTime(TimeType::StageTime);
    // The blocker only selects the direction, and every ghost of that direction is tested again. A
    // null blocker counts as forwards.
    if (blocker && blocker->blockDirection == Direction::Backwards)
        CheckToClearBackwardsBlockers(t);
    else
        CheckToClearForwardsBlockers(t);
}

void TimeBlockingGhosts::CheckToClearForwardsBlockers(float currentTime)
{
    // The block is tested at the ghost's creation time, not at the clock. A ghost made at 10 s
    // stays at 10.5 s while 10 s is still blocked, and goes once the clock is back at 10 s or
    // earlier.
    RemoveGhosts(forwardGhosts, [currentTime](float creation)
                 { return creation >= currentTime || ForwardRatio(creation) <= 0.0f; });
}

void TimeBlockingGhosts::CheckToClearBackwardsBlockers(float currentTime)
{
    // The mirror case: a ghost made at 5 s stays while the clock is below 5 s and that moment is
    // still blocked.
    RemoveGhosts(backwardGhosts, [currentTime](float creation)
                 { return creation <= currentTime || BackwardRatio(creation) <= 0.0f; });
}

void TimeBlockingGhosts::RemoveGhosts(std::vector<GhostData>& ghosts,
                                      const std::function<bool(float)>& checkTimeFunc)
{
    // Loops over a copy, because erasing from `ghosts` would invalidate the iterators of a loop
    // over it.
    const std::vector<GhostData> copy = ghosts;
    for (const GhostData& entry : copy)
    {
        if (!checkTimeFunc(entry.creationTime))
            continue;
        if (CharacterGhost* ghost = entry.ghost.Get())
            ghost->Evaporate(evaporation);
        // Entries whose ghost is already gone are erased too; left in place, they would keep the
        // list from being empty and stop new ghosts.
        const auto found = std::find(ghosts.begin(), ghosts.end(), entry);
        if (found != ghosts.end())
            ghosts.erase(found);
    }
}

void TimeBlockingGhosts::MakeGhost(std::vector<GhostData>& ghosts, float stageTime)
{
    for (CharacterIdentifier identifier : charIDs)
    {
        CharacterGhost* ghost = CharacterGhost::CreateGhost(identifier);
        if (!ghost)
            continue;
        engine::Transform* placed = ghost->GetTransform();
        // Applied before any evaporation, which scales from the size it finds.
        placed->SetLocalScale(placed->GetLocalScale() * GhostScale);
        ghosts.push_back({engine::Ref<CharacterGhost>(ghost), stageTime});
    }
}

float TimeBlockingGhosts::GetTimeOutsideBlock(float stageTime) const
{
    const StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
        return 0.0f;
    // With limits of 0 to 60, a time of 61.5 gives 1.5, -2 gives 2 and 30 gives 0.
    const FloatRange limits = manager->GetStageTimeLimits(TimeType::StageTime);
    if (stageTime < limits.from)
        return limits.from - stageTime;
    if (stageTime > limits.to)
        return stageTime - limits.to;
    return 0.0f;
}

void TimeBlockingGhosts::Update()
{
    const float t = StageTimeManager::GetTime(TimeType::StageTime);
    if (fadeActiveCharacters)
    {
        CharacterFading::InitialiseFaders(characterFaders, charIDs);
        const float x = activeCharacterFade.Evaluate(GetTimeOutsideBlock(t));
        for (const engine::Ref<CharacterFading>& handle : characterFaders)
        {
            if (CharacterFading* fader = handle.Get())
                fader->Set(CharacterFading::FadeOwner::TimeBlocker, x);
        }
    }
    UpdateWithStageTime(t);
    // Runs after the ghosts are made, so that a new one gets its alpha in the same frame.
    UpdateGhostAlpha(t);
}

void TimeBlockingGhosts::UpdateWithStageTime(float stageTime)
{
    CheckToClearForwardsBlockers(stageTime);
    CheckToClearBackwardsBlockers(stageTime);
    // Blocked input stops only the making of ghosts; the clearing above still runs.
    if (InputManager::IsInputBlocked())
        return;
    // The empty test allows one set of ghosts per direction, left where the clock was first seen
    // inside the block; without it each frame would add another.
    if (forwardGhosts.empty() && ForwardRatio(stageTime) > 0.0f)
        MakeGhost(forwardGhosts, stageTime);
    if (backwardGhosts.empty() && BackwardRatio(stageTime) > 0.0f)
        MakeGhost(backwardGhosts, stageTime);
}

void TimeBlockingGhosts::UpdateGhostAlpha(float stageTime)
{
    for (const GhostData& entry : forwardGhosts)
    {
        // With the default curve, a ghost made at 10 s has alpha 0.75 at 10.5 s. Backward ghosts
        // swap the subtraction, so their age also grows as the clock moves away.
        if (CharacterGhost* ghost = entry.ghost.Get())
            ghost->SetAlpha(ghostLifetimeAlpha.Evaluate(std::max(0.0f, stageTime - entry.creationTime)));
    }
    for (const GhostData& entry : backwardGhosts)
    {
        if (CharacterGhost* ghost = entry.ghost.Get())
            ghost->SetAlpha(ghostLifetimeAlpha.Evaluate(std::max(0.0f, entry.creationTime - stageTime)));
    }
}

}  // namespace holms
