/*
 * Describes one memory: an ordered list of levels plus a snapshot, which may be the list's last
 * entry or stand apart from it. Progress is computed on each call from the levels themselves, so
 * nothing here needs refreshing. The memory's own place is looked up in the registered catalogue,
 * and without one it has none.
 */
#include "flow/levels/MemorySequenceData.h"

#include "engine/log/LogFormat.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/SceneNameUtils.h"

namespace holms
{
bool MemorySequenceData::IsValid() const
{
    if (!constellationSceneRef.IsValid())
        return false;
    // The asset's name must mirror its scene's: a scene "Memory_A" needs an asset named
    // "MemoryData_A".
    if (GetName() != SceneNameUtils::ReplaceAll(constellationSceneRef.sceneName, "Memory_", "MemoryData_"))
        return false;
    for (const engine::Ref<HolmData>& holm : holms)
    {
        // A missing entry is not a valid level.
        if (!holm || !holm->IsValid())
            return false;
    }
    return true;
}

bool MemorySequenceData::IsComplete() const
{
    for (const engine::Ref<HolmData>& holm : holms)
    {
        // Missing entries are passed over and an empty list counts as complete. The snapshot
        // matters only if it is listed.
        if (holm && !holm->IsComplete())
            return false;
    }
    return true;
}

bool MemorySequenceData::IsDiscovered() const
{
    // With no first level to ask, an empty memory counts as discovered; a missing first entry does
    // not.
    if (holms.empty())
        return true;
    const HolmData* first = holms.front().Get();
    return first && first->IsDiscovered();
}

int32_t MemorySequenceData::CountIncompleteLevels() const
{
    int32_t count = 0;
    for (const engine::Ref<HolmData>& holm : holms)
    {
        if (holm && !holm->IsComplete())
            ++count;
    }
    return count;
}

float MemorySequenceData::GetCompletionPercent() const
{
    if (holms.empty())
        return 0.0f;
    int32_t complete = 0;
    for (const engine::Ref<HolmData>& holm : holms)
    {
        if (holm && holm->IsComplete())
            ++complete;
    }
    // A fraction from 0 to 1, not 0 to 100: three complete levels in a list of four give 0.75.
    // Missing entries still count in the divisor, and the empty list has returned before the
    // division.
    return static_cast<float>(complete) / static_cast<float>(holms.size());
}

int32_t MemorySequenceData::GetHolmNumber(const HolmData* holm) const
{
    if (!holm)
        return -1;
    for (size_t i = 0; i < holms.size(); ++i)
    {
        if (holms[i].Get() == holm)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool MemorySequenceData::LastListedIsSnapshot() const
{
    // Requires a snapshot to exist, so a missing last entry is not taken for a missing snapshot.
    return !holms.empty() && snapshot && holms.back().Get() == snapshot.Get();
}

int32_t MemorySequenceData::GetHolmCountNotSnapshot() const
{
    return GetHolmCount() - (LastListedIsSnapshot() ? 1 : 0);
}

int32_t MemorySequenceData::GetMemoryIndex() const
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
        return -1;
    for (size_t i = 0; i < catalogue->memories.size(); ++i)
    {
        if (catalogue->memories[i].Get() == this)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool MemorySequenceData::IsFinalSequence() const
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    return catalogue && !catalogue->memories.empty() && catalogue->memories.back().Get() == this;
}

HolmData* MemorySequenceData::GetNextHolm(const HolmData* holm) const
{
    const int32_t position = GetHolmNumber(holm);
    const int32_t next = position + 1;
    if (next < GetHolmCount())
    {
        HolmData* nextHolm = holms[static_cast<size_t>(next)].Get();
        // The placeholders are out of argument order so that each position prints before its
        // level's name.
        engine::LogMessageFormat("{0}.GetNextHolm({2}.{1}) -> {4}.{3}", ToString(this),
                                 HolmData::ToString(holm), position, HolmData::ToString(nextHolm), next);
        return nextHolm;
    }
    // A listed snapshot has already had its turn, so the memory ends here. Otherwise it follows
    // the last level; with no snapshot the number is -1 and the result is null.
    if (GetHolmNumber(snapshot.Get()) >= 0)
        return nullptr;
    return snapshot.Get();
}

std::vector<HolmData*> MemorySequenceData::GetEnumerator() const
{
    std::vector<HolmData*> all;
    all.reserve(holms.size() + 1);
    for (const engine::Ref<HolmData>& holm : holms)
        all.push_back(holm.Get());
    // Added even when it is null or already listed, so callers must test each entry and may meet
    // the snapshot twice.
    all.push_back(snapshot.Get());
    return all;
}

std::string MemorySequenceData::ToString(const MemorySequenceData* memory)
{
    return memory ? memory->ToString() : "null";
}

}  // namespace holms
