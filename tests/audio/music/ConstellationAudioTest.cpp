// The constellation's music follows the game state and the snapshot's resolve; the resolve button's
// hold raises a sound over ducked music.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/music/ConstellationMusic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/HolmConstellation.h"
#include "foundation/behaviours/TaskRunner.h"
#include "tests/audio/PlaylistTestSupport.h"
#include "tests/support/EngineTest.h"
#include "ui/widgets/PressAndHoldButton.h"

using engine::PlaylistController;
using engine::SoundBank;
using State = holms::GameStateManager::State;

namespace
{
// Provides one playlist with two tracks, the controller that plays it and the "Loaded" event. The
// event is only defined here; a test that needs the loaded state fires it itself.
class ConstellationAudioTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        audiotest::MakePlaylist(clips, "Constellation", {"Transition", "Snapshot"});
        music = SoundBank::CreatePlaylistController("PlaylistControllerConstellationMusic");
        SoundBank::CreateCustomEvent("Loaded");
    }

    // Owns the clips. The sound groups below are given raw pointers into this vector, so the clips
    // have to live as long as the test.
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    PlaylistController* music = nullptr;
};
}  // namespace

TEST_F(ConstellationAudioTest, TheTransitionPlaysBetweenHolmsAndFadesOverTenSecondsAfterwards)
{
    auto* object = engine::GameObject::Create("Music");
    // Inactive until the event name is set, so that the component is activated with the name it
    // has to wait for.
    object->SetActive(false);
    auto* director = object->AddComponent<holms::ConstellationMusic>();
    director->soundGroupLoadedEventName = "Loaded";
    object->SetActive(true);
    SoundBank::FireCustomEvent("Loaded", nullptr);
    EXPECT_EQ(music->PlaylistName(), "Constellation");
    EXPECT_FALSE(music->IsTrackPlaying()) << "no track until the state asks";
    EXPECT_EQ(SoundBank::GrabPlaylist("Constellation")->crossFadeTime, 4.0f);

    holms::GameStateManager::OnStateChanged.Raise(State::Constellation);
    EXPECT_EQ(music->CurrentTrackName(), "Transition");
    holms::GameStateManager::OnStateChanged.Raise(State::Holm);
    EXPECT_FLOAT_EQ(music->GetFadeTarget(), 0.0f);
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 10.0f);
    // At 60 steps a second 590 steps are about 9.8 s, so the ten-second fade is still running. The
    // 20 steps after that bring it to about 10.2 s, when the track must have stopped and not
    // merely be silent.
    Step(590);
    EXPECT_TRUE(music->IsTrackPlaying());
    Step(20);
    EXPECT_FALSE(music->IsTrackPlaying());

    holms::GameStateManager::OnStateChanged.Raise(State::Snapshot);
    EXPECT_EQ(music->CurrentTrackName(), "Snapshot");
    // The resolve starts a fade of its own, with 4 s in place of the 10 s used on entering a holm.
    holms::HolmConstellation::OnSnapshotResolve.Raise();
    EXPECT_FLOAT_EQ(music->GetFadeDuration(), 4.0f);
}

TEST_F(ConstellationAudioTest, HoldingTheResolveButtonRaisesItsSoundOverDuckedMusic)
{
    // The runner is separate from the sounds object, which this test destroys while the closing
    // fade is still going.
    holms::TaskRunner::CreateInstance();
    SoundBank::CreateSoundGroup("Snapshot_Resolve", {{"1", clips[0].get()}});
    SoundBank::CreateSoundGroup("Snapshot_Resolve_End", {{"1", clips[0].get()}});
    engine::SoundGroupVariation* rising = SoundBank::GrabGroup("Snapshot_Resolve")->GetVariations()[0];
    engine::SoundGroupVariation* end = SoundBank::GrabGroup("Snapshot_Resolve_End")->GetVariations()[0];
    auto* button = engine::GameObject::Create("Button")->AddComponent<holms::PressAndHoldButton>();
    button->holdDuration(2.0f);
    auto* sounds = engine::GameObject::Create("Sounds")->AddComponent<holms::ConstellationResolveSounds>();
    sounds->pressAndHoldButton = button;
    // The component has its button before this step and has added its listeners after it. Raising
    // the button's events earlier would prove nothing.
    Step();
    ASSERT_TRUE(sounds->listenersAdded);

    button->onHeldDown().Raise(button, 0.5f);
    // A held value of 0.5 ducks the music to half, while the rising sound plays at a quarter of
    // its volume and three quarters of its pitch.
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 0.5f);
    ASSERT_TRUE(rising->IsPlaying());
    EXPECT_FLOAT_EQ(rising->GetVolumeFraction(), 0.25f);
    EXPECT_FLOAT_EQ(rising->VarAudio()->GetPitch(), 0.75f);
    button->onHeldDown().Raise(button, 0.0f);
    EXPECT_FALSE(rising->IsPlaying()) << "letting go stops the rising sound";

    // Starts the rising sound again after the release, so that completing the hold has something
    // to fade out.
    button->onHeldDown().Raise(button, 1.0f);
    button->onComplete().Raise(button, 2.0f);
    EXPECT_FLOAT_EQ(music->GetPlaylistVolume(), 0.0f);
    EXPECT_TRUE(end->IsPlaying());
    // Completion also takes the component's listeners off the button.
    EXPECT_FALSE(sounds->listenersAdded);
    engine::Object::Destroy(sounds->GetGameObject());
    // One second after completion the rising sound is still fading although its component is gone.
    // After 130 steps, about 2.2 s, it has to be finished.
    Step(60);
    EXPECT_TRUE(rising->IsPlaying()) << "the fade outlives the scene's component";
    Step(70);
    EXPECT_FALSE(rising->IsPlaying());
}
