#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class HolmReferenceObject;
class MemorySequenceData;
class SplineObject;

/// One memory's group of level markers on the overworld map, with its neighbours along the boat's route,
/// the stage time at which the boat reaches it and its place on the route.
class MemoryCluster : public engine::Behaviour
{
public:
    /// The sibling index of its transform.
    int GetMemoryOrder() const;
    /// The first memory, or one whose previous memory is completed.
    bool IsUnlocked() const;
    /// Every marker (snapshot included) is complete; true for an empty memory.
    bool IsCompleted() const;
    /// Completed over counted markers, snapshots counted only when asked; 1 for an empty memory.
    float GetCompletionPercent(bool countSnapshots) const;
    bool HasHolms() const;
    bool IsFinalMemory() const { return !nextMemory; }
    /// From the end of the list, the first marker that is not a snapshot; null when all are.
    HolmReferenceObject* LastHolmNotSnapshot() const;
    /// The first marker, or null.
    HolmReferenceObject* FirstHolm() const;

    template <class V>
    void Fields(V& v)
    {
        v("memoryName", memoryName);
        v("memoryData", memoryData);
        v("holms", holms);
        v("previousMemory", previousMemory);
        v("nextMemory", nextMemory);
        v("arrivalTime", arrivalTime);
        v("splineZone", splineZone);
        v("mapControlsMemoryData", mapControlsMemoryData);
    }

    /// Editor label.
    std::string memoryName;
    engine::Ref<MemorySequenceData> memoryData;
    /// In play order; the snapshot marker is one of them.
    std::vector<engine::Ref<HolmReferenceObject>> holms;
    engine::Ref<MemoryCluster> previousMemory;
    engine::Ref<MemoryCluster> nextMemory;
    /// The stage time at which the boat reaches this memory.
    float arrivalTime = 0.0f;
    /// Marks the memory's place on the route; its offset measures boat distances.
    engine::Ref<SplineObject> splineZone;
    /// Editor data.
    bool mapControlsMemoryData = true;
};

}  // namespace holms
