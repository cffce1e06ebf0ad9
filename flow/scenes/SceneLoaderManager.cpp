/*
 * Answers which level or memory is open, or bears a given scene name, by scanning the catalogue on
 * each call; no result is kept between calls. Two templates do the walking, one over the levels
 * inside the memories and one over the memories themselves, and the public lookups supply only the
 * test. A missing catalogue gives null, the same result as no match. GetSceneWithPrefix alone
 * leaves the catalogue aside and walks the engine's scenes.
 */
#include "flow/scenes/SceneLoaderManager.h"

#include "engine/core/SceneManager.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/SceneNameUtils.h"

namespace holms
{
namespace
{
// Visits every listed level of every memory in order until the visitor returns true.
template <class F>
HolmData* FindListedHolm(F&& accept)
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
        return nullptr;
    for (const engine::Ref<MemorySequenceData>& memory : catalogue->memories)
    {
        if (!memory)
            continue;
        for (const engine::Ref<HolmData>& holm : memory->holms)
        {
            // Unset entries are skipped before the test, so accept can take its argument by
            // reference.
            if (holm && accept(*holm))
                return holm.Get();
        }
    }
    return nullptr;
}

template <class F>
MemorySequenceData* FindMemory(F&& accept)
{
    const LevelSequenceList* catalogue = LevelSequenceList::instance();
    if (!catalogue)
        return nullptr;
    for (const engine::Ref<MemorySequenceData>& memory : catalogue->memories)
    {
        if (memory && accept(*memory))
            return memory.Get();
    }
    return nullptr;
}
}  // namespace

HolmData* SceneLoaderManager::GetLoadedHolm()
{
    // IsValid needs a non-empty guid, so a level whose reference was never set is passed over
    // before the engine is asked about its name.
    return FindListedHolm([](const HolmData& holm)
                          { return holm.sceneRef.IsValid() && holm.sceneRef.IsSceneOpen(); });
}

MemorySequenceData* SceneLoaderManager::GetLoadedMemory()
{
    return FindMemory([](const MemorySequenceData& memory)
                      { return memory.constellationSceneRef.IsSceneOpen(); });
}

HolmData* SceneLoaderManager::GetHolmBySceneName(std::string_view sceneName)
{
    return FindListedHolm([sceneName](const HolmData& holm) { return holm.sceneRef.sceneName == sceneName; });
}

MemorySequenceData* SceneLoaderManager::GetMemoryBySceneName(std::string_view sceneName)
{
    return FindMemory([sceneName](const MemorySequenceData& memory)
                      { return memory.constellationSceneRef.sceneName == sceneName; });
}

bool SceneLoaderManager::IsInSnapshot()
{
    return HolmDataUtils::IsSnapshot(GetLoadedHolm());
}

engine::Scene SceneLoaderManager::GetSceneWithPrefix(std::string_view prefix)
{
    const int count = engine::SceneManager::GetSceneCount();
    for (int i = 0; i < count; ++i)
    {
        const engine::Scene scene = engine::SceneManager::GetSceneAt(i);
        // The engine's order decides between several matches: with "Map_A" and then "Map_B"
        // loaded, the prefix "Map_" gives "Map_A".
        if (scene.IsLoaded() && SceneNameUtils::StartsWith(scene.GetName(), prefix))
            return scene;
    }
    return {};
}

}  // namespace holms
