#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/SceneReference.h"

namespace holms
{
class DemoBuildData;
class HolmData;
class MemorySequenceData;

/// The level catalogue: the special scenes (boot, loading, "Globals", intro, overworld map, outro) and
/// the memories with their levels in play order. One catalogue is registered for the process (`Init`);
/// every lookup without one answers none, -1 or false.
class LevelSequenceList : public engine::DataAsset
{
public:
    /// The registered catalogue, or null.
    static LevelSequenceList* instance();
    /// Registers this catalogue (and its build-variant data) when none is registered; later calls do
    /// nothing.
    void Init();

    /// Called by the "Globals" scene when it has registered itself.
    static void RegisterGlobalScene() { hasLoadedGlobals = true; }
    /// Opens the "Globals" scene at once (additively) unless it has registered itself already.
    static void EnsureHasLoadedGlobals();

    /// The first level of the first memory is not complete.
    bool ShouldPlayIntro() const;
    /// A new list: intro, outro, overworld map.
    std::vector<HolmData*> OtherScenes() const;
    /// The name is the boot scene's or the overworld map's.
    bool IsInMemoryScene(std::string_view sceneName) const;
    /// The memory at `index`, held to the list, is `memory`; false for an empty list.
    bool IsMemoryNumber(const MemorySequenceData* memory, int32_t index) const;
    /// Completes and discovers every level in the save data.
    void HackCompleteAllLevels() const;
    /// Marks the open level complete and raises `OnLevelFinished`; nothing when none is open.
    void MarkCurrentSceneFinished() const;
    /// Raised with the open level each time the game marks it finished, whether or not the save already
    /// counted it complete; before the save counts it, so that what listens can tell of it first.
    static inline engine::Event<HolmData*> OnLevelFinished;

    /// Place in the flat list of every level; a level found only by its name is reported and its place
    /// given; -1 otherwise.
    int32_t GetHolmIndex(const HolmData* holm) const;
    /// The entry at the index held to the list; null for an empty list.
    HolmData* GetHolmAtIndex(int32_t index) const;
    HolmData* GetPreviousHolm(const HolmData* holm) const { return GetHolmAtIndex(GetHolmIndex(holm) - 1); }
    HolmData* GetNextHolm(const HolmData* holm) const { return GetHolmAtIndex(GetHolmIndex(holm) + 1); }
    /// Every existing level of every memory's list, memories in order.
    std::vector<HolmData*> PlayableHolms() const;
    /// The memory whose constellation scene has the name (which must start with "Memory"), or null.
    MemorySequenceData* GetMemoryToMatchSceneName(std::string_view sceneName) const;
    /// The first level of the flat list with that scene name, or null.
    HolmData* GetHolmWithName(std::string_view sceneName) const;
    /// That level's scene reference, or null.
    const AssetBundleSceneReference* GetSceneReference(std::string_view sceneName) const;
    /// Loads the level through the loading screen.
    void GotoHolm(HolmData* holm) const;
    /// From the open level: its memory's next level, else the overworld map (with the snapshot fade
    /// after a snapshot). Only offered inside a level; an error when none is open.
    void GotoNextLevel() const;
    /// Loads a scene by name the way the game would reach it: a level, the intro, the outro, the map,
    /// a memory's first level (with its constellation); any other scene directly, replacing every open
    /// scene, without the loading screen.
    void LoadSceneWithName(std::string_view sceneName) const;
    /// The bundle names of a build: each memory's levels, constellation and snapshot, then the intro,
    /// overworld map, outro and "Globals" scenes. A demo build's set is not part of this game.
    std::vector<std::string> GetAllSequenceAssetBundles(bool demoBuild) const;

    template <class V>
    void Fields(V& v)
    {
        v("demoBuildData", demoBuildData);
        v("preLoaderScene", preLoaderScene);
        v("loadingScene", loadingScene);
        v("globals", globals);
        v("IntroScene", IntroScene);
        v("OverworldMapScene", OverworldMapScene);
        v("OutroMapFinale", OutroMapFinale);
        v("OutroScene", OutroScene);
        v("extraScenesFolder", extraScenesFolder);
        v("buildAllExtraScenes", buildAllExtraScenes);
        v("ALL_CONTENT_UNLOCKED", ALL_CONTENT_UNLOCKED);
        v("memories", memories);
        v("_holms", _holms);
    }

    engine::Ref<DemoBuildData> demoBuildData;
    /// The boot scene.
    SceneReference preLoaderScene;
    /// The scene of the loading screen.
    SceneReference loadingScene;
    /// The "Globals" scene.
    AssetBundleSceneReference globals;
    // Level records used only for their scene references.
    engine::Ref<HolmData> IntroScene;
    engine::Ref<HolmData> OverworldMapScene;
    engine::Ref<HolmData> OutroMapFinale;
    engine::Ref<HolmData> OutroScene;
    /// Build-time settings.
    std::string extraScenesFolder;
    bool buildAllExtraScenes = false;
    /// The start menus mark every level complete when set.
    bool ALL_CONTENT_UNLOCKED = false;
    std::vector<engine::Ref<MemorySequenceData>> memories;
    /// Every level in play order.
    std::vector<engine::Ref<HolmData>> _holms;

    static inline bool hasLoadedGlobals = false;

private:
    static engine::Ref<LevelSequenceList>& Registered();
};

}  // namespace holms
