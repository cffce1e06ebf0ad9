/*
 * Answers questions about the game's levels and turns a level or scene name into the right kind of
 * load. A catalogue must be registered through `Init` before the static entry points can reach it;
 * the registration and the globals flag are shared by the whole process and cleared together on an
 * engine reset. Lookups read two separate lists: `_holms`, the flat order of levels, and
 * `memories`, which groups levels with their constellation and snapshot. Navigation finds the open
 * level, asks its memory for the next one and hands the result to the loading screen.
 */
#include "flow/levels/LevelSequenceList.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/log/LogFormat.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "flow/scenes/SceneNameUtils.h"

namespace holms
{
engine::Ref<LevelSequenceList>& LevelSequenceList::Registered()
{
    // A function-local static is built on first use, so it does not depend on the initialization
    // order of other source files.
    static engine::Ref<LevelSequenceList> registered;
    // Being static, this adds the hook just once, on the first call. The hook clears the flag too,
    // so that after a reset the globals scene can be opened again.
    static const int resetHook = engine::Engine::AddResetHook(
        []
        {
            registered = nullptr;
            hasLoadedGlobals = false;
        });
    (void)resetHook;
    return registered;
}

LevelSequenceList* LevelSequenceList::instance()
{
    return Registered().Get();
}

void LevelSequenceList::Init()
{
    engine::Ref<LevelSequenceList>& registered = Registered();
    if (registered)
        return;
    // Registered before the build data is initialized, so `instance()` already answers with this
    // catalogue during that call.
    registered = engine::Ref<LevelSequenceList>(this);
    if (DemoBuildData* data = demoBuildData.Get())
        data->Init();
}

void LevelSequenceList::EnsureHasLoadedGlobals()
{
    if (hasLoadedGlobals)
        return;
    const LevelSequenceList* catalogue = instance();
    // The flag stays false on this path, so a later call can still succeed once a catalogue is
    // registered.
    if (!catalogue)
    {
        engine::LogError("No level catalogue is registered: the globals scene cannot be opened");
        return;
    }
    engine::SceneLoader::LoadScene(catalogue->globals.sceneName, engine::LoadSceneMode::Additive);
    // An additive load would add a second copy of the scene, so the flag is set here without
    // waiting for the scene to report itself.
    hasLoadedGlobals = true;
}

bool LevelSequenceList::ShouldPlayIntro() const
{
    // A missing memory or level means there is no unfinished first level, so no intro is asked
    // for.
    if (memories.empty() || !memories.front() || memories.front()->holms.empty())
        return false;
    const HolmData* first = memories.front()->holms.front().Get();
    return first && !first->IsComplete();
}

std::vector<HolmData*> LevelSequenceList::OtherScenes() const
{
    return {IntroScene.Get(), OutroScene.Get(), OverworldMapScene.Get()};
}

bool LevelSequenceList::IsInMemoryScene(std::string_view sceneName) const
{
    return sceneName == preLoaderScene.sceneName ||
           (OverworldMapScene && sceneName == OverworldMapScene->sceneRef.sceneName);
}

bool LevelSequenceList::IsMemoryNumber(const MemorySequenceData* memory, int32_t index) const
{
    if (memories.empty())
        return false;
    // In a list of 7, index 9 compares with the last memory (6) and -1 with the first (0).
    const int32_t clamped = std::clamp<int32_t>(index, 0, static_cast<int32_t>(memories.size()) - 1);
    return memories[static_cast<size_t>(clamped)].Get() == memory;
}

// Passes `FINAL_LEVEL` to both progress marks instead of visiting the levels one by one.
void LevelSequenceList::HackCompleteAllLevels() const
{
    GameProgression& progression = Progression::activePlayerData().gameProgression;
    progression.HighestLevelCompleted(static_cast<int32_t>(HolmID::FINAL_LEVEL));
    progression.HighestLevelDiscovered(static_cast<int32_t>(HolmID::FINAL_LEVEL));
}

void LevelSequenceList::MarkCurrentSceneFinished() const
{
    if (HolmData* open = SceneLoaderManager::GetLoadedHolm())
    {
        OnLevelFinished.Raise(open);
        open->IsComplete(true);
    }
}

int32_t LevelSequenceList::GetHolmIndex(const HolmData* holm) const
{
    if (!holm)
        return -1;
    // Identity is tried over the whole list before any name is compared, so a same-named entry
    // earlier in the list cannot win over the exact record.
    for (size_t i = 0; i < _holms.size(); ++i)
    {
        if (_holms[i].Get() == holm)
            return static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < _holms.size(); ++i)
    {
        if (_holms[i] && _holms[i]->holmName == holm->holmName)
        {
            engine::LogWarningFormat(
                holm, "{0} wasn't in the holm list... but we found it in the list anyway. WTF?!",
                holm->holmName);
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

HolmData* LevelSequenceList::GetHolmAtIndex(int32_t index) const
{
    if (_holms.empty())
        return nullptr;
    // `GetPreviousHolm` and `GetNextHolm` rely on this clamp: at either end they return the same
    // level again. A level that is not listed has index -1, so its next is entry 0.
    const int32_t clamped = std::clamp<int32_t>(index, 0, static_cast<int32_t>(_holms.size()) - 1);
    return _holms[static_cast<size_t>(clamped)].Get();
}

// Built from the memories, not from `_holms`, and missing entries are dropped, so a position here
// need not match `GetHolmIndex`. A snapshot appears only if its memory lists it among its levels.
std::vector<HolmData*> LevelSequenceList::PlayableHolms() const
{
    std::vector<HolmData*> playable;
    for (const engine::Ref<MemorySequenceData>& memory : memories)
    {
        if (!memory)
            continue;
        for (const engine::Ref<HolmData>& holm : memory->holms)
        {
            if (holm)
                playable.push_back(holm.Get());
        }
    }
    return playable;
}

MemorySequenceData* LevelSequenceList::GetMemoryToMatchSceneName(std::string_view sceneName) const
{
    // A name without the prefix is turned away before the search.
    if (!SceneNameUtils::StartsWith(sceneName, MemorySequenceData::PREFIX))
        return nullptr;
    for (const engine::Ref<MemorySequenceData>& memory : memories)
    {
        if (memory && memory->constellationSceneRef.sceneName == sceneName)
            return memory.Get();
    }
    return nullptr;
}

HolmData* LevelSequenceList::GetHolmWithName(std::string_view sceneName) const
{
    for (const engine::Ref<HolmData>& holm : _holms)
    {
        if (holm && holm->sceneRef.sceneName == sceneName)
            return holm.Get();
    }
    return nullptr;
}

const AssetBundleSceneReference* LevelSequenceList::GetSceneReference(std::string_view sceneName) const
{
    const HolmData* holm = GetHolmWithName(sceneName);
    // Points into the level record, so it must not be used after that record is gone.
    return holm ? &holm->sceneRef : nullptr;
}

void LevelSequenceList::GotoHolm(HolmData* holm) const
{
    GameLoadingScreen::LoadIntoHolm(holm);
}

void LevelSequenceList::GotoNextLevel() const
{
    HolmData* open = SceneLoaderManager::GetLoadedHolm();
    if (!open)
    {
        engine::LogError("GotoNextLevel needs an open level: nothing is loaded");
        return;
    }
    const MemorySequenceData* memory = open->memory();
    // Asks the memory rather than this class's own `GetNextHolm`, which would run on into the
    // following memory and repeat the last level at the end. Having no memory or no next level
    // leads to the map.
    if (HolmData* next = memory ? memory->GetNextHolm(open) : nullptr)
    {
        GotoHolm(next);
        return;
    }
    GameLoadingScreen::LoadIntoOverworld(HolmDataUtils::IsSnapshot(open));
}

void LevelSequenceList::LoadSceneWithName(std::string_view sceneName) const
{
    // Tests the reference first, so a special scene that was not set simply does not match.
    auto named = [sceneName](const engine::Ref<HolmData>& record)
    { return record && record->sceneRef.sceneName == sceneName; };
    // The order decides which load is used: a name found in `_holms` is loaded as a level even if
    // a special scene shares it. A memory whose first level is missing falls through to the direct
    // load.
    if (HolmData* holm = GetHolmWithName(sceneName))
        GotoHolm(holm);
    else if (named(IntroScene))
        GameLoadingScreen::LoadStartScene();
    else if (named(OutroScene))
        GameLoadingScreen::LoadOutroScene();
    else if (named(OverworldMapScene))
        GameLoadingScreen::LoadIntoOverworld(false);
    else if (const MemorySequenceData* memory = GetMemoryToMatchSceneName(sceneName);
             memory && !memory->holms.empty() && memory->holms.front())
        GotoHolm(memory->holms.front().Get());
    else
        engine::SceneLoader::LoadScene(sceneName, engine::LoadSceneMode::Single);
}

std::vector<std::string> LevelSequenceList::GetAllSequenceAssetBundles(bool demoBuild) const
{
    std::vector<std::string> bundles;
    if (demoBuild)
    {
        engine::LogWarning("This game has no demo build: no demo bundles are listed");
        return bundles;
    }
    auto add = [&bundles](const HolmData* holm)
    {
        // A missing record adds nothing, so the length of the result varies with the data.
        if (holm)
            bundles.push_back(holm->sceneRef.assetBundleName());
    };
    for (const engine::Ref<MemorySequenceData>& memory : memories)
    {
        if (!memory)
            continue;
        for (const engine::Ref<HolmData>& holm : memory->holms)
            add(holm.Get());
        bundles.push_back(memory->constellationSceneRef.assetBundleName());
        // Names are not made unique: a snapshot that is also in `holms` is added twice. A caller
        // that needs a set must remove duplicates.
        add(memory->snapshot.Get());
    }
    add(IntroScene.Get());
    add(OverworldMapScene.Get());
    add(OutroScene.Get());
    bundles.push_back(globals.assetBundleName());
    return bundles;
}

}  // namespace holms
