#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine
{
class GameObject;
class ParticleSystem;
class Transform;
struct ParticleCollisionEvent;
}  // namespace engine

namespace holms
{
/// Remembers where and when the particles of a looping effect hit something during the first pass of
/// its loop, and from then on shows the splashes of one collision sub-emitter from memory: the same loop
/// time always shows the same splashes at the same ages, forwards or backwards. The splash systems are
/// pooled copies of the sub-emitter under a "Container" object beside it.
class ParticleCollisionMemory
{
public:
    struct ParticleEvent
    {
        /// Loop time at which the splash starts.
        float timestamp = 0.0f;
        float duration = 0.0f;
        /// World position of the hit.
        engine::Vector3 position{0.0f};
    };

    ParticleCollisionMemory() = default;
    explicit ParticleCollisionMemory(int32_t maxPool);

    /// Makes the pool from `subEmitter` (which is switched off: it never plays itself). With
    /// `runStartup` the memory also covers one loop before time 0. A null sub-emitter logs an error and
    /// leaves the memory without a pool; a loop length that is not above 0 logs an error and nothing
    /// will ever show.
    void Initialise(engine::ParticleSystem* subEmitter, float totalLifeTime, bool runStartup);
    /// Records a splash at that loop time; 1 when it was recorded, 0 when it repeats one already shown
    /// there.
    int AddCollisionEventsToMemory(float timeStamp, const engine::ParticleCollisionEvent& collisionEvent);
    /// Shows every splash active at `time` (a loop time, wrapped here) at its age, and hides the rest.
    void ShowAllSplashes(float time);

    /// The recorded splashes running at `time`, in recording order; valid until the next call.
    const std::vector<ParticleEvent>& GetActiveEventsAtTimeStamp(float time);
    bool AlreadyRecorded(float timeStamp, const engine::Vector3& position);
    /// An inactive copy of the sub-emitter under `parentTx`, keeping its local placement.
    engine::ParticleSystem* CreateSubEmitter(engine::Transform* parentTx,
                                             const engine::ParticleSystem* subEmitter);

    float GetProcessedCollisionsUpTo() const { return processedCollisionsUpTo; }
    float GetTotalLifeTime() const { return totalLifeTime; }
    float GetSubEmitterDuration() const { return subEmitterDuration; }
    float GetBeginTime() const { return beginTime; }
    bool GetReady() const { return !emissionPool.empty(); }
    int32_t GetMaxInPool() const { return maxInPool; }
    int GetPoolSize() const { return static_cast<int>(emissionPool.size()); }
    /// Null for an index out of range or a splash system that is gone.
    engine::ParticleSystem* GetPoolSystem(int index) const;
    const std::vector<ParticleEvent>& GetListHistory() const { return listHistory; }
    engine::GameObject* GetContainer() const { return container.Get(); }

    /// Splashes added to the pool whenever more are active than it holds.
    static constexpr int kPoolGrowth = 4;

private:
    int32_t maxInPool = 10;
    float processedCollisionsUpTo = 0.0f;
    float totalLifeTime = 0.0f;
    std::vector<engine::Ref<engine::ParticleSystem>> emissionPool;
    std::vector<ParticleEvent> listHistory;
    float subEmitterDuration = 0.0f;
    float beginTime = 0.0f;
    std::vector<ParticleEvent> eventsList;
    engine::Ref<engine::GameObject> container;
};

}  // namespace holms
