#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/render/ShaderVariantCollection.h"
#include "flow/scenes/AssetBundleSceneReference.h"

namespace holms
{
class HolmData;

/// One memory: its constellation scene, its levels in play order and the snapshot level that closes
/// it. The snapshot may also be listed as the last level; lookups over levels only see listed ones.
class MemorySequenceData : public engine::DataAsset
{
public:
    /// Constellation scene names start with "Memory_"; the asset of a memory is named "MemoryData_" and
    /// the rest of that name.
    static constexpr const char* PREFIX = "Memory";

    /// The constellation scene reference is set, the asset's name agrees with its scene name and every
    /// listed level is valid. Only then is a level loaded together with its constellation.
    bool IsValid() const;
    /// Every listed level is complete (true for none listed).
    bool IsComplete() const;
    /// The first listed level is discovered (true for none listed).
    bool IsDiscovered() const;
    int32_t CountIncompleteLevels() const;
    /// Complete levels over listed levels, 0..1; 0 when none is listed.
    float GetCompletionPercent() const;
    /// Place in the list, or -1.
    int32_t GetHolmNumber(const HolmData* holm) const;
    int32_t GetHolmCount() const { return static_cast<int32_t>(holms.size()); }
    /// The list length, less the snapshot when it is listed last.
    int32_t GetHolmCountNotSnapshot() const;
    /// The last listed level is the snapshot.
    bool LastListedIsSnapshot() const;
    /// Place among the catalogue's memories; -1 without a catalogue.
    int32_t GetMemoryIndex() const;
    /// This is the catalogue's last memory; false without a catalogue.
    bool IsFinalSequence() const;
    /// The listed level after `holm`; after the last one the snapshot, unless the snapshot is listed
    /// itself (then none). A level that is not listed gets the first listed level.
    HolmData* GetNextHolm(const HolmData* holm) const;
    /// The listed levels in order, then the snapshot (even when it is also listed); missing entries
    /// included as null.
    std::vector<HolmData*> GetEnumerator() const;

    std::string ToString() const { return GetName(); }
    /// "null" for none.
    static std::string ToString(const MemorySequenceData* memory);

    template <class V>
    void Fields(V& v)
    {
        v("constellationSceneRef", constellationSceneRef);
        v("holms", holms);
        v("snapshot", snapshot);
        v("assetBundleGrouping", assetBundleGrouping);
        v("assetBundleShared", assetBundleShared);
        v("shadersToPreloadForSequence", shadersToPreloadForSequence);
    }

    AssetBundleSceneReference constellationSceneRef;
    std::vector<engine::Ref<HolmData>> holms;
    engine::Ref<HolmData> snapshot;
    /// Bundle grouping names, for building bundles.
    std::string assetBundleGrouping;
    std::string assetBundleShared;
    /// Warmed up by the loading screen before the memory's scenes load; may be none.
    engine::Ref<engine::ShaderVariantCollection> shadersToPreloadForSequence;
};

}  // namespace holms
