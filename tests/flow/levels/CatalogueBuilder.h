#pragma once

// Builds level catalogues in memory for the flow tests: levels and memories named the way the content
// names them ("Holm_X" in an asset "HolmData_X", "Memory_Y" in "MemoryData_Y"), so that they are valid
// unless a test breaks them.

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"

namespace flowtest
{
inline holms::HolmData* MakeHolm(const std::string& name, holms::HolmID id = holms::HolmID::NONE)
{
    auto* holm = engine::Resources::CreateInstance<holms::HolmData>();
    holm->SetName("HolmData_" + name);
    holm->sceneRef.sceneName = "Holm_" + name;
    holm->sceneRef.guid = "guid-" + name;
    holm->sceneRef._assetBundleName = "holm_" + name;
    holm->holmName = name;
    holm->holmId = id;
    return holm;
}

/// A memory of the given levels; with `listSnapshot` the snapshot is also its last listed level.
inline holms::MemorySequenceData* MakeMemory(const std::string& name,
                                             const std::vector<holms::HolmData*>& holms,
                                             holms::HolmData* snapshot, bool listSnapshot)
{
    auto* memory = engine::Resources::CreateInstance<holms::MemorySequenceData>();
    memory->SetName("MemoryData_" + name);
    memory->constellationSceneRef.sceneName = "Memory_" + name;
    memory->constellationSceneRef.guid = "guid-memory-" + name;
    memory->constellationSceneRef._assetBundleName = "memory_" + name;
    for (holms::HolmData* holm : holms)
    {
        memory->holms.emplace_back(holm);
        holm->memory(memory);
    }
    if (snapshot)
    {
        memory->snapshot = snapshot;
        snapshot->memory(memory);
        if (listSnapshot)
            memory->holms.emplace_back(snapshot);
    }
    return memory;
}

/// Two memories: "One" (levels A 1010, B 1020, snapshot S1 1090 listed last) and "Two" (C 2010,
/// D 2020, snapshot S2 2090 kept apart), with intro, map, outro and globals scenes. Not registered.
struct Catalogue
{
    Catalogue()
    {
        a = MakeHolm("A", holms::HolmID::S01G1_MovingIn_LanternIsland);
        b = MakeHolm("B", holms::HolmID::S01G2_MovingIn_FrontDoor);
        s1 = MakeHolm("S1", holms::HolmID::S01GX_MovingIn_Snapshot);
        c = MakeHolm("C", holms::HolmID::S02G1_Backyard_JumperIntro);
        d = MakeHolm("D", holms::HolmID::S02G2_Backyard_Hillshoist);
        s2 = MakeHolm("S2", holms::HolmID::S02GX_Backyard_Snapshot);
        one = MakeMemory("One", {a, b}, s1, true);
        two = MakeMemory("Two", {c, d}, s2, false);
        intro = MakeHolm("Intro");
        intro->sceneRef.sceneName = "Intro";
        map = MakeHolm("Map");
        map->sceneRef.sceneName = "Overworld";
        outro = MakeHolm("Outro");
        outro->sceneRef.sceneName = "Outro";
        list = engine::Resources::CreateInstance<holms::LevelSequenceList>();
        list->SetName("LevelSequenceList");
        demo = engine::Resources::CreateInstance<holms::DemoBuildData>();
        list->demoBuildData = demo;
        list->preLoaderScene = {};
        list->preLoaderScene.sceneName = "Boot";
        list->preLoaderScene.guid = "guid-boot";
        list->loadingScene.sceneName = "Loading";
        list->loadingScene.guid = "guid-loading";
        list->globals.sceneName = "Globals";
        list->globals.guid = "guid-globals";
        list->globals._assetBundleName = "globals";
        list->IntroScene = intro;
        list->OverworldMapScene = map;
        list->OutroScene = outro;
        list->memories = {engine::Ref<holms::MemorySequenceData>(one),
                          engine::Ref<holms::MemorySequenceData>(two)};
        for (holms::HolmData* holm : {a, b, s1, c, d, s2})
            list->_holms.emplace_back(holm);
    }

    holms::HolmData* a = nullptr;
    holms::HolmData* b = nullptr;
    holms::HolmData* s1 = nullptr;
    holms::HolmData* c = nullptr;
    holms::HolmData* d = nullptr;
    holms::HolmData* s2 = nullptr;
    holms::MemorySequenceData* one = nullptr;
    holms::MemorySequenceData* two = nullptr;
    holms::HolmData* intro = nullptr;
    holms::HolmData* map = nullptr;
    holms::HolmData* outro = nullptr;
    holms::LevelSequenceList* list = nullptr;
    holms::DemoBuildData* demo = nullptr;
};

}  // namespace flowtest
