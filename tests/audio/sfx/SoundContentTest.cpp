/*
 * Checks that sounds described in content files work once loaded, and that scenes can start sounds
 * by sending an operation's name. The fixture writes a scene and two clip assets to a temporary
 * content folder, and the tests then load them through the normal loaders. Results are read from
 * the sound bank, from the voices' state and from the captured log.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/music/IntroSFXEventPlayer.h"
#include "audio/sfx/GadgetSFXPlayers.h"
#include "audio/sfx/OneShotSFXPlayers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using engine::SoundBank;

namespace
{
// A group of two voices, the second quieter and higher, both on one clip.
const char* kBank = R"({"objects": [
  {"name": "Beacon_Lit", "components": [{"type": "SoundGroup"}], "children": [
    {"name": "Lit1", "components": [
      {"type": "AudioSource", "fields": {"clip": "Sound/Chime"}},
      {"type": "SoundGroupVariation"}]},
    {"name": "Lit2", "components": [
      {"type": "AudioSource", "fields": {"clip": "Sound/Chime", "pitch": 1.5}},
      {"type": "SoundGroupVariation", "fields": {"volume": 0.5, "originalPitch": 1.5}}]}
  ]}
]})";

// Supplies the content on disk: a scene with a sound group, one good clip and one clip with bad
// numbers. Nothing is loaded here, so each test can start its log capture before it loads
// anything.
class SoundContentTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        holms::app::RegisterGameTypes();
        // The folders have to exist first, because an output file stream does not create missing
        // directories and the writes below would silently produce nothing.
        std::filesystem::create_directories(folder / "scenes");
        std::filesystem::create_directories(folder / "resources" / "Sound");
        std::ofstream(folder / "scenes" / "Bank.scene.json") << kBank;
        // 88200 samples at 44100 per second make a clip of 2 seconds, the length the first test
        // expects.
        std::ofstream(folder / "resources" / "Sound" / "Chime.asset.json")
            << R"({"type": "AudioClip", "fields": {"samples": 88200, "frequency": 44100}})";
        // Both fields are out of range, which is why the test that loads this asset expects two
        // errors and not one.
        std::ofstream(folder / "resources" / "Sound" / "Broken.asset.json")
            << R"({"type": "AudioClip", "fields": {"samples": -5, "frequency": 0}})";
    }
};
}  // namespace

TEST_F(SoundContentTest, ASoundGroupMadeInASceneFilePlaysItsVoicesByName)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Bank"));
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
    ASSERT_TRUE(SoundBank::SoundGroupExists("Beacon_Lit"));
    const auto voices = SoundBank::GrabGroup("Beacon_Lit")->GetVariations();
    ASSERT_EQ(voices.size(), 2u);
    ASSERT_NE(voices[0]->VarAudio()->GetClip(), nullptr);
    EXPECT_FLOAT_EQ(voices[0]->VarAudio()->GetClip()->GetLength(), 2.0f);

    SoundBank::PlaySoundAndForget("Beacon_Lit");
    // The first voice is still sounding, so this second play has to take the other one, whose
    // volume and pitch differ.
    SoundBank::PlaySoundAndForget("Beacon_Lit");
    EXPECT_TRUE(voices[0]->IsPlaying());
    EXPECT_TRUE(voices[1]->IsPlaying());
    EXPECT_FLOAT_EQ(voices[1]->GetPlayVolume(), 0.5f);
    EXPECT_FLOAT_EQ(voices[1]->VarAudio()->GetPitch(), 1.5f);
    // 150 steps of 1/60 s are 2.5 s. The first voice needs 2 s, and the second, at pitch 1.5,
    // about 1.33 s.
    Step(150, 1.0 / 60.0);  // the two-second clip has ended
    EXPECT_FALSE(voices[0]->IsPlaying());
    const auto& played = SoundBank::GetVoiceLog();
    // Two plays give four entries, a start and an end for each voice, so the first entry is a
    // start and the last is an end.
    ASSERT_EQ(played.size(), 4u);
    EXPECT_TRUE(played[0].started);
    EXPECT_FALSE(played[3].started);
}

TEST_F(SoundContentTest, AClipWithoutALengthOrARateIsReportedAndTakenAsEmptyAtTheUsualRate)
{
    engine::test::LogCapture log;
    const auto* clip = engine::Resources::Load<engine::AudioClip>("Sound/Broken");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetSamples(), 0);
    EXPECT_EQ(clip->GetFrequency(), engine::AudioClip::kDefaultFrequency);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.Describe();
}

TEST_F(SoundContentTest, ScenesCallTheSoundPlayersOperationsByName)
{
    auto clip = std::make_unique<engine::AudioClip>("Clip", 44100);
    const struct
    {
        const char* message;
        const char* group;
        // A plain function pointer is enough here, since none of the lambdas captures anything.
        void (*add)(engine::GameObject*);
    } cases[] = {
        {"PlayBuildupSFX", "Beacon_Buildup",
         [](engine::GameObject* o) { o->AddComponent<holms::BeaconSFXPlayer>(); }},
        {"SFXLightGlobeForms", "LightGlobeForms",
         [](engine::GameObject* o) { o->AddComponent<holms::IntroSFXEventPlayer>(); }},
        {"HatchOpen", "MainFrame_HatchOpen",
         [](engine::GameObject* o) { o->AddComponent<holms::MainframeSFXPlayer>(); }},
        {"ApplicationLoad", "Apple_Loading",
         [](engine::GameObject* o) { o->AddComponent<holms::ComputerSFXPlayer>(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        SoundBank::CreateSoundGroup(c.group, {{"1", clip.get()}});
        // A new object for each case carries only the player under test, so no other component can
        // answer the message.
        engine::GameObject* object = engine::GameObject::Create("Player");
        c.add(object);
        // The answer of 1 together with the sounding voice shows that the name was found and that
        // its operation really ran.
        EXPECT_EQ(engine::Messages::Send(object, c.message), 1);
        EXPECT_TRUE(SoundBank::GrabGroup(c.group)->GetVariations()[0]->IsPlaying());
    }
}
