/*
 * Answers questions about one memory by walking its marker list and its links to its neighbours.
 * Nothing is cached, so an answer reflects the markers at the time of the call.
 */
#include "flow/map/MemoryCluster.h"

#include "engine/core/Transform.h"
#include "flow/map/HolmReferenceObject.h"

namespace holms
{
int MemoryCluster::GetMemoryOrder() const
{
    return GetTransform()->GetSiblingIndex();
}

bool MemoryCluster::IsUnlocked() const
{
    const MemoryCluster* previous = previousMemory.Get();
    return !previous || previous->IsCompleted();
}

bool MemoryCluster::IsCompleted() const
{
    // An empty reference makes the memory incomplete here, whereas GetCompletionPercent leaves it
    // out of the count.
    for (const auto& marker : holms)
        if (!marker || !marker->isComplete())
            return false;
    return true;
}

float MemoryCluster::GetCompletionPercent(bool countSnapshots) const
{
    if (!HasHolms())
        return 1.0f;
    int counted = 0;
    int completed = 0;
    for (const auto& marker : holms)
    {
        const HolmReferenceObject* holm = marker.Get();
        if (!holm || (!countSnapshots && holm->IsSnapshot()))
            continue;
        ++counted;
        if (holm->isComplete())
            ++completed;
    }
    // With three levels complete and the snapshot not, the result is 3/4 = 0.75 with snapshots and
    // 3/3 = 1 without. A list with nothing to count gives 1, which also avoids dividing by zero.
    return counted == 0 ? 1.0f : static_cast<float>(completed) / static_cast<float>(counted);
}

bool MemoryCluster::HasHolms() const
{
    return !holms.empty();
}

HolmReferenceObject* MemoryCluster::LastHolmNotSnapshot() const
{
    for (auto it = holms.rbegin(); it != holms.rend(); ++it)
        if (HolmReferenceObject* holm = it->Get(); holm && !holm->IsSnapshot())
            return holm;
    return nullptr;
}

HolmReferenceObject* MemoryCluster::FirstHolm() const
{
    return holms.empty() ? nullptr : holms.front().Get();
}

}  // namespace holms
