/*
 * Turns the intro cutscene's calls into sound. Effects go straight to the one-shot player under a
 * group name held in a field, while music and ambience requests are raised as static events, so
 * the director can subscribe without a reference to this object.
 */
#include "audio/music/IntroSFXEventPlayer.h"

#include "audio/sfx/OneShotSFXPlayers.h"
#include "foundation/behaviours/EventExtensions.h"

namespace holms
{
namespace
{
// The single path for the cutscene's effects, which keeps them all in 2D, independent of any
// position in the scene.
void Play(const std::string& group)
{
    PlayOneShot(group, OneShotPlacement::TwoD);
}
}  // namespace

void IntroSFXEventPlayer::SFXLightning1()
{
    Play(lightning1);
}

void IntroSFXEventPlayer::SFXLightning2()
{
    Play(lightning2);
}

void IntroSFXEventPlayer::SFXLightningPause()
{
    Play(lightningPause);
}

void IntroSFXEventPlayer::TrainLeftToRight()
{
    Play(trainLeftToRight);
}

void IntroSFXEventPlayer::TrainRightToLeft()
{
    Play(trainRightToLeft);
}

void IntroSFXEventPlayer::SFXLightAppears()
{
    Play(lightAppears);
}

void IntroSFXEventPlayer::SFXLightSwitchOn()
{
    Play(lightSwitchOn);
}

void IntroSFXEventPlayer::SFXBuildupBeforeFall()
{
    Play(buildupBeforeFall);
}

void IntroSFXEventPlayer::SFXLeavesRustling()
{
    Play(leavesRustling);
}

void IntroSFXEventPlayer::SFXTrainSlowdown()
{
    Play(trainSlowdown);
}

void IntroSFXEventPlayer::SFXTrainBackwards()
{
    Play(trainBackwards);
}

void IntroSFXEventPlayer::SFXLightBurst()
{
    Play(lightBurst);
}

void IntroSFXEventPlayer::SFXLightGlobeForms()
{
    Play(lightGlobeForms);
}

void IntroSFXEventPlayer::ChangeMusic(const std::string& track)
{
    EventExtensions::CallSafe(OnMusicChange, track);
}

// IntroMusicAndAmbience answers by fading its ambience controller to zero over this time; the
// playlist itself keeps running.
void IntroSFXEventPlayer::FadeAmbience(float seconds)
{
    EventExtensions::CallSafe(OnFadeAmbience, seconds);
}

void IntroSFXEventPlayer::FadeMusic(float seconds)
{
    EventExtensions::CallSafe(OnFadeMusic, seconds);
}

}  // namespace holms
