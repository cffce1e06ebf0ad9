#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
class GameLevelsInputController;
class HolmData;
class HolmReferenceObject;
class MemoryCluster;
class SplineObject;

/// The overworld map's scene singleton: the memory groups in route order (first memory first), the
/// boat on the route, marker look-ups and the distance in memories between the boat and a memory.
class GameLevelsManager : public SingletonBehaviour<GameLevelsManager>
{
public:
    /// The last group that is unlocked; the first group when none is; null without groups.
    MemoryCluster* GetHighestUnlockedMemoryGroup() const;
    float GetClusterBoatDistance(const MemoryCluster* cluster) const
    {
        return GetClusterDistance(boat.Get(), cluster);
    }
    /// Whole memories plus a fraction between the boat and the cluster, never negative; 0 without a
    /// boat or a cluster on the list.
    float GetClusterDistance(const SplineObject* boatObject, const MemoryCluster* cluster) const;
    static int32_t GetHolmId(const HolmReferenceObject* holm);
    /// The first marker, by group then marker order, of that level; null when none is.
    HolmReferenceObject* GetHolmWithData(const HolmData* holmData) const;
    /// The first marker of that level id; else the first marker of the first group.
    HolmReferenceObject* GetHolmWithId(int32_t holmId) const;
    /// The map's current selection; null without a manager, its input controller or a selection.
    static HolmReferenceObject* GetSelectedHolm();
    /// The group's place in `memoryGroups`, or -1.
    int IndexOf(const MemoryCluster* cluster) const;

    template <class V>
    void Fields(V& v)
    {
        v("inputController", inputController);
        v("memoryGroups", memoryGroups);
        v("boat", boat);
    }

    engine::Ref<GameLevelsInputController> inputController;
    std::vector<engine::Ref<MemoryCluster>> memoryGroups;
    engine::Ref<SplineObject> boat;
};

}  // namespace holms
