/*
 * Keeps one flag that decides the music: when the credits start it is set and the base class is
 * asked to choose again, with WantedMusic giving the answer.
 */
#include "audio/music/OutroMusicAndAmbience.h"

#include "flow/levels/Credits.h"

namespace holms
{
void OutroMusicAndAmbience::OnEnable()
{
    FramingMusicAndAmbience::OnEnable();
    Credits::OnCreditsStarted.Add(this, &OutroMusicAndAmbience::OnCreditsStarted);
    Credits::OnCreditsStopping.Add(this, &OutroMusicAndAmbience::OnCreditsStopping);
}

void OutroMusicAndAmbience::OnDisable()
{
    // The credits events belong to the class and outlive this object, so a handler left on them
    // could be called after it is gone.
    Credits::OnCreditsStarted.Remove(this, &OutroMusicAndAmbience::OnCreditsStarted);
    Credits::OnCreditsStopping.Remove(this, &OutroMusicAndAmbience::OnCreditsStopping);
    FramingMusicAndAmbience::OnDisable();
}

void OutroMusicAndAmbience::OnCreditsStarted()
{
    isInCredits = true;
    FindAndPlayCorrectMusicAndAmbience();
}

void OutroMusicAndAmbience::OnCreditsStopping(float seconds)
{
    // isInCredits stays set here, so WantedMusic still names the credits track after the fade.
    FadeOut(MUSIC_PLAYLIST_CONTROLLER_NAME, seconds);
}

std::string OutroMusicAndAmbience::WantedMusic() const
{
    return isInCredits ? CREDITS_MUSIC : OUTRO_MUSIC;
}

std::string OutroMusicAndAmbience::WantedAmbience() const
{
    return {};
}

void OutroMusicAndAmbience::OnContentLoaded()
{
    TakeController(MUSIC_PLAYLIST_CONTROLLER_NAME, MUSIC_PLAYLIST_NAME);
    TakeController(AMBIENCE_PLAYLIST_CONTROLLER_NAME, AMBIENCE_PLAYLIST_NAME);
    FindAndPlayCorrectMusicAndAmbience();
}

}  // namespace holms
