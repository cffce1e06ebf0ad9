/*
 * Turns the events of a lantern into one-shot sounds that follow the target transform. Each
 * handler picks a sound group, where a non-empty override replaces the default, and passes it to
 * Play; receiving light also sends the same group to the controller's player.
 */
#include "audio/LanternSFXPlayer.h"

#include "audio/ControllerSFXPlayer.h"
#include "audio/OneShotSFXPlayers.h"
#include "interaction/EndBeacon.h"
#include "interaction/InteractiveObject.h"

namespace holms
{
namespace
{
// Returns a reference to one of its arguments, so both must outlive the result; the callers pass
// member fields.
const std::string& Chosen(const std::string& override, const std::string& fallback)
{
    return override.empty() ? fallback : override;
}
}  // namespace

const std::string& LanternSFXPlayer::LitSound() const
{
    return Chosen(lanternLitOverride, lanternLit);
}

const std::string& LanternSFXPlayer::LostLightSound() const
{
    return Chosen(lanternLostLightOverride, lanternLostLight);
}

const std::string& LanternSFXPlayer::GotLightSound() const
{
    return Chosen(lanternGotLightOverride, lanternGotLight);
}

void LanternSFXPlayer::OnReceivedLight()
{
    const std::string& group = LitSound();
    Play(group);
    ControllerSFXPlayer::PlayControllerSound(group);
}

void LanternSFXPlayer::OnLightVisiblyArrived()
{
    Play(GotLightSound());
}

void LanternSFXPlayer::OnLightAbsorbed()
{
    Play(LostLightSound());
}

// A null object fails the cast as well and stays silent.
void LanternSFXPlayer::OnPlacedLantern(InteractiveObject* placedOn)
{
    // Light bridges join here as they are built.
    if (dynamic_cast<EndBeacon*>(placedOn))
        Play(lanternPlacedOnBeacon);
}

void LanternSFXPlayer::Play(const std::string& group) const
{
    PlayOneShot(group, OneShotPlacement::FollowingTransform, targetTransform.Get());
}

}  // namespace holms
