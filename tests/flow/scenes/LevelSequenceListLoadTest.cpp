/*
 * Checks which group of scenes the level catalogue hands to the loading screen, both when moving
 * on from the open level and when a scene is asked for by name. Each case makes a request, reads
 * the pending group as one string and then runs the load to its end. Finishing the load matters,
 * because the next case reads the same static loading state.
 */
#include <gtest/gtest.h>

#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/flow/scenes/LoadingTestWorld.h"
#include "tests/support/LogCapture.h"

using holms::GameLoadingScreen;

namespace
{
class LevelSequenceListLoadTest : public LoadingTestWorld
{
protected:
    /// The scene names of the group being loaded, or "idle".
    static std::string Requested()
    {
        if (!GameLoadingScreen::scenesToLoad)
            return "idle";
        std::string names;
        // Joins the names in load order with single spaces, so a memory scene followed by a level
        // reads "Memory_One Holm_B". A snapshot load adds its suffix, which lets one string
        // comparison cover scenes, order and mode.
        for (const holms::AssetBundleSceneReference& scene : *GameLoadingScreen::scenesToLoad)
            names += (names.empty() ? "" : " ") + scene.sceneName;
        return names + (GameLoadingScreen::doSnapshotLoading ? " (snapshot)" : "");
    }
};
}  // namespace

TEST_F(LevelSequenceListLoadTest, NextLevelFollowsTheMemoryThenReturnsToTheMap)
{
    struct Case
    {
        const char* open;
        const char* requested;
    };
    const Case cases[] = {
        {"Holm_A", "Memory_One Holm_B"},
        {"Holm_B", "Memory_One Holm_S1 (snapshot)"},
        {"Holm_S1", "Overworld (snapshot)"},
        {"Holm_D", "Memory_Two Holm_S2 (snapshot)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.open);
        // The level is opened alone, so it is the only one GotoNextLevel can continue from.
        engine::SceneLoader::LoadScene(c.open, engine::LoadSceneMode::Single);
        catalogue->list->GotoNextLevel();
        EXPECT_EQ(Requested(), c.requested);
        RunLoad();
    }
    engine::SceneLoader::LoadScene("Start", engine::LoadSceneMode::Single);
    engine::test::LogCapture log;
    catalogue->list->GotoNextLevel();
    EXPECT_EQ(Requested(), "idle");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "no level is open";
}

TEST_F(LevelSequenceListLoadTest, LoadingByNameReachesEachSceneTheWayTheGameWould)
{
    struct Case
    {
        const char* name;
        const char* requested;
    };
    const Case cases[] = {
        {"Holm_C", "Memory_Two Holm_C"},     {"Intro", "Intro"},     {"Overworld", "Overworld"},
        {"Memory_Two", "Memory_Two Holm_C"}, {"Holm_Alone", "idle"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Asking for a memory by name also brings the level that follows it: "Memory_Two" gives
        // the same group as "Holm_C". "Holm_Alone" stays "idle" because it bypasses the loading
        // screen.
        catalogue->list->LoadSceneWithName(c.name);
        EXPECT_EQ(Requested(), c.requested);
        RunLoad();
    }
    // A scene the catalogue does not know opens directly, alone.
    Step();
    EXPECT_EQ(OpenScenes(), (std::vector<std::string>{"Holm_Alone", "DontDestroyOnLoad"}));
}
