/*
 * Runs the start menu's and intro cutscene's sound on the shared framing controllers. Game state
 * and cutscene events change the fields that WantedMusic reads, then ask the base for a new
 * comparison, which triggers a track only if the answer differs. Fade events go straight to the
 * controllers and leave the recorded tracks alone.
 */
#include "audio/music/IntroMusicAndAmbience.h"

#include "audio/music/IntroSFXEventPlayer.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBank.h"

namespace holms
{
void IntroMusicAndAmbience::OnEnable()
{
    // Each enabling starts from the first cutscene track again, dropping a name received earlier.
    cutsceneMusicTrack = INTRO_MUSIC_CUTSCENE;
    FramingMusicAndAmbience::OnEnable();
    GameStateManager::OnStateChanged.Add(this, &IntroMusicAndAmbience::OnStateChanged);
    IntroSFXEventPlayer::OnMusicChange.Add(this, &IntroMusicAndAmbience::OnMusicChange);
    IntroSFXEventPlayer::OnFadeMusic.Add(this, &IntroMusicAndAmbience::OnFadeMusic);
    IntroSFXEventPlayer::OnFadeAmbience.Add(this, &IntroMusicAndAmbience::OnFadeAmbience);
}

void IntroMusicAndAmbience::OnDisable()
{
    GameStateManager::OnStateChanged.Remove(this, &IntroMusicAndAmbience::OnStateChanged);
    IntroSFXEventPlayer::OnMusicChange.Remove(this, &IntroMusicAndAmbience::OnMusicChange);
    IntroSFXEventPlayer::OnFadeMusic.Remove(this, &IntroMusicAndAmbience::OnFadeMusic);
    IntroSFXEventPlayer::OnFadeAmbience.Remove(this, &IntroMusicAndAmbience::OnFadeAmbience);
    FramingMusicAndAmbience::OnDisable();
}

std::string IntroMusicAndAmbience::WantedMusic() const
{
    return inCutscene ? cutsceneMusicTrack : INTRO_MUSIC_LOOP;
}

std::string IntroMusicAndAmbience::WantedAmbience() const
{
    return INTRO_AMBIENCE_LOOP;
}

void IntroMusicAndAmbience::OnContentLoaded()
{
    TakeController(MUSIC_PLAYLIST_CONTROLLER_NAME, MUSIC_PLAYLIST_NAME);
    engine::PlaylistController* ambience =
        engine::PlaylistController::InstanceByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME);
    // Changing the playlist would interrupt a loop that is already running, so it is changed only
    // when another one is assigned. Otherwise the playing track is recorded: if it is
    // "Intro_Loop", it equals the wanted ambience and the request below triggers nothing.
    if (!ambience || ambience->PlaylistName() != AMBIENCE_PLAYLIST_NAME)
        engine::SoundBank::ChangePlaylistByName(AMBIENCE_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_NAME,
                                                false);
    else
        currentAmbience = ambience->CurrentTrackName();  // the boot's loop goes on untouched
    if (ambience)
        ambience->FadeToVolume(1.0f, 0.0f);
    FindAndPlayCorrectMusicAndAmbience();
}

void IntroMusicAndAmbience::OnStateChanged(GameStateManager::State state)
{
    // The flag is only ever set, so later states keep the cutscene's music instead of going back
    // to the menu loop.
    if (state == GameStateManager::State::Cine_Intro)
        inCutscene = true;
    FindAndPlayCorrectMusicAndAmbience();
}

void IntroMusicAndAmbience::OnMusicChange(std::string track)
{
    // A name that arrives before the cinematic is kept but not heard: WantedMusic still returns
    // the menu loop until inCutscene is set.
    cutsceneMusicTrack = std::move(track);
    FindAndPlayCorrectMusicAndAmbience();
}

void IntroMusicAndAmbience::OnFadeMusic(float seconds)
{
    FadeOut(MUSIC_PLAYLIST_CONTROLLER_NAME, seconds);
}

void IntroMusicAndAmbience::OnFadeAmbience(float seconds)
{
    FadeOut(AMBIENCE_PLAYLIST_CONTROLLER_NAME, seconds);
}

}  // namespace holms
