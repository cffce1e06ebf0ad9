/*
 * Sends every player method through PlayOneShot, which picks the sound bank call from the
 * placement. Each method settles only the group name, read from its component's field, and where
 * the sound plays. Nothing carries over between calls, so they may come in any order, and a
 * repeated call asks for the sound again.
 */
#include "audio/sfx/OneShotSFXPlayers.h"

#include "engine/audio/SoundBank.h"

namespace holms
{
using engine::SoundBank;

void PlayOneShot(const std::string& group, OneShotPlacement placement, engine::Transform* at)
{
    // There is no default case, so compilers that check enum switches can point out a placement
    // added without a branch.
    switch (placement)
    {
        case OneShotPlacement::TwoD:
            SoundBank::PlaySoundAndForget(group);
            break;
        case OneShotPlacement::AtTransform:
            SoundBank::PlaySound3DAtTransformAndForget(group, at);
            break;
        case OneShotPlacement::FollowingTransform:
            // The play result is dropped, so a following sound cannot be stopped or faded from
            // here; HeldVoice serves that need.
            SoundBank::PlaySound3DFollowTransform(group, at);
            break;
    }
}

void BeaconSFXPlayer::PlayBuildupSFX()
{
    PlayOneShot(buildupSound, OneShotPlacement::AtTransform, GetTransform());
}

void BeaconSFXPlayer::PlayLightFormSFX()
{
    // The light's three sounds use the assigned `lightTransform`, while the build-up plays at the
    // component itself.
    PlayOneShot(lightFormSound, OneShotPlacement::AtTransform, lightTransform.Get());
}

void BeaconSFXPlayer::PlayLightFlySFX()
{
    PlayOneShot(lightFlySound, OneShotPlacement::AtTransform, lightTransform.Get());
}

void BeaconSFXPlayer::PlayLightEnterSFX()
{
    PlayOneShot(lightEnterSound, OneShotPlacement::AtTransform, lightTransform.Get());
}

void CarOutroSFXPlayer::PlayDoorOpenSFX()
{
    // Following keeps the sound with this object if it moves during playback; AtTransform would
    // leave it at the starting point.
    PlayOneShot(doorOpenSound, OneShotPlacement::FollowingTransform, GetTransform());
}

void CarOutroSFXPlayer::PlayDoorCloseSFX()
{
    PlayOneShot(doorCloseSound, OneShotPlacement::FollowingTransform, GetTransform());
}

void CarOutroSFXPlayer::PlayCarStartSFX()
{
    PlayOneShot(startSound, OneShotPlacement::FollowingTransform, GetTransform());
}

void LanternForgeOutroSFXPlayer::PlayBreakSFX()
{
    PlayOneShot(breakSound, OneShotPlacement::AtTransform, GetTransform());
}

void LanternForgeOutroSFXPlayer::PlayPushApartSFX()
{
    PlayOneShot(pushApartSound, OneShotPlacement::AtTransform, GetTransform());
}

void LanternForgeSFXEventPlayer::Tone1SFX()
{
    PlayOneShot(tone1, OneShotPlacement::TwoD);
}

void LanternForgeSFXEventPlayer::Tone2SFX()
{
    PlayOneShot(tone2, OneShotPlacement::TwoD);
}

void MainframeSFXPlayer::HatchOpen()
{
    PlayOneShot(hatchOpenSound, OneShotPlacement::AtTransform, GetTransform());
}

void DrawbridgeSFXPlayer::BridgeFall()
{
    // Plays at the assigned `target`, not at this component's own transform.
    PlayOneShot(bridgeFallSound, OneShotPlacement::AtTransform, target.Get());
}

void ConstellationOrbSFX::SFXConstellationReveal()
{
    PlayOneShot(constellationReveal, OneShotPlacement::TwoD);
}

void OutroMapSceneSFXPlayer::PopSFX()
{
    PlayOneShot(popSound, OneShotPlacement::TwoD);
}

void OutroMapSceneSFXPlayer::Shimmer1SFX()
{
    PlayOneShot(shimmer1Sound, OneShotPlacement::TwoD);
}

void OutroMapSceneSFXPlayer::Shimmer2SFX()
{
    PlayOneShot(shimmer2Sound, OneShotPlacement::TwoD);
}

void OutroMapSceneSFXPlayer::Shimmer3SFX()
{
    PlayOneShot(shimmer3Sound, OneShotPlacement::TwoD);
}

void OutroMapSceneSFXPlayer::BurstSFX()
{
    PlayOneShot(burstSound, OneShotPlacement::TwoD);
}

}  // namespace holms
