/*
 * Answers questions about the map's memory groups: which one is unlocked furthest along the list,
 * where a group stands in it, how far the boat is from a group, and which marker belongs to a
 * level. The distance counts the groups' zones between boat and group, so it needs their spline
 * offsets to rise along memoryGroups.
 */
#include "flow/map/GameLevelsManager.h"

#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "flow/map/MemoryCluster.h"
#include "splines/SplineObject.h"

namespace holms
{
namespace
{
// A missing group or zone counts as offset 0.
float ZoneOffset(const MemoryCluster* cluster)
{
    const SplineObject* zone = cluster ? cluster->splineZone.Get() : nullptr;
    return zone ? zone->splinePosition().offset() : 0.0f;
}
}  // namespace

MemoryCluster* GameLevelsManager::GetHighestUnlockedMemoryGroup() const
{
    for (auto it = memoryGroups.rbegin(); it != memoryGroups.rend(); ++it)
        if (MemoryCluster* cluster = it->Get(); cluster && cluster->IsUnlocked())
            return cluster;
    return memoryGroups.empty() ? nullptr : memoryGroups.front().Get();
}

int GameLevelsManager::IndexOf(const MemoryCluster* cluster) const
{
    // The null test keeps a null cluster from matching an emptied reference in the list.
    for (size_t i = 0; i < memoryGroups.size(); ++i)
        if (cluster && memoryGroups[i].Get() == cluster)
            return static_cast<int>(i);
    return -1;
}

float GameLevelsManager::GetClusterDistance(const SplineObject* boatObject,
                                            const MemoryCluster* cluster) const
{
    const int index = IndexOf(cluster);
    if (!boatObject || index < 0)
        return 0.0f;
    const float b = boatObject->splinePosition().offset();
    const auto z = [this](int k) { return ZoneOffset(memoryGroups[static_cast<size_t>(k)].Get()); };
    float passed = 0.0f;
    // Boat short of the group: with zones at 0, 10 and 20, the boat at 5 and index 2, zone 1 adds
    // a whole memory and zone 0 lies behind the boat, giving 1 + (1 - 0.5) = 1.5.
    if (b < z(index))
    {
        for (int k = index - 1; k >= 0; --k)
        {
            if (z(k) < b)
                return passed + (1.0f - FloatRange(z(k), z(k + 1)).GetParam(b));
            passed += 1.0f;
        }
        return passed;
    }
    const int last = static_cast<int>(memoryGroups.size()) - 1;
    // Boat at or past the group: at 14 with index 0, zone 1 adds 1 and the way to zone 2 adds 0.4,
    // giving 1.4.
    for (int k = index + 1; k <= last; ++k)
    {
        if (z(k) > b)
            return passed + FloatRange(z(k - 1), z(k)).GetParam(b);
        passed += 1.0f;
    }
    return passed;
}

HolmReferenceObject* GameLevelsManager::GetSelectedHolm()
{
    const GameLevelsManager* manager = instance();
    const GameLevelsInputController* controller = manager ? manager->inputController.Get() : nullptr;
    return controller ? controller->selectedHolm() : nullptr;
}

int32_t GameLevelsManager::GetHolmId(const HolmReferenceObject* holm)
{
    return holm ? holm->LevelId() : 0;
}

HolmReferenceObject* GameLevelsManager::GetHolmWithData(const HolmData* holmData) const
{
    for (const auto& group : memoryGroups)
        if (const MemoryCluster* cluster = group.Get())
            for (const auto& marker : cluster->holms)
                if (marker && holmData && marker->holm.Get() == holmData)
                    return marker.Get();
    return nullptr;
}

HolmReferenceObject* GameLevelsManager::GetHolmWithId(int32_t holmId) const
{
    // Testing for a level matters for id 0, which LevelId also returns for a marker without one.
    for (const auto& group : memoryGroups)
        if (const MemoryCluster* cluster = group.Get())
            for (const auto& marker : cluster->holms)
                if (marker && marker->holm && marker->LevelId() == holmId)
                    return marker.Get();
    const MemoryCluster* first = memoryGroups.empty() ? nullptr : memoryGroups.front().Get();
    return first ? first->FirstHolm() : nullptr;
}

}  // namespace holms
