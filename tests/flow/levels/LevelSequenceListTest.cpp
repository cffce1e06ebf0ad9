/*
 * Checks the catalogue of levels and memories: registration, stepping and lookups, bundle order,
 * progress shortcuts, the globals scene and finding the open level. Most tests use the Catalogue
 * fixture, whose flat list is A, B, S1, C, D, S2; memory One lists A, B and S1, while Two lists C
 * and D and keeps S2 apart. Some calls work on the list object itself, but static ones such as
 * GetLoadedHolm need Init to have registered a catalogue first.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/LogCapture.h"

using holms::HolmData;
using holms::LevelSequenceList;

namespace
{
class LevelSequenceListTest : public FlowContentTest
{
protected:
    // Gives the live save data, so the tests see what the shortcuts wrote.
    static holms::GameProgression& Saved() { return holms::Progression::activePlayerData().gameProgression; }
};
}  // namespace

// Registration goes to the first Init and a later one does not take it over. It lasts until the
// world is reset, so a test starts without a catalogue.
TEST_F(LevelSequenceListTest, TheFirstCatalogueInitialisedStaysRegisteredWithItsBuildData)
{
    EXPECT_EQ(LevelSequenceList::instance(), nullptr);
    EXPECT_EQ(holms::DemoBuildData::instance(), nullptr);
    EXPECT_FALSE(holms::DemoBuildData::IsChinaBuild());
    flowtest::Catalogue first;
    flowtest::Catalogue second;
    // Set on the first catalogue alone, so a true IsChinaBuild shows whose build data is in use.
    first.demo->ChinaMOCBuild = true;
    first.list->Init();
    second.list->Init();
    EXPECT_EQ(LevelSequenceList::instance(), first.list);
    EXPECT_EQ(holms::DemoBuildData::instance(), first.demo);
    EXPECT_TRUE(holms::DemoBuildData::IsChinaBuild());
    EXPECT_TRUE(first.demo->DoResetCountdown);

    ResetWorld();
    EXPECT_EQ(LevelSequenceList::instance(), nullptr);
}

// Build data that initialises itself after the catalogue's has been registered does not displace
// it.
TEST_F(LevelSequenceListTest, BuildDataFallsBackToTheCataloguesAndKeepsIt)
{
    flowtest::Catalogue catalogue;
    catalogue.list->Init();
    holms::DemoBuildData* other = engine::Resources::CreateInstance<holms::DemoBuildData>();
    EXPECT_EQ(holms::DemoBuildData::instance(), catalogue.demo);
    other->Init();
    EXPECT_EQ(holms::DemoBuildData::instance(), catalogue.demo) << "a registered asset is never replaced";
}

// Positions are held to the list, so stepping past an end returns the end itself. A level that is
// not listed has index -1, and both directions then give the first level: -1 - 1 is held to 0, and
// -1 + 1 is 0. An empty list has nothing to return but null.
TEST_F(LevelSequenceListTest, PreviousAndNextWalkTheFlatListAndStopAtItsEnds)
{
    flowtest::Catalogue catalogue;
    HolmData* stranger = flowtest::MakeHolm("Stranger");
    struct Case
    {
        const char* label;
        const HolmData* holm;
        int index;
        const HolmData* previous;
        const HolmData* next;
    };
    const Case cases[] = {
        {"first", catalogue.a, 0, catalogue.a, catalogue.b},
        {"middle", catalogue.s1, 2, catalogue.b, catalogue.c},
        {"last", catalogue.s2, 5, catalogue.d, catalogue.s2},
        {"not listed", stranger, -1, catalogue.a, catalogue.a},
        {"none", nullptr, -1, catalogue.a, catalogue.a},
    };
    engine::test::LogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(catalogue.list->GetHolmIndex(c.holm), c.index);
        EXPECT_EQ(catalogue.list->GetPreviousHolm(c.holm), c.previous);
        EXPECT_EQ(catalogue.list->GetNextHolm(c.holm), c.next);
    }
    // A level that is not listed, or null, is an ordinary answer and must not be logged.
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_EQ(catalogue.list->GetHolmAtIndex(-5), catalogue.a);
    EXPECT_EQ(catalogue.list->GetHolmAtIndex(99), catalogue.s2);
    LevelSequenceList* empty = engine::Resources::CreateInstance<LevelSequenceList>();
    EXPECT_EQ(empty->GetHolmAtIndex(0), nullptr);
    EXPECT_EQ(empty->GetNextHolm(catalogue.a), nullptr);
}

// The copy shares a name with C but is another object. The lookup by identity fails, the one by
// name finds index 3, and a warning tells of the mismatch.
TEST_F(LevelSequenceListTest, ALevelFoundOnlyByItsNameIsReportedAndPlaced)
{
    flowtest::Catalogue catalogue;
    HolmData* copyOfC = flowtest::MakeHolm("C");
    engine::test::LogCapture log;
    EXPECT_EQ(catalogue.list->GetHolmIndex(copyOfC), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "C wasn't in the holm list... but we found it in the list anyway. WTF?!"))
        << log.Describe();
}

// Levels are looked up by scene name, so the key is Holm_D and not D. An unknown name gives null.
TEST_F(LevelSequenceListTest, LooksUpLevelsAndMemoriesByName)
{
    flowtest::Catalogue catalogue;
    const LevelSequenceList& list = *catalogue.list;
    EXPECT_EQ(list.GetHolmWithName("Holm_D"), catalogue.d);
    EXPECT_EQ(list.GetHolmWithName("Holm_Nowhere"), nullptr);
    // The address is compared: the reference returned is the level's own member and not a copy.
    EXPECT_EQ(list.GetSceneReference("Holm_D"), &catalogue.d->sceneRef);
    EXPECT_EQ(list.GetSceneReference("Intro"), nullptr) << "only the flat level list is searched";
    EXPECT_EQ(list.GetMemoryToMatchSceneName("Memory_Two"), catalogue.two);
    EXPECT_EQ(list.GetMemoryToMatchSceneName("Memory_Three"), nullptr);
    // The new name matches the memory's scene exactly, so the null result can come only from the
    // missing prefix.
    catalogue.two->constellationSceneRef.sceneName = "Constellation_Two";
    EXPECT_EQ(list.GetMemoryToMatchSceneName("Constellation_Two"), nullptr) << "names must start with Memory";
    EXPECT_TRUE(list.IsInMemoryScene("Boot"));
    EXPECT_TRUE(list.IsInMemoryScene("Overworld"));
    EXPECT_FALSE(list.IsInMemoryScene("Holm_A"));
    EXPECT_EQ(list.OtherScenes(), (std::vector<HolmData*>{catalogue.intro, catalogue.outro, catalogue.map}));
}

// Collected from the memories' lists, not the flat one, so S2 is left out because its memory keeps
// it apart. S1 is in because One lists it. The null entry added here must be skipped.
TEST_F(LevelSequenceListTest, PlayableLevelsAreTheMemoriesListedOnes)
{
    flowtest::Catalogue catalogue;
    catalogue.two->holms.emplace_back(nullptr);
    EXPECT_EQ(catalogue.list->PlayableHolms(),
              (std::vector<HolmData*>{catalogue.a, catalogue.b, catalogue.s1, catalogue.c, catalogue.d}));
}

// The number is held to the range of the list before comparing: with two memories, -3 means the
// first and 7 the second. An empty catalogue matches nothing, not even null.
TEST_F(LevelSequenceListTest, MemoryNumbersAreHeldToTheList)
{
    flowtest::Catalogue catalogue;
    EXPECT_TRUE(catalogue.list->IsMemoryNumber(catalogue.one, -3));
    EXPECT_TRUE(catalogue.list->IsMemoryNumber(catalogue.two, 1));
    EXPECT_TRUE(catalogue.list->IsMemoryNumber(catalogue.two, 7));
    EXPECT_FALSE(catalogue.list->IsMemoryNumber(catalogue.one, 1));
    EXPECT_FALSE(engine::Resources::CreateInstance<LevelSequenceList>()->IsMemoryNumber(nullptr, 0));
}

// For a memory come its listed levels, its own scene and then its snapshot; the other scenes and
// the globals follow. Duplicates are kept: holm_S1 appears twice, as a listed level and as the
// snapshot of One.
TEST_F(LevelSequenceListTest, BundlesOfABuildComeInCatalogueOrder)
{
    flowtest::Catalogue catalogue;
    EXPECT_EQ(catalogue.list->GetAllSequenceAssetBundles(false),
              (std::vector<std::string>{"holm_A", "holm_B", "holm_S1", "memory_One", "holm_S1", "holm_C",
                                        "holm_D", "memory_Two", "holm_S2", "holm_Intro", "holm_Map",
                                        "holm_Outro", "globals"}));
}

// Covers the shortcuts that write progress. Without an open level, marking the current scene
// finished changes nothing; with Holm_B open it stores 1020, and from then on the intro need not
// play.
TEST_F(LevelSequenceListTest, ProgressShortcutsWriteTheSaveData)
{
    flowtest::Catalogue catalogue;
    catalogue.list->Init();
    EXPECT_TRUE(catalogue.list->ShouldPlayIntro());
    catalogue.list->MarkCurrentSceneFinished();
    EXPECT_EQ(Saved().HighestLevelCompleted(), 0) << "no level is open";

    // Opening a scene with the level's name is enough, as the current level is found by matching
    // open scenes against the catalogue.
    engine::SceneManager::CreateScene("Holm_B");
    catalogue.list->MarkCurrentSceneFinished();
    EXPECT_EQ(Saved().HighestLevelCompleted(), 1020);
    EXPECT_FALSE(catalogue.list->ShouldPlayIntro());

    catalogue.list->HackCompleteAllLevels();
    EXPECT_EQ(Saved().HighestLevelCompleted(), 9930);
    EXPECT_EQ(Saved().highestLevelDiscovered, 9930);
}

// A call without a catalogue logs an error and leaves the flag false, so a later call can still
// load the scene. Once that has worked, a repeated call opens no second copy, which the scene
// count of 1 confirms.
TEST_F(LevelSequenceListTest, GlobalsOpenOnceUnlessTheyRegisteredThemselves)
{
    WriteScene("Globals");
    flowtest::Catalogue catalogue;
    {
        engine::test::LogCapture log;
        LevelSequenceList::EnsureHasLoadedGlobals();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "no catalogue to name the scene";
        EXPECT_FALSE(LevelSequenceList::hasLoadedGlobals);
    }
    catalogue.list->Init();
    LevelSequenceList::EnsureHasLoadedGlobals();
    LevelSequenceList::EnsureHasLoadedGlobals();
    EXPECT_TRUE(LevelSequenceList::hasLoadedGlobals);
    EXPECT_TRUE(catalogue.list->globals.IsSceneOpen());
    EXPECT_EQ(engine::SceneManager::GetSceneCount(), 1);

    ResetWorld();
    EXPECT_FALSE(LevelSequenceList::hasLoadedGlobals);
    // Sets the flag without loading anything, for a globals scene that was opened in some other
    // way.
    LevelSequenceList::RegisterGlobalScene();
    EXPECT_TRUE(LevelSequenceList::hasLoadedGlobals);
}

// The search walks the memories and their listed levels and takes the first whose scene is open.
// Holm_A therefore wins although it was opened last, and Holm_S2 is not found because its memory
// does not list it.
TEST_F(LevelSequenceListTest, TheOpenLevelAndMemoryAreFoundFromTheOpenScenes)
{
    flowtest::Catalogue catalogue;
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedHolm(), nullptr);
    engine::SceneManager::CreateScene("Holm_S2");
    engine::SceneManager::CreateScene("Memory_Two");
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedHolm(), nullptr) << "no catalogue";
    catalogue.list->Init();
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedHolm(), nullptr) << "a snapshot kept apart is not searched";
    EXPECT_FALSE(holms::SceneLoaderManager::IsInSnapshot());
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedMemory(), catalogue.two);

    engine::SceneManager::CreateScene("Holm_S1");
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedHolm(), catalogue.s1);
    EXPECT_TRUE(holms::SceneLoaderManager::IsInSnapshot());
    engine::SceneManager::CreateScene("Holm_A");
    EXPECT_EQ(holms::SceneLoaderManager::GetLoadedHolm(), catalogue.a)
        << "memories and lists are walked in order";

    // These lookups by name do not need an open scene: Holm_D and Memory_One are closed here. The
    // prefix search does look at open scenes, and gives an invalid scene when none matches.
    EXPECT_EQ(holms::SceneLoaderManager::GetHolmBySceneName("Holm_D"), catalogue.d);
    EXPECT_EQ(holms::SceneLoaderManager::GetHolmBySceneName("Holm_S2"), nullptr);
    EXPECT_EQ(holms::SceneLoaderManager::GetMemoryBySceneName("Memory_One"), catalogue.one);
    EXPECT_EQ(holms::SceneLoaderManager::GetSceneWithPrefix("Memory").GetName(), "Memory_Two");
    EXPECT_FALSE(holms::SceneLoaderManager::GetSceneWithPrefix("Outro").IsValid());
}
