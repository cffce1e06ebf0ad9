// The sound players gym: the one-shot players called by scene events, the stateful gadget players (lamps,
// a sparking wire, a computer, a hose, a keypad), a button's click sound, a pitch shift, the oscillator's
// blended tones and the state machines' sound actions, played as `holms run --scene Gym_AudioSoundPlayers`
// plays them.

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "audio/sfx/GadgetSFXPlayers.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "audio/sfx/OscilloscopeSFXPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_AudioSoundPlayers";

// The frame each voice was started in, by sound group (every start).
std::multimap<std::string, int> StartFrames(const test::GymRun& run)
{
    std::multimap<std::string, int> starts;
    for (const auto& [frame, voice] : run.voices)
        if (voice["voice"] == "started")
            starts.emplace(voice["group"].get<std::string>(), frame);
    return starts;
}

// The frame the voice of the group that started in `from` ended in; -1 while it plays on.
int EndFrame(const test::GymRun& run, const std::string& group, int from)
{
    for (const auto& [frame, voice] : run.voices)
        if (frame >= from && voice["voice"] == "ended" && voice["group"] == group)
            return frame;
    return -1;
}

TEST(GymAudioSoundPlayers, EverySoundPlayerSoundsWhenItsSceneEventsSaySo)
{
    const engine::test::TempFolder data("holms-gym-audio-players");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 360));

    const std::multimap<std::string, int> starts = StartFrames(run);
    // Each group the show plays, how often it starts and in which frame (the show's steps are timed).
    const struct
    {
        const char* group;
        std::vector<int> frames;
    } expected[] = {
        // The one-shot players, all called in the first step.
        {"Gym_Chime", {0}},
        {"Gym_Bell", {0}},
        {"Beacon_Buildup", {0}},
        {"Beacon_LightForm", {0}},
        {"Beacon_LightFly", {0}},
        {"Beacon_LightEnter", {0}},
        {"Car_DoorOpen", {0}},
        {"Car_DoorClose", {0}},
        {"Car_Start", {0}},
        {"Beacon_Break", {0}},
        {"Beacon_PushApart", {0}},
        {"Forge_Tone1", {0}},
        {"Forge_Tone2", {0}},
        {"MainFrame_HatchOpen", {0}},
        {"Drawbridge_Fall", {0}},
        {"Constellation_Reveal", {0}},
        {"Snapshot_Pop", {0}},
        {"Snapshot_Shimmer1", {0}},
        {"Snapshot_Shimmer2", {0}},
        {"Snapshot_Shimmer3", {0}},
        {"Snapshot_Burst", {0}},
        // Tone 2.25 mixes tone 2 and tone 3.
        {"Oscillator01", {}},
        {"Oscillator02", {0}},
        {"Oscillator03", {0}},
        {"Oscillator04", {}},
        // The state machine's sounds once the sound content has loaded.
        {"Gym_Gong", {0}},
        {"Gym_Blip", {0}},
        // The lamps: a glow and a click at each of the two lamps on, a click at each off.
        {"Lamp_Glow", {14}},
        {"Lamp_TurnOn", {14, 14}},
        {"Lamp_TurnOff", {44, 44}},
        // The wire: the loop and a crackle when the spark starts, a crackle when it connects.
        {"Wire_Sparks_Loop", {59}},
        {"Wire_Sparks_Connect", {59, 120}},
        // The pad's A clicks the selected button.
        {"ButtonPress", {60}},
        // The computer: loading, a selection that stays silent while it loads, the start and a selection.
        {"Apple_Loading", {135}},
        {"Apple_ApplicationStart", {165}},
        {"Apple_SelectionChange", {165}},
        {"Hose_WaterStart", {180}},
        {"Hose_WaterLoop", {180}},
        // The keypad is pressed by an activation after a deactivation, released by a deactivation.
        {"Keypad_KeyDown", {231}},
        {"Keypad_KeyHold", {231}},
        {"Keypad_KeyUp", {261}},
    };
    for (const auto& sound : expected)
    {
        SCOPED_TRACE(sound.group);
        std::vector<int> frames;
        for (auto [it, end] = starts.equal_range(sound.group); it != end; ++it)
            frames.push_back(it->second);
        EXPECT_EQ(frames, sound.frames);
    }
    // Held voices are stopped when their gadget says so.
    EXPECT_EQ(EndFrame(run, "Lamp_Glow", 14), 44);
    EXPECT_EQ(EndFrame(run, "Wire_Sparks_Loop", 59), 120);
    EXPECT_EQ(EndFrame(run, "Apple_Loading", 135), 165);
    EXPECT_EQ(EndFrame(run, "Hose_WaterLoop", 180), 210);
    EXPECT_EQ(EndFrame(run, "Keypad_KeyHold", 231), 261);
    // The chime is shifted up an octave: its clip of a quarter second ends in an eighth.
    EXPECT_EQ(EndFrame(run, "Gym_Chime", 0), 8);
}

class GymAudioSoundPlayersInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }

    static engine::SoundGroupVariation* Voice(const char* name)
    {
        return Find<engine::SoundGroupVariation>(name);
    }
};

TEST_F(GymAudioSoundPlayersInPlay, ThePitchShiftRaisesItsGroupAnOctaveUntilItGoes)
{
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Voice("Sounds/Gym_Chime/Gym_Chime_1")->GetOriginalPitch(), 2.0f);
    EXPECT_FLOAT_EQ(Voice("Sounds/Gym_Bell/Gym_Bell_1")->GetOriginalPitch(), 1.0f) << "not listed";
    engine::Object::Destroy(engine::GameObject::Find("Pitch"));
    Step(1, kDt);
    EXPECT_FLOAT_EQ(Voice("Sounds/Gym_Chime/Gym_Chime_1")->GetOriginalPitch(), 1.0f);
}

TEST_F(GymAudioSoundPlayersInPlay, PlacedSoundsFollowOrStayWhereTheirPlayersSay)
{
    Step(1, kDt);
    const struct
    {
        const char* voice;
        const char* at;
        bool following;
    } cases[] = {
        {"Sounds/Gym_Bell/Gym_Bell_1", "Bell", true},
        {"Sounds/Beacon_Buildup/Beacon_Buildup_1", "Beacon", false},
        {"Sounds/Beacon_LightForm/Beacon_LightForm_1", "Beacon/Light", false},
        {"Sounds/Car_Start/Car_Start_1", "Car", true},
        {"Sounds/Drawbridge_Fall/Drawbridge_Fall_1", "Drawbridge/BridgeEnd", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.voice);
        engine::SoundGroupVariation* voice = Voice(c.voice);
        ASSERT_NE(voice, nullptr);
        EXPECT_TRUE(voice->Is3D());
        EXPECT_EQ(voice->IsFollowing(), c.following);
        EXPECT_EQ(voice->GetPlayedFor(), engine::GameObject::Find(c.at)->GetTransform());
    }
    EXPECT_FALSE(Voice("Sounds/Gym_Chime/Gym_Chime_1")->Is3D());
    EXPECT_FALSE(Voice("Sounds/Constellation_Reveal/Constellation_Reveal_1")->Is3D());
}

TEST_F(GymAudioSoundPlayersInPlay, HeldLoopsTakeTheVolumesTheirGadgetsGiveThem)
{
    // The oscillator's tone 2.25: three quarters of tone 2, a quarter of tone 3.
    Step(2, kDt);
    EXPECT_FLOAT_EQ(Voice("Sounds/Oscillator02/Oscillator02_1")->GetVolumeFraction(), 0.75f);
    EXPECT_FLOAT_EQ(Voice("Sounds/Oscillator03/Oscillator03_1")->GetVolumeFraction(), 0.25f);
    // The spark's loop swells over its charge of 2 s: half way after 1 s.
    PlayTo(60);
    auto* wire = Find<WireSpark>("Wire");
    ASSERT_NE(wire, nullptr);
    PlayTo(60 + 60);
    EXPECT_NEAR(wire->currentChargeDuration, 1.0f, 0.02f);
    EXPECT_NEAR(Voice("Sounds/Wire_Sparks_Loop/Wire_Sparks_Loop_1")->GetVolumeFraction(), 0.5f, 0.01f);
    // The hose's loop plays at the volume the scene gives it.
    PlayTo(190);
    EXPECT_FLOAT_EQ(Voice("Sounds/Hose_WaterLoop/Hose_WaterLoop_1")->GetVolumeFraction(), 0.5f);
}

TEST_F(GymAudioSoundPlayersInPlay, TheSoundActionsPlaySwitchAndOverrideInTurn)
{
    auto* machine = Find<engine::StateMachine>("SoundActions");
    ASSERT_NE(machine, nullptr);
    PlayTo(30);
    // The gong's voice plays a second, and the machine waits for it before it switches the radio.
    EXPECT_EQ(machine->GetActiveStateName(), "Gong");
    PlayTo(70);
    EXPECT_EQ(machine->GetActiveStateName(), "Radio");
    EXPECT_EQ(Find<engine::PlaylistController>("Sounds/GymRadio")->PlaylistName(), "GymTunes");
    auto* radio = Find<engine::AudioSource>("Radio");
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->IsPlayingOneShot());
    PlayTo(100);
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(Find<LanternSFXPlayer>("LanternSounds")->LitSound(), "Gym_Chime");
    EXPECT_EQ(Find<LanternSFXPlayer>("LanternSounds")->GotLightSound(), "Lantern_GotLight");
    // No level is in play, so there is no interaction sound.
    EXPECT_EQ(engine::FindFsmVariable(machine, "interactionSound")->Get<std::string>(), "");
}

}  // namespace
}  // namespace holms
