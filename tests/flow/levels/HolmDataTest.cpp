/*
 * Checks how a level's data asset answers questions about progress, naming and its place in a
 * memory. Levels come from MakeHolm or from the ready-made Catalogue, and the last test loads them
 * from JSON written to the resource folder. The progress tests go through the active player's save
 * data: a test writes or reads the two saved highest ids there, and the level compares its own id
 * with them.
 */
#include <gtest/gtest.h>

#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmID.h"
#include "flow/levels/MemorySequenceData.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"

using holms::HolmID;

namespace
{
class HolmDataTest : public FlowContentTest
{
protected:
    // Hands out a reference, so a value assigned through it is the one the level reads when it is
    // asked next.
    static holms::GameProgression& Saved() { return holms::Progression::activePlayerData().gameProgression; }
};
}  // namespace

// A level is complete once the saved id reaches its own, but unlocked as soon as the level before
// it is done: 1090 opens 2010 without completing it, while 1020 does not. Discovery has its own
// saved id, yet completion implies it, as the row 1010 with 0 discovered shows. With nothing saved
// even the first level reads as locked.
TEST_F(HolmDataTest, CompletionUnlockingAndDiscoveryCompareTheSavedHighestIds)
{
    holms::HolmData* first = flowtest::MakeHolm("First", HolmID::S01G1_MovingIn_LanternIsland);
    holms::HolmData* afterSnapshot = flowtest::MakeHolm("Jumper", HolmID::S02G1_Backyard_JumperIntro);
    struct Case
    {
        int completed;
        int discovered;
        const holms::HolmData* holm;
        bool complete;
        bool unlocked;
        bool isDiscovered;
    };
    const Case cases[] = {
        {0, 0, first, false, false, false},           {1010, 0, first, true, true, true},
        {0, 1010, first, false, false, true},         {1020, 0, afterSnapshot, false, false, false},
        {1090, 0, afterSnapshot, false, true, false}, {1090, 2010, afterSnapshot, false, true, true},
        {9930, 0, afterSnapshot, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "completed " << c.completed << ", discovered " << c.discovered
                                        << ", " << c.holm->holmName);
        // Assigned straight to the fields, because rows also go down, as from 1010 back to 0, and
        // marking a level complete would refuse to lower the value.
        Saved().highestLevelCompleted = c.completed;
        Saved().highestLevelDiscovered = c.discovered;
        EXPECT_EQ(c.holm->IsComplete(), c.complete);
        EXPECT_EQ(c.holm->IsUnlocked(), c.unlocked);
        EXPECT_EQ(c.holm->IsDiscovered(), c.isDiscovered);
    }
}

// The overload with a bool is a setter. Passing false leaves the save alone, and so does
// completing 1010 when 2010 is already stored. The change event counts real raises, so it stays at
// one.
TEST_F(HolmDataTest, MarkingCompleteOnlyEverRaisesTheSavedProgress)
{
    holms::HolmData* level = flowtest::MakeHolm("Level", HolmID::S02G1_Backyard_JumperIntro);
    int changes = 0;
    engine::Subscription counting = Saved().OnDataChanged.Subscribe([&changes] { ++changes; });
    level->IsComplete(false);
    EXPECT_EQ(Saved().HighestLevelCompleted(), 0);
    level->IsComplete(true);
    EXPECT_EQ(Saved().HighestLevelCompleted(), 2010);
    EXPECT_EQ(changes, 1);

    flowtest::MakeHolm("Earlier", HolmID::S01G1_MovingIn_LanternIsland)->IsComplete(true);
    level->IsComplete(false);
    EXPECT_EQ(Saved().HighestLevelCompleted(), 2010);
    EXPECT_EQ(changes, 1);
}

