#pragma once

#include <string_view>

#include "engine/core/Scene.h"

namespace holms
{
class HolmData;
class MemorySequenceData;

/// Which level and which memory are open, read from the open scenes against the catalogue. Only the
/// memories' level lists are searched, so a snapshot is found only when its memory lists it.
class SceneLoaderManager
{
public:
    /// The first level, memories and their lists in order, whose scene is open; null without a
    /// catalogue or when none is open.
    static HolmData* GetLoadedHolm();
    /// The first memory whose constellation scene is open, or null.
    static MemorySequenceData* GetLoadedMemory();
    static HolmData* GetHolmBySceneName(std::string_view sceneName);
    /// By constellation scene name.
    static MemorySequenceData* GetMemoryBySceneName(std::string_view sceneName);
    /// A level is open and it is its memory's snapshot.
    static bool IsInSnapshot();
    /// The first open, loaded scene whose name starts with the prefix, or no scene.
    static engine::Scene GetSceneWithPrefix(std::string_view prefix);
};

}  // namespace holms
