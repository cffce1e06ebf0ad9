/*
 * Turns lantern, vacuum and placing events into one-shot sounds that follow a single transform.
 * Awake subscribes and OnDestroy unsubscribes; in between, each handler picks a group name and
 * hands it to Play. Overrides are read when the event arrives, so a change to one takes effect
 * from the next sound on.
 */
#include "audio/sfx/LanternSFXPlayer.h"

#include "audio/sfx/ControllerSFXPlayer.h"
#include "audio/sfx/OneShotSFXPlayers.h"
#include "engine/core/GameObject.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
namespace
{
// Returns a reference to one of its arguments, so both must outlive the result; the callers pass
// members, not temporaries.
const std::string& Chosen(const std::string& override, const std::string& fallback)
{
    return override.empty() ? fallback : override;
}
}  // namespace

void LanternSFXPlayer::Awake()
{
    if (!lantern)
        lantern = GetGameObject()->GetComponent<Lantern>();
    if (Lantern* own = lantern.Get())
    {
        // A transform set beforehand wins over the animator's.
        if (!targetTransform && own->animator)
            targetTransform = own->animator->GetTransform();
        own->OnReceivedLight.Add(this, [this](Lantern*) { OnReceivedLight(); });
        own->OnLightVisiblyArrived.Add(this, [this](Lantern*) { OnLightVisiblyArrived(); });
        listenedLantern = own;
    }
    InteractiveVacuum::OnLightAbsorbed.Add(this, &LanternSFXPlayer::OnLightAbsorbed);
    Lantern::OnPlacedLantern.Add(
        this, [this](Lantern*, InteractiveObject* placedOn) { OnPlacedLantern(placedOn); });
}

void LanternSFXPlayer::OnDestroy()
{
    if (Lantern* own = listenedLantern.Get())
    {
        own->OnReceivedLight.RemoveAll(this);
        own->OnLightVisiblyArrived.RemoveAll(this);
    }
    InteractiveVacuum::OnLightAbsorbed.Remove(this, &LanternSFXPlayer::OnLightAbsorbed);
    Lantern::OnPlacedLantern.RemoveAll(this);
}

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
    // The speaker gets the same group name, so an override of the lit sound changes both.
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

void LanternSFXPlayer::OnPlacedLantern(InteractiveObject* placedOn)
{
    // The cast of a null pointer gives null, so a null `placedOn` ends up silent like an object of
    // neither type.
    if (dynamic_cast<EndBeacon*>(placedOn))
        Play(lanternPlacedOnBeacon);
    else if (dynamic_cast<InteractiveLightBridge*>(placedOn))
        Play(lanternPlacedOnLightBridge);
}

void LanternSFXPlayer::Play(const std::string& group) const
{
    PlayOneShot(group, OneShotPlacement::FollowingTransform, targetTransform.Get());
}

}  // namespace holms
