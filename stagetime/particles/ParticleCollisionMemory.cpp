/*
 * Records particle hits as timed events and replays them by posing pooled splash systems at the
 * age each event has reached. Initialise sets the covered time range and builds the pool, so it
 * comes before recording or showing. Recording and showing both go through
 * GetActiveEventsAtTimeStamp, the first to drop repeats, the second to choose what to display.
 * That query refills one shared list, so its result does not outlast the next query.
 */
#include "stagetime/particles/ParticleCollisionMemory.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogFormat.h"
#include "engine/particles/ParticleSystem.h"
#include "stagetime/particles/ParticleUtils.h"

namespace holms
{
namespace
{
// A hit nearer than this to a splash already running counts as the same splash.
constexpr float kSameSplashDistance = 0.1f;
}  // namespace

ParticleCollisionMemory::ParticleCollisionMemory(int32_t maxPool) : maxInPool(maxPool) {}

void ParticleCollisionMemory::Initialise(engine::ParticleSystem* subEmitter, float totalLifeTime,
                                         bool runStartup)
{
    if (!subEmitter)
    {
        engine::LogError("ParticleCollisionMemory: no sub-emitter to make splashes from");
        return;
    }
    engine::Transform* parent = subEmitter->GetTransform()->GetParent();
    engine::GameObject* made = engine::GameObject::Create("Container", parent);
    if (parent)
        made->GetTransform()->SetParent(parent, false);
    container = made;

    this->totalLifeTime = totalLifeTime;
    if (!(totalLifeTime > 0.0f))
        engine::LogErrorFormat(subEmitter, "{0}: loop length {1} is not above 0, no splash will show",
                               subEmitter, totalLifeTime);
    // Starting both at minus one loop lets warm-up hits, whose stamps are negative, be accepted
    // and found again.
    beginTime = processedCollisionsUpTo = runStartup ? -totalLifeTime : 0.0f;
    subEmitterDuration = subEmitter->main.duration;
    subEmitter->GetGameObject()->SetActive(false);
    // Changed on the sub-emitter itself before the copies are made, so that they inherit a fixed
    // seed and a splash looks the same on each replay.
    if (subEmitter->main.useAutoRandomSeed)
    {
        engine::LogWarningFormat(subEmitter, "{0} is using AutoRandom - BAD (I fixed it now though)",
                                 subEmitter->GetName());
        subEmitter->main.useAutoRandomSeed = false;
    }

    listHistory.clear();
    emissionPool.clear();
    for (int32_t i = 0; i < maxInPool; ++i)
        emissionPool.emplace_back(CreateSubEmitter(made->GetTransform(), subEmitter));
}

// In a 4.5 s loop, a 1 s splash at 4.3 is stored twice, at 4.3 and at -0.2; the second entry shows
// it from age 0.2 at the start of the loop until 0.8. Both count as one recorded hit.
int ParticleCollisionMemory::AddCollisionEventsToMemory(float timeStamp,
                                                        const engine::ParticleCollisionEvent& collisionEvent)
{
    const engine::Vector3 p = collisionEvent.intersection;
    if (AlreadyRecorded(timeStamp, p))
        return 0;
    listHistory.push_back({timeStamp, subEmitterDuration, p});
    // A splash running over the end of the loop carries on at its beginning.
    if (timeStamp + subEmitterDuration > totalLifeTime)
        listHistory.push_back({timeStamp - totalLifeTime, subEmitterDuration, p});
    processedCollisionsUpTo = std::max(processedCollisionsUpTo, timeStamp);
    return 1;
}

bool ParticleCollisionMemory::AlreadyRecorded(float timeStamp, const engine::Vector3& position)
{
    for (const ParticleEvent& active : GetActiveEventsAtTimeStamp(timeStamp))
    {
        const engine::Vector3 d = active.position - position;
        // Compares squared lengths, which avoids a square root.
        if (glm::dot(d, d) < kSameSplashDistance * kSameSplashDistance)
            return true;
    }
    return false;
}

const std::vector<ParticleCollisionMemory::ParticleEvent>&
ParticleCollisionMemory::GetActiveEventsAtTimeStamp(float time)
{
    eventsList.clear();
    if (time < beginTime || !(totalLifeTime > 0.0f))
        return eventsList;
    // fmod keeps the sign: in a 4.5 s loop 4.6 becomes 0.1, while a warm-up time of -0.2 stays
    // -0.2 and so finds the negative stamps.
    const float t = std::fmod(time, totalLifeTime);
    for (const ParticleEvent& recorded : listHistory)
    {
        if (recorded.timestamp < t && t < recorded.timestamp + recorded.duration)
            eventsList.push_back(recorded);
    }
    return eventsList;
}

void ParticleCollisionMemory::ShowAllSplashes(float time)
{
    // Growth copies an existing pool entry, so a pool that starts empty stays empty and shows
    // nothing.
    if (emissionPool.empty())
        return;
    // Has to wrap exactly as the query does, since ages are measured from it. Without a loop
    // length no event is active and the 0 goes unused.
    const float t = totalLifeTime > 0.0f ? std::fmod(time, totalLifeTime) : 0.0f;
    // A copy: the list is reused by every query.
    const std::vector<ParticleEvent> active = GetActiveEventsAtTimeStamp(time);
    for (size_t i = 0; i < emissionPool.size(); ++i)
    {
        engine::ParticleSystem* system = emissionPool[i].Get();
        if (!system)
            continue;
        engine::GameObject* object = system->GetGameObject();
        // Slot i shows the i-th active splash, and that pairing shifts when an earlier splash
        // ends, so the slot is cleared and simulated anew to the splash's age on each call.
        if (i < active.size())
        {
            object->SetActive(true);
            system->Clear(true);
            ParticleUtils::SubFrameResimulate(system, t - active[i].timestamp);
            system->GetTransform()->SetPosition(active[i].position);
        }
        else if (object->GetActiveSelf())
        {
            object->SetActive(false);
        }
    }

    // Splashes beyond the pool stay hidden in this call: with 12 active and 10 slots, ten show,
    // the pool grows to 14 and the next call has room for all. The first slot serves as the
    // template because the sub-emitter itself is not kept.
    if (active.size() > emissionPool.size())
    {
        const engine::ParticleSystem* first = emissionPool.front().Get();
        if (!first)
            return;
        engine::Transform* parent = first->GetTransform()->GetParent();
        for (int i = 0; i < kPoolGrowth; ++i)
            emissionPool.emplace_back(CreateSubEmitter(parent, first));
    }
}

engine::ParticleSystem* ParticleCollisionMemory::CreateSubEmitter(engine::Transform* parentTx,
                                                                  const engine::ParticleSystem* subEmitter)
{
    if (!subEmitter)
        return nullptr;
    engine::ParticleSystem* copy = engine::Instantiate(subEmitter, parentTx, false);
    if (copy)
        copy->GetGameObject()->SetActive(false);
    return copy;
}

engine::ParticleSystem* ParticleCollisionMemory::GetPoolSystem(int index) const
{
    if (index < 0 || index >= GetPoolSize())
        return nullptr;
    return emissionPool[static_cast<size_t>(index)].Get();
}

}  // namespace holms
