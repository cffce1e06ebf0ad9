#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Event.h"

namespace holms
{
/// A bundle the manager holds, with the count of users that keep it loaded. The engine has no bundles
/// of its own here, so `m_AssetBundle` is only the bundle's name.
class LoadedAssetBundle
{
public:
    std::string m_AssetBundle;
    int32_t m_ReferencedCount = 0;
};

/// The asset-bundle manager as the game calls it. Bundles are switched off in this build: every scene
/// loads from the game's own scene list, nothing is ever in progress and no bundle is ever loaded. The
/// switches and the loaded event stay, so that callers keep their meaning if bundles come back.
class ContentBundleManager
{
public:
    static constexpr bool UseAssetBundles = false;

    /// Operations, downloads and file loads in progress: 0 in this build.
    static int32_t GetInProgressOperations();
    /// The summed progress of what is in progress over the number of operations; 0 with none.
    static float EstimateFullProgress();
    /// The loaded bundle of that name, or null (always null in this build).
    static LoadedAssetBundle* GetLoadedAssetBundle(const std::string& name);

    /// While false, bundle releases wait; the loading screen turns it off for the length of a load.
    static inline bool m_AllowBundleUnloads = true;
    /// Raised with a bundle's name and its record when the bundle arrives.
    static inline engine::Event<std::string, LoadedAssetBundle*> OnAssetBundleLoaded;
};

}  // namespace holms
