#pragma once

#include <cstdint>
#include <string>

#include "camera/aspect/PortraitFOVSettings.h"
#include "camera/settings/PauseCameraData.h"
#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/PlatformSettings.h"
#include "flow/scenes/AssetBundleSceneReference.h"

namespace holms
{
class MemorySequenceData;

/// One level: its scene, the memory it belongs to and its fixed id. Completion, unlocking and
/// discovery are read from the save data by comparing ids.
class HolmData : public engine::DataAsset
{
public:
    /// Every level scene name starts with "Holm_"; the asset of a level is named "HolmData_" and the
    /// rest of that name.
    static constexpr const char* PREFIX = "Holm";

    /// Lets the camera rig read the portrait framing of the levels it hears of.
    HolmData();

    MemorySequenceData* memory() const { return _memory.Get(); }
    void memory(MemorySequenceData* value);

    /// The save data counts this level complete.
    bool IsComplete() const;
    /// `true` marks it complete in the save data; `false` does nothing (progress never goes back).
    void IsComplete(bool value);
    /// The level before it in the play order is complete (so the first level only once it is complete
    /// itself).
    bool IsUnlocked() const;
    bool IsDiscovered() const;
    /// Place in its memory's list; -1 without a memory or when not listed.
    int32_t GetHolmIndex() const;
    /// Counts back from the memory's end, so that the last ordinary level is 2 and the snapshot 3
    /// whatever the memory's size; -1 without a memory.
    int32_t GetHolmIndexForAnim() const;
    /// Levels after this one in its memory's list; 0 without a memory.
    int32_t CountRemainingLevelsInSequence() const;
    /// The scene reference is set and the asset's name and `holmName` agree with the scene name.
    bool IsValid() const;
    PlatformSettings::OptimisationSettings optimisationSettings() const { return mobileSettings; }

    std::string ToString() const { return holmName; }
    /// "null" for none.
    static std::string ToString(const HolmData* holm);

    template <class V>
    void Fields(V& v)
    {
        v("sceneRef", sceneRef);
        v("_memory", _memory);
        v("holmId", holmId);
        v("dontAllowExitingIfIncomplete", dontAllowExitingIfIncomplete);
        v("pauseCameraData", pauseCameraData);
        v("switchSettings", switchSettings);
        v("mobileSettings", mobileSettings);
        v("holmName", holmName);
        v("portraitCameraSettings", portraitCameraSettings);
    }

    AssetBundleSceneReference sceneRef;
    engine::Ref<MemorySequenceData> _memory;
    HolmID holmId = HolmID::NONE;
    /// The pause menu offers no way out of this level while it is not complete.
    bool dontAllowExitingIfIncomplete = false;
    /// Where the pause camera orbits in this level.
    PauseCameraData pauseCameraData;
    PlatformSettings::OptimisationSettings switchSettings = PlatformSettings::OptimisationSettings::NONE;
    PlatformSettings::OptimisationSettings mobileSettings = PlatformSettings::OptimisationSettings::NONE;
    /// The scene name without its "Holm_" prefix.
    std::string holmName;
    /// How much the camera narrows in portrait over the level's stage time.
    PortraitFOVSettings portraitCameraSettings;
};

/// Whether a level closes its memory.
class HolmDataUtils
{
public:
    /// The level exists, has a memory and is that memory's snapshot.
    static bool IsSnapshot(const HolmData* holm);
};

}  // namespace holms
