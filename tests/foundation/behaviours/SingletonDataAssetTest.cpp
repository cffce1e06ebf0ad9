/*
 * Checks how a settings asset is found by its type name, loaded on first use and held until the
 * world is reset. The fixture registers three asset types but writes a file for GameSettings
 * alone; a test that needs another file writes it itself. Calls to instance() and Init() bring the
 * asset in, IsInitialised() just reports on it, and counters raised in OnInit() show how many
 * loads took place. After ResetWorld() the tests set the content root again before the next use.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "foundation/behaviours/SingletonDataAsset.h"
#include "foundation/behaviours/SingletonEditorDataAsset.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;

namespace
{
class GameSettings : public holms::SingletonDataAsset<GameSettings>
{
public:
    template <class V>
    void Fields(V& v)
    {
        // The key has to match the one under "fields" in the JSON. initCount is not visited, so it
        // never comes from the file and starts at 0 in each new object.
        v("speed", speed);
    }
    void OnInit() override { ++initCount; }

    float speed = 1.0f;
    int initCount = 0;
};

class AbsentSettings : public holms::SingletonDataAsset<AbsentSettings>
{
public:
    void OnInit() override { ++initCalls; }
    // Static, so it can be read while no instance exists. It also outlives a test, which is why
    // the tests that expect loads put it back to 0.
    static inline int initCalls = 0;
};

class EditorSettings : public holms::SingletonEditorDataAsset<EditorSettings>
{
};

class SingletonDataAssetTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        REGISTER_DATA_ASSET(GameSettings);
        REGISTER_DATA_ASSET(AbsentSettings);
        REGISTER_DATA_ASSET(EditorSettings);
        // The 2.5 differs from the default of 1.0, so a test can tell a loaded value from an
        // untouched one.
        WriteResource("GameSettings.asset.json", R"({"type": "GameSettings", "fields": {"speed": 2.5}})");
    }
};
}  // namespace

TEST_F(SingletonDataAssetTest, LoadsByTypeNameOnFirstUseAndInitialisesOnce)
{
    EXPECT_EQ(GameSettings::FullName(), "GameSettings");
    EXPECT_FALSE(GameSettings::IsInitialised()) << "asking loads nothing";
    GameSettings* settings = GameSettings::instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->initCount, 1);
    EXPECT_TRUE(GameSettings::IsInitialised());

    GameSettings::Init();
    EXPECT_TRUE(GameSettings::SafeInit());
    EXPECT_EQ(GameSettings::instance(), settings);
    EXPECT_EQ(settings->initCount, 1) << "once per load";
}

TEST_F(SingletonDataAssetTest, AWorldResetUnloadsItAndTheNextUseLoadsAgain)
{
    GameSettings::Init();
    ASSERT_TRUE(GameSettings::IsInitialised());
    ResetWorld();
    ContentFolder::SetRoot(folder.Path());
    EXPECT_FALSE(GameSettings::IsInitialised());
    GameSettings* reloaded = GameSettings::instance();
    ASSERT_NE(reloaded, nullptr);
    // The count is 1 rather than 2 because the reload makes a fresh object with its own counter.
    EXPECT_EQ(reloaded->initCount, 1);
}

TEST_F(SingletonDataAssetTest, AMissingAssetIsNoneWithoutAnError)
{
    LogCapture log;
    EXPECT_EQ(AbsentSettings::instance(), nullptr);
    EXPECT_FALSE(AbsentSettings::SafeInit());
    EXPECT_FALSE(AbsentSettings::IsInitialised());
    EXPECT_EQ(AbsentSettings::initCalls, 0);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

// The camera asks for its settings every frame, and content may not ship them: the disk is asked once.
TEST_F(SingletonDataAssetTest, AMissingAssetAskedEveryFrameIsLookedForOnceUntilAReset)
{
    AbsentSettings::initCalls = 0;
    // Compared as a difference, so lookups made earlier do not matter.
    const size_t before = Resources::GetFileLookupCount();
    for (int frame = 0; frame < 60; ++frame)
    {
        ASSERT_EQ(AbsentSettings::instance(), nullptr);
        Step();
    }
    // Sixty requests cost one lookup: the miss itself is remembered.
    EXPECT_EQ(Resources::GetFileLookupCount() - before, 1u);

    WriteResource("AbsentSettings.asset.json", R"({"type": "AbsentSettings"})");
    ResetWorld();
    ContentFolder::SetRoot(folder.Path());
    EXPECT_NE(AbsentSettings::instance(), nullptr) << "found after a reset";
    EXPECT_EQ(AbsentSettings::initCalls, 1);
    AbsentSettings::initCalls = 0;
}

TEST_F(SingletonDataAssetTest, EditorAssetsAreNeverLoadedInTheGame)
{
    // The file is there, so the null result below cannot be put down to a missing asset.
    WriteResource("EditorSettings.asset.json", R"({"type": "EditorSettings"})");
    EditorSettings::Init();
    EXPECT_EQ(EditorSettings::instance(), nullptr);
    EXPECT_FALSE(EditorSettings::IsInitialised());
}
