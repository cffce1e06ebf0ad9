/*
 * Mixes the live rumble players into one sample per frame and sends it to the pads. Events
 * subscribed in Awake reach small handlers that start players through PlayOneShot or PlayLooping,
 * and the list a player lands in decides whether Update removes it at its end or wraps its head.
 * Handlers for a varying strength keep their player in a member and change its volume, which the
 * next mix picks up. Those members and the loop list must change together, so stopping a loop also
 * resets its member.
 */
#include "flow/controls/RumbleManager.h"

#include <algorithm>
#include <cmath>

#include "camera/rig/ShakeCameraSettings.h"
#include "engine/time/Time.h"
#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/MappedInput.h"
#include "input/RumbleFile.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"

namespace holms
{
namespace
{
// The list and the caller share the player, so a volume set by the caller is heard in the next
// mix. Calling twice with one file gives two independent players that both add to the sum. A null
// file is never listed, which is why Update dereferences the entries without a check.
RumbleManager::Player NewPlayer(RumbleFile* file, std::vector<RumbleManager::Player>& list)
{
    if (!file)
        return nullptr;
    auto player = std::make_shared<RumbleFilePlayer>(file);
    list.push_back(player);
    return player;
}
}  // namespace

// Each subscription here has a matching removal in OnDestroy with the same handler; add or remove
// them in pairs, or an event would keep calling a destroyed manager.
void RumbleManager::Awake()
{
    SingletonBehaviour<RumbleManager>::Awake();
    Progression::AddCallbackWhenSaveDataIsReady(this, &RumbleManager::OnSaveDataReady);
    GameLoadingScreen::OnGameLoadingScreenShown.Add(this, &RumbleManager::OnGameLoadingScreenShown);
    GameLoadingScreen::OnLoadSceneFinished.Add(this, &RumbleManager::OnLoadSceneFinished);
    HoldMomentSplineMarker::OnEnteredHoldMomentArea.Add(this, &RumbleManager::OnEnteredHoldMomentArea);
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Add(this,
                                                              &RumbleManager::OnHoldMomentHintAmountChanged);
    HoldMomentSplineMarker::OnExitedHoldMomentArea.Add(this, &RumbleManager::OnExitedHoldMomentArea);
    HoldMomentSplineMarker::OnFoundHoldMoment.Add(this, &RumbleManager::OnFoundHoldMoment);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Add(
        this, &RumbleManager::OnBeganCharacterInteractionAnimation);
    EndBeacon::OnEndBeaconSequenceStarted.Add(this, &RumbleManager::OnEndBeaconSequenceStarted);
    AltTimeManager::OnDisabledGlitchTime.Add(this, &RumbleManager::OnDisabledGlitchTime);
    HolmConstellation::OnSnapshotResolutionChanged.Add(this, &RumbleManager::OnSnapshotResolutionChanged);
    HolmConstellation::OnSnapshotResolve.Add(this, &RumbleManager::OnSnapshotResolve);
    ShakeCameraSettings::OnShakeStarted.Add(this, &RumbleManager::OnShakeStarted);
    InteractiveLightBridge::OnLightBridgeActivated.Add(this, &RumbleManager::OnLightBridgeActivated);
    // The lambdas adapt the event's arguments to the public handlers. They cannot be named again
    // for removal, so OnDestroy drops them by owner with RemoveAll.
    Lantern::OnPlacedLantern.Add(
        this, [this](Lantern*, InteractiveObject* placedOn) { OnLanternPlaced(placedOn); });
    Lantern::OnReceivedLightGlobal.Add(this, [this](Lantern*) { OnLightReceived(); });
    Lantern::OnLightVisiblyArrivedGlobal.Add(this, [this](Lantern*) { OnLightArrived(); });
    InteractiveVacuum::OnLightAbsorbed.Add(this, &RumbleManager::OnLightAbsorbed);
    MenuRumble::OnRequested.Add(this, &RumbleManager::OnMenuRumbleRequested);
}

void RumbleManager::OnDestroy()
{
    Progression::RemoveCallbackWhenSaveDataIsReady(this, &RumbleManager::OnSaveDataReady);
    GameLoadingScreen::OnGameLoadingScreenShown.Remove(this, &RumbleManager::OnGameLoadingScreenShown);
    GameLoadingScreen::OnLoadSceneFinished.Remove(this, &RumbleManager::OnLoadSceneFinished);
    HoldMomentSplineMarker::OnEnteredHoldMomentArea.Remove(this, &RumbleManager::OnEnteredHoldMomentArea);
    HoldMomentSplineMarker::OnHoldMomentHintAmountChanged.Remove(
        this, &RumbleManager::OnHoldMomentHintAmountChanged);
    HoldMomentSplineMarker::OnExitedHoldMomentArea.Remove(this, &RumbleManager::OnExitedHoldMomentArea);
    HoldMomentSplineMarker::OnFoundHoldMoment.Remove(this, &RumbleManager::OnFoundHoldMoment);
    InteractiveObject::OnBeganCharacterInteractionAnimation.Remove(
        this, &RumbleManager::OnBeganCharacterInteractionAnimation);
    EndBeacon::OnEndBeaconSequenceStarted.Remove(this, &RumbleManager::OnEndBeaconSequenceStarted);
    AltTimeManager::OnDisabledGlitchTime.Remove(this, &RumbleManager::OnDisabledGlitchTime);
    HolmConstellation::OnSnapshotResolutionChanged.Remove(this, &RumbleManager::OnSnapshotResolutionChanged);
    HolmConstellation::OnSnapshotResolve.Remove(this, &RumbleManager::OnSnapshotResolve);
    ShakeCameraSettings::OnShakeStarted.Remove(this, &RumbleManager::OnShakeStarted);
    InteractiveLightBridge::OnLightBridgeActivated.Remove(this, &RumbleManager::OnLightBridgeActivated);
    Lantern::OnPlacedLantern.RemoveAll(this);
    Lantern::OnReceivedLightGlobal.RemoveAll(this);
    Lantern::OnLightVisiblyArrivedGlobal.RemoveAll(this);
    InteractiveVacuum::OnLightAbsorbed.Remove(this, &RumbleManager::OnLightAbsorbed);
    MenuRumble::OnRequested.Remove(this, &RumbleManager::OnMenuRumbleRequested);
    SingletonBehaviour<RumbleManager>::OnDestroy();
}

void RumbleManager::OnDisable()
{
    // Stops the motors; while disabled nothing is mixed or advanced.
    _vibrationSample.Reset();
    // Sends the sample just emptied, since no later Update would do so while disabled. The lists
    // and playback heads are left as they are, so enabling the component again resumes the
    // players.
    SendToPads();
}

void RumbleManager::Update()
{
    const float dt = engine::Time::GetDeltaTime();
    _vibrationSample.Reset();
    // Runs from the back so that erasing an entry does not shift those still to be visited. A
    // player that a finish handler appends is first mixed in the next frame.
    for (size_t i = _oneShotRumbles.size(); i-- > 0;)
    {
        // A copy of the shared pointer, not a reference: the handler may grow the list and move
        // its storage, and the player must outlive its own erasure.
        const Player player = _oneShotRumbles[i];
        if (player->IsCurrentSampleValid())
        {
            _vibrationSample.Add(player->GetCurrentValue());
            // Advanced after sampling, so the first mix uses the head the player started with, and
            // the end is noticed one Update after the head has passed it.
            player->playbackHead += dt;
        }
        else
        {
            EventExtensions::CallSafe(OnOneShotFinished, player.get());
            // The handler may have started or stopped players: find it again.
            auto it = std::find(_oneShotRumbles.begin(), _oneShotRumbles.end(), player);
            if (it != _oneShotRumbles.end())
                _oneShotRumbles.erase(it);
            // Keeps the index inside a list that has shrunk. If three players became one while i
            // was 2, i turns into 1 and the loop goes on at index 0 instead of reading past the
            // end.
            i = std::min(i, _oneShotRumbles.size());
        }
    }
    // A copy, so that a loop stopped while mixing is neither skipped nor mixed twice.
    const std::vector<Player> loops = _loopingRumbles;
    for (const Player& player : loops)
    {
        const float duration = player->Duration();
        if (duration > 0.0f)
        {
            // In one step: a head far past a short loop, taken back a duration at a time, took billions
            // of steps, or never got back once a duration was below its rounding.
            if (player->playbackHead > duration)
            {
                const float wrapped = std::fmod(player->playbackHead, duration);
                // An exact multiple lands on the end, not the start, matching the test above,
                // which leaves a head equal to the duration alone. With a duration of 0.5, a head
                // of 1.75 becomes 0.25 and one of 1.0 becomes 0.5.
                player->playbackHead = wrapped > 0.0f ? wrapped : duration;
            }
        }
        if (player->IsCurrentSampleValid())
            _vibrationSample.Add(player->GetCurrentValue());
        player->playbackHead += dt;
    }
    // Sent even when nothing was mixed, so the pads receive an empty sample once the last player
    // is gone.
    SendToPads();
}

RumbleManager::Player RumbleManager::PlayOneShot(RumbleFile* file)
{
    return NewPlayer(file, _oneShotRumbles);
}

// Differs from PlayOneShot just in the list; the player itself does not know whether it loops.
RumbleManager::Player RumbleManager::PlayLooping(RumbleFile* file)
{
    return NewPlayer(file, _loopingRumbles);
}

// Matches the player, not its file, so two loops of one file are stopped separately. The caller's
// pointer stays set, and holders that test it for null have to reset it themselves.
void RumbleManager::StopLooping(const Player& player)
{
    auto it = std::find(_loopingRumbles.begin(), _loopingRumbles.end(), player);
    if (player && it != _loopingRumbles.end())
        _loopingRumbles.erase(it);
}

bool RumbleManager::IsLooping(const Player& player) const
{
    return player &&
           std::find(_loopingRumbles.begin(), _loopingRumbles.end(), player) != _loopingRumbles.end();
}

bool RumbleManager::RumbleEnabled()
{
    const RumbleManager* manager = instance();
    return manager && manager->GetEnabled();
}

void RumbleManager::RumbleEnabled(bool value)
{
    if (RumbleManager* manager = instance())
        manager->SetEnabled(value);
}

bool RumbleManager::IsRumbleSupportedOnPlatform()
{
    return MappedInput::HasInstance() && MappedInput::AnyJoystickSupportsRumble();
}

void RumbleManager::SendToPads()
{
    if (MappedInput* input = MappedInput::instance())
        input->UpdateRumble(_vibrationSample);
}

// One-shots are left to run out. Holders outside this class find their loop gone through
// IsLooping, as PushbackRumble does.
void RumbleManager::ClearLoops()
{
    _loopingRumbles.clear();
    // The remembered loops would otherwise look alive to their holders and only ever be given new
    // volumes, silent until next stopped.
    holdMomentPlayer.reset();
    // With this reset, the next positive resolution starts a new loop, whereas the hold moment's
    // loop waits for the area to be entered again.
    snapshotResolvePlayer.reset();
}

void RumbleManager::OnSaveDataReady(PlayerSaveData& data)
{
    // Goes through the static setter, so the saved preference is applied to the registered
    // manager, which need not be this one.
    RumbleEnabled(data.gamePreferences.VibrationEnabled());
}

void RumbleManager::OnGameLoadingScreenShown(GameLoadingScreen* /*screen*/)
{
    ClearLoops();
}

void RumbleManager::OnLoadSceneFinished(std::vector<AssetBundleSceneReference> /*scenes*/)
{
    // Clears a second time, for loops started while the loading screen was up.
    ClearLoops();
}

void RumbleManager::OnEnteredHoldMomentArea()
{
    holdMomentPlayer = PlayLooping(holdMomentFile);
    // Starts silent; the hint amounts that follow raise the volume, so entering the area is not
    // felt by itself.
    if (holdMomentPlayer)
        holdMomentPlayer->volume = 0.0f;
}

void RumbleManager::OnHoldMomentHintAmountChanged(float amount, float /*progress*/)
{
    // Null outside an area, after the loops were cleared, or when the file is missing; the amount
    // is then ignored.
    if (holdMomentPlayer)
        holdMomentPlayer->volume = amount;
}

void RumbleManager::OnExitedHoldMomentArea()
{
    StopHoldMoment();
}

void RumbleManager::OnFoundHoldMoment(HoldMomentSplineMarker* /*marker*/)
{
    StopHoldMoment();
}

// Shared by leaving the area and finding the moment. Whichever comes second finds a null player,
// which StopLooping ignores.
void RumbleManager::StopHoldMoment()
{
    StopLooping(holdMomentPlayer);
    holdMomentPlayer.reset();
}

void RumbleManager::OnBeganCharacterInteractionAnimation(InteractiveObject* object, Character* /*character*/)
{
    if (dynamic_cast<const InteractiveChime*>(object))
        PlayOneShot(activateChime);
    else if (dynamic_cast<const InteractiveGlitchPanel*>(object))
        PlayOneShot(enterGlitchTime);
    else if (const auto* safeHouse = dynamic_cast<const InteractiveLanternSafeHouse*>(object))
    {
        const LanternHolder* holder = safeHouse->GetLanternHolder();
        // Decided by the holder's state at the time of the event: holding a lantern plays the
        // placing rumble, while an empty or missing holder plays the pick-up one.
        PlayOneShot(holder && holder->HasLantern() ? placeLanternOnJumper : pickupLanternFromJumper);
    }
}

void RumbleManager::OnEndBeaconSequenceStarted()
{
    PlayOneShot(activateBeacon);
}

// The end time is passed by reference and could be changed for the event's raiser; this handler
// leaves it untouched.
void RumbleManager::OnDisabledGlitchTime(float /*glitchTime*/, float& /*endTime*/)
{
    PlayOneShot(exitGlitchTime);
}

void RumbleManager::OnLightBridgeActivated()
{
    PlayOneShot(activateLightBridge);
}

// Any other object, or null, matches neither cast and plays nothing.
void RumbleManager::OnLanternPlaced(InteractiveObject* placedOn)
{
    if (dynamic_cast<InteractiveLightBridge*>(placedOn))
        PlayOneShot(lanternPlacedOnLightBridge);
    else if (dynamic_cast<EndBeacon*>(placedOn))
        PlayOneShot(lanternPlacedOnBeacon);
}

void RumbleManager::OnLightReceived()
{
    PlayOneShot(lightReceive);
}

void RumbleManager::OnLightArrived()
{
    PlayOneShot(lightArrive);
}

void RumbleManager::OnLightAbsorbed()
{
    PlayOneShot(lightAbsorb);
}

// Starts the loop on the first positive value and afterwards just sets its volume. For 0.3, 0.6, 0
// the loop starts at 0.3, the same player rises to 0.6, and then it is stopped and forgotten.
void RumbleManager::OnSnapshotResolutionChanged(float resolution)
{
    if (resolution <= 0.0f)
    {
        StopSnapshotResolve();
        return;
    }
    if (!snapshotResolvePlayer)
        snapshotResolvePlayer = PlayLooping(snapshotResolve);
    if (snapshotResolvePlayer)
        snapshotResolvePlayer->volume = resolution;
}

// Ends the loop at once, without waiting for the resolution to be reported as 0.
void RumbleManager::OnSnapshotResolve()
{
    StopSnapshotResolve();
}

void RumbleManager::StopSnapshotResolve()
{
    StopLooping(snapshotResolvePlayer);
    snapshotResolvePlayer.reset();
}

void RumbleManager::OnShakeStarted(ShakeCameraSettings settings)
{
    // A shake can opt out of its rumble through its settings.
    if (!settings.supressRumble)
        PlayOneShot(screenShake);
}

void RumbleManager::OnMenuRumbleRequested(MenuRumble::Kind kind)
{
    // Only the registered manager plays: a refused second one listens until the end of its first frame.
    if (instance() != this)
        return;
    // There is no default, so a kind without a case plays nothing.
    switch (kind)
    {
        case MenuRumble::Kind::Navigate:
            PlayOneShot(menuNavigate);
            return;
        case MenuRumble::Kind::Cancel:
            PlayOneShot(menuCancel);
            return;
        case MenuRumble::Kind::ToggleOn:
            PlayOneShot(menuToggleOn);
            return;
        case MenuRumble::Kind::ToggleOff:
            PlayOneShot(menuToggleOff);
            return;
    }
}

}  // namespace holms
