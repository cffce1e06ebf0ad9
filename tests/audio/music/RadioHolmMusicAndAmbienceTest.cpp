/*
 * Tests the director whose music depends on three coloured jumpers instead of the act. Activating
 * or deactivating a jumper makes the director choose again: magenta comes before cyan, cyan before
 * yellow, and static plays when none is awake. SetUp creates the jumpers asleep and lets them
 * start, then a test creates the director with "Loaded" already fired and toggles them, reading
 * the controller's current track.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/RadioHolmMusicAndAmbience.h"
#include "characters/jumper/LoopingRealtimeSTOC.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "flow/levels/ActManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/audio/PlaylistTestSupport.h"
#include "tests/support/EngineTest.h"

using engine::PlaylistController;
using engine::SoundBank;
using holms::Act;
using holms::LoopingRealtimeSTOC;
using holms::RadioHolmMusicAndAmbience;

namespace
{
class RadioHolmMusicAndAmbienceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        audiotest::MakePlaylist(clips, "HolmMusic", {"Yellow", "Cyan", "Magenta", "Static", "Act"});
        // The ambience playlist has no tracks: it exists for the director, and the tests look at
        // the music alone.
        audiotest::MakePlaylist(clips, "HolmAmbience", {});
        music = SoundBank::CreatePlaylistController("PlaylistControllerHolmMusic");
        SoundBank::CreatePlaylistController("PlaylistControllerHolmAmbience");
        SoundBank::CreateCustomEvent("Loaded");
        engine::GameObject::Create("Acts")->AddComponent<holms::ActManager>()->SetAct(Act::Act1);
        for (LoopingRealtimeSTOC*& jumper : jumpers)
        {
            jumper = engine::GameObject::Create("Jumper")->AddComponent<LoopingRealtimeSTOC>();
            jumper->SetIsActivated(false);
        }
        // Must come before a test counts handlers, because the jumpers add their own during this
        // step.
        Step();  // the jumpers start (and listen to themselves)
    }

    // Returns a director that is already loaded. Passing false leaves cyanJumper unset, to test a
    // missing colour.
    RadioHolmMusicAndAmbience* CreateDirector(bool withCyan = true)
    {
        engine::GameObject* object = engine::GameObject::Create("Director");
        object->SetActive(false);
        auto* director = object->AddComponent<RadioHolmMusicAndAmbience>();
        director->soundGroupLoadedEventName = "Loaded";
        // This set matches the current act, so hearing "Act" would show that the colours had been
        // passed over.
        director->musicSets = {{{Act::Act1}, "Act"}};
        director->yellowMusic.musicTrackName = "Yellow";
        director->cyanMusic.musicTrackName = "Cyan";
        director->magentaMusic.musicTrackName = "Magenta";
        director->staticMusic.musicTrackName = "Static";
        director->yellowJumper = jumpers[0];
        if (withCyan)
            director->cyanJumper = jumpers[1];
        director->magentaJumper = jumpers[2];
        object->SetActive(true);
        SoundBank::FireCustomEvent("Loaded", nullptr);
        return director;
    }

    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    PlaylistController* music = nullptr;
    // Index 0 is yellow, 1 is cyan and 2 is magenta, as assigned in CreateDirector.
    LoopingRealtimeSTOC* jumpers[3] = {};
};
}  // namespace

TEST_F(RadioHolmMusicAndAmbienceTest, TheMusicIsTheStationOfTheLastColourAwake)
{
    CreateDirector();
    EXPECT_EQ(music->CurrentTrackName(), "Static");  // not the act's set
    jumpers[0]->SetIsActivated(true);
    EXPECT_EQ(music->CurrentTrackName(), "Yellow");
    jumpers[2]->SetIsActivated(true);
    EXPECT_EQ(music->CurrentTrackName(), "Magenta");
    jumpers[1]->SetIsActivated(true);
    EXPECT_EQ(music->CurrentTrackName(), "Magenta");  // magenta wins over cyan
    // Yellow and cyan are both still awake here. The director falls back to cyan, the higher of
    // the two, and not to static.
    jumpers[2]->SetIsActivated(false);
    EXPECT_EQ(music->CurrentTrackName(), "Cyan");
    jumpers[1]->SetIsActivated(false);
    EXPECT_EQ(music->CurrentTrackName(), "Yellow");
    holms::AltTimeManager::OnEnabledGlitchTime.Raise();  // glitch time changes nothing
    EXPECT_EQ(music->CurrentTrackName(), "Yellow");
    jumpers[0]->SetIsActivated(false);
    EXPECT_EQ(music->CurrentTrackName(), "Static");
}

TEST_F(RadioHolmMusicAndAmbienceTest, AJumperThatIsNotSetCountsAsAsleepAndADestroyedDirectorStopsListening)
{
    // Jumpers also listen to themselves, so the director's handler is measured against this count
    // and not against zero.
    const size_t ownHandlers = jumpers[0]->OnActivated.Count();
    RadioHolmMusicAndAmbience* director = CreateDirector(false);
    EXPECT_EQ(jumpers[0]->OnActivated.Count(), ownHandlers + 1);
    // Jumper 1 is awake but not known to this director, so the music stays on static.
    jumpers[1]->SetIsActivated(true);
    EXPECT_EQ(music->CurrentTrackName(), "Static");
    engine::Object::Destroy(director->GetGameObject());
    Step();
    // Back to the jumper's own handlers: a director that stayed subscribed would be called after
    // its destruction.
    EXPECT_EQ(jumpers[0]->OnActivated.Count(), ownHandlers);
}
