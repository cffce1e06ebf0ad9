// References to a part of an asset ("<resource path>#<part name>"): an audio mixer's snapshots and groups.

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/content/ContentWriter.h"
#include "engine/content/EngineTypes.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace contenttest;

namespace
{
// Provides one mixer asset with a group and a snapshot, and a scene whose MixerUser refers to them
// by text.
class AssetPartReferenceTest : public ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        RegisterEngineTypes();
        // SfxVolume is 0 on the mixer but -80 in the snapshot, so a test that reads -80 knows the
        // value came from the snapshot.
        Write("resources/Mixers/Main.asset.json", R"({"type": "AudioMixer", "fields": {
            "exposedParameters": [{"name": "SfxVolume", "value": 0}],
            "groups": ["Music"], "snapshots": [{"name": "Paused", "values": [{"name": "SfxVolume", "value": -80}]}]}})");
    }

    // Writes the scene file anew with the two references and loads it. The arguments are spliced
    // into the JSON unescaped, so they must not contain quotes or backslashes. The load is
    // expected to succeed even when a reference cannot be resolved; nullptr means that no
    // MixerUser was found.
    MixerUser* LoadUser(const std::string& snapshot, const std::string& group)
    {
        Write("scenes/Level.scene.json", R"({"objects": [{"name": "Radio", "components": [
            {"type": "MixerUser", "fields": {"snapshot": ")" +
                                             snapshot + R"(", "group": ")" + group + R"("}}]}]})");
        EXPECT_TRUE(SceneLoader::LoadScene("Level"));
        const auto users = FindComponentsInLoadedScenes<MixerUser>();
        return users.empty() ? nullptr : users.front();
    }
};

TEST_F(AssetPartReferenceTest, APartIsFoundOnItsAssetByNameAndWrittenBackTheSameWay)
{
    test::LogCapture log;
    MixerUser* user = LoadUser("Mixers/Main#Paused", "Mixers/Main#Music");
    ASSERT_NE(user, nullptr);
    auto* mixer = Resources::Load<AudioMixer>("Mixers/Main");
    ASSERT_NE(mixer, nullptr);
    // Comparing pointers shows that the field refers to the part held by the loaded mixer, not to
    // a copy with equal values.
    EXPECT_EQ(user->snapshot.Get(), mixer->FindSnapshot("Paused"));
    EXPECT_EQ(user->group.Get(), mixer->FindGroup("Music"));
    EXPECT_FLOAT_EQ(user->snapshot->values.at("SfxVolume"), -80.0f);
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    const Json written = ContentWriter::WriteScene(SceneManager::GetActiveScene());
    const Json& fields = written["objects"][0]["components"][0]["fields"];
    EXPECT_EQ(fields["snapshot"], "Mixers/Main#Paused");
    EXPECT_EQ(fields["group"], "Mixers/Main#Music");
}

TEST_F(AssetPartReferenceTest, AMissingPartOrAssetIsReportedAndReadsNone)
{
    // The cases fail at different steps: the asset is found but lacks the part, the asset itself
    // is absent, or the part exists but has another type than the field.
    const struct
    {
        const char* snapshot;
        const char* reported;
    } cases[] = {
        {"Mixers/Main#Loud", "the asset at \"Mixers/Main\" has no part named \"Loud\""},
        {"Mixers/Missing#Paused", "no asset at the resource path \"Mixers/Missing\""},
        {"Mixers/Main#", "the asset at \"Mixers/Main\" has no part named \"\""},
        // The group "Music" is no snapshot.
        {"Mixers/Main#Music", "is not a AudioMixerSnapshot"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.snapshot);
        test::LogCapture log;
        // The group reference stays valid in each pass, so the failure is confined to the snapshot
        // field.
        MixerUser* user = LoadUser(c.snapshot, "Mixers/Main#Music");
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->snapshot.Get(), nullptr);
        EXPECT_NE(user->group.Get(), nullptr) << "the other field still reads";
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, c.reported)) << log.Describe();
    }
}

}  // namespace