// The three names must fit together and the guid must not be empty. Scene Holm_Saw goes with asset
// HolmData_Saw and level name Saw; a scene without the prefix needs the bare name in both other
// places.
TEST_F(HolmDataTest, IsValidWhenTheSceneAssetAndLevelNamesAgree)
{
    struct Case
    {
        const char* label;
        const char* scene;
        const char* guid;
        const char* asset;
        const char* holmName;
        bool valid;
    };
    const Case cases[] = {
        {"agreeing names", "Holm_Saw", "g", "HolmData_Saw", "Saw", true},
        {"no identifier", "Holm_Saw", "", "HolmData_Saw", "Saw", false},
        {"asset named otherwise", "Holm_Saw", "g", "Saw", "Saw", false},
        {"level name with the prefix", "Holm_Saw", "g", "HolmData_Saw", "Holm_Saw", false},
        {"scene without the prefix", "Saw", "g", "Saw", "Saw", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        holms::HolmData* holm = flowtest::MakeHolm("X");
        holm->sceneRef.sceneName = c.scene;
        holm->sceneRef.guid = c.guid;
        holm->SetName(c.asset);
        holm->holmName = c.holmName;
        EXPECT_EQ(holm->IsValid(), c.valid);
    }
}

// The remaining count is the list size minus one minus the index: for A that is 3 - 1 - 0 = 2. A
// snapshot kept apart has index -1, so S2 gives 2 - 1 + 1 = 2. The animation index is one-based
// and puts such a snapshot after the list, at 3 for a list of two.
TEST_F(HolmDataTest, PlacesInTheMemoryCountBackFromItsEndWhateverItsShape)
{
    flowtest::Catalogue catalogue;
    holms::HolmData* alone = flowtest::MakeHolm("Alone");
    struct Case
    {
        const char* label;
        const holms::HolmData* holm;
        int index;
        int indexForAnim;
        int remaining;
        bool snapshot;
    };
    const Case cases[] = {
        // Memory "One" lists A, B and its snapshot S1.
        {"first of three listed", catalogue.a, 0, 1, 2, false},
        {"last before a listed snapshot", catalogue.b, 1, 2, 1, false},
        {"listed snapshot", catalogue.s1, 2, 3, 0, true},
        // Memory "Two" lists C and D; its snapshot S2 is kept apart.
        {"first of two", catalogue.c, 0, 1, 1, false},
        {"last of two", catalogue.d, 1, 2, 0, false},
        {"snapshot kept apart", catalogue.s2, -1, 3, 2, true},
        {"no memory", alone, -1, -1, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.holm->GetHolmIndex(), c.index);
        EXPECT_EQ(c.holm->GetHolmIndexForAnim(), c.indexForAnim);
        EXPECT_EQ(c.holm->CountRemainingLevelsInSequence(), c.remaining);
        EXPECT_EQ(holms::HolmDataUtils::IsSnapshot(c.holm), c.snapshot);
    }
    EXPECT_FALSE(holms::HolmDataUtils::IsSnapshot(nullptr));
}

// Level and memory refer to each other, so both files are written before the load. Index 0 shows
// that the memory's entry resolves to this same level. Flags can be given as a number or a name: 3
// reads as NoShadows and ReducedReflections together.
TEST_F(HolmDataTest, ReadsFromContentWithItsMemoryAndOptimisations)
{
    WriteResource("Levels/HolmData_Saw.asset.json", R"({"type": "HolmData", "fields": {
        "sceneRef": {"sceneName": "Holm_Saw", "guid": "abc", "_assetBundleName": "holm_saw"},
        "_memory": "Levels/MemoryData_Tree", "holmId": "S04G1_Treehouse_Saw", "holmName": "Saw",
        "switchSettings": 3, "mobileSettings": "Max30FPS"}})");
    WriteResource("Levels/MemoryData_Tree.asset.json", R"({"type": "MemorySequenceData", "fields": {
        "constellationSceneRef": {"sceneName": "Memory_Tree", "guid": "def"},
        "holms": ["Levels/HolmData_Saw"], "snapshot": null}})");
    auto* holm = engine::Resources::Load<holms::HolmData>("Levels/HolmData_Saw");
    ASSERT_NE(holm, nullptr);
    EXPECT_TRUE(holm->IsValid());
    EXPECT_EQ(holm->holmId, HolmID::S04G1_Treehouse_Saw);
    EXPECT_EQ(holm->sceneRef.assetBundleName(), "holm_saw");
    EXPECT_EQ(holm->optimisationSettings(), holms::PlatformSettings::OptimisationSettings::Max30FPS);
    EXPECT_EQ(holm->switchSettings, holms::PlatformSettings::OptimisationSettings::NoShadows |
                                        holms::PlatformSettings::OptimisationSettings::ReducedReflections);
    ASSERT_NE(holm->memory(), nullptr);
    EXPECT_TRUE(holm->memory()->IsValid());
    EXPECT_EQ(holm->GetHolmIndex(), 0);
    EXPECT_EQ(holms::HolmData::ToString(holm), "Saw");
    EXPECT_EQ(holms::HolmData::ToString(nullptr), "null");
}
