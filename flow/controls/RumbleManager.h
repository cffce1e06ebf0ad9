#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "input/RumbleFilePlayer.h"
#include "input/VibrationSample.h"
#include "ui/widgets/MenuRumble.h"

namespace holms
{
class EndBeacon;
class GameLoadingScreen;
class HoldMomentSplineMarker;
class InteractiveObject;
class Character;
class PlayerSaveData;
class RumbleFile;
class AssetBundleSceneReference;
struct ShakeCameraSettings;

/// The one place where controller rumble is mixed. It plays one-shot and looping players of its named
/// rumble files when game events and the menus' rumble requests ask for them, lets other components
/// start and stop players, and every frame, while the component is enabled (the vibration switch), sums
/// all live players into one sample that it hands to `MappedInput` for the pad motors.
///
/// Players are shared with whoever started them: a holder may keep one after the manager has dropped it
/// from its lists (a loading screen clears the loops), and then it no longer sounds; `IsLooping` tells.
class RumbleManager : public SingletonBehaviour<RumbleManager>
{
public:
    using Player = std::shared_ptr<RumbleFilePlayer>;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    /// A new player of the file, mixed until its head passes the file's end; none for a missing file.
    Player PlayOneShot(RumbleFile* file);
    Player PlayOneShot(const engine::Ref<RumbleFile>& file) { return PlayOneShot(file.Get()); }
    /// A new player of the file, wrapped and mixed until stopped or cleared; none for a missing file.
    Player PlayLooping(RumbleFile* file);
    Player PlayLooping(const engine::Ref<RumbleFile>& file) { return PlayLooping(file.Get()); }
    /// Takes the first occurrence of the player out of the loops; nothing when absent.
    void StopLooping(const Player& player);
    /// The player is among the live loops.
    bool IsLooping(const Player& player) const;
    const std::vector<Player>& oneShotRumbles() const { return _oneShotRumbles; }
    const std::vector<Player>& loopingRumbles() const { return _loopingRumbles; }
    /// The mix of the last frame.
    const VibrationSample& vibrationSample() const { return _vibrationSample; }

    /// A manager exists and its component is enabled.
    static bool RumbleEnabled();
    /// Enables or disables the manager's component when there is one.
    static void RumbleEnabled(bool value);
    /// `MappedInput` exists and one of its pads can vibrate.
    static bool IsRumbleSupportedOnPlatform();

    // What the lantern's and the vacuums' events call.
    /// The lantern's light was given to `placedOn`: the end beacon's or a light bridge's rumble.
    void OnLanternPlaced(InteractiveObject* placedOn);
    /// Any lantern started receiving light.
    void OnLightReceived();
    /// Light visibly arrived in any lantern.
    void OnLightArrived();
    /// A vacuum absorbed the lantern's light.
    void OnLightAbsorbed();

    template <class V>
    void Fields(V& v)
    {
        v("enterGlitchTime", enterGlitchTime);
        v("exitGlitchTime", exitGlitchTime);
        v("activateLightBridge", activateLightBridge);
        v("activateBeacon", activateBeacon);
        v("activateChime", activateChime);
        v("placeLanternOnJumper", placeLanternOnJumper);
        v("pickupLanternFromJumper", pickupLanternFromJumper);
        v("holdMomentFile", holdMomentFile);
        v("enableRumble", enableRumble);
        v("menuNavigate", menuNavigate);
        v("menuCancel", menuCancel);
        v("menuSubmit", menuSubmit);
        v("menuToggleOn", menuToggleOn);
        v("menuToggleOff", menuToggleOff);
        v("menuSliderUp", menuSliderUp);
        v("menuSliderDown", menuSliderDown);
        v("enterInteractionZone", enterInteractionZone);
        v("exitInteractionZone", exitInteractionZone);
        v("lanternPlacedOnLightBridge", lanternPlacedOnLightBridge);
        v("lanternPlacedOnBeacon", lanternPlacedOnBeacon);
        v("lightReceive", lightReceive);
        v("lightArrive", lightArrive);
        v("lightAbsorb", lightAbsorb);
        v("pushbackForwards", pushbackForwards);
        v("pushbackBackwards", pushbackBackwards);
        v("snapshotResolve", snapshotResolve);
        v("screenShake", screenShake);
    }

    /// Raised when a finished one-shot player is removed.
    static inline engine::Event<RumbleFilePlayer*> OnOneShotFinished;

    // One-shots unless marked looping; every file is content and may be missing.
    engine::Ref<RumbleFile> enterGlitchTime;
    engine::Ref<RumbleFile> exitGlitchTime;
    engine::Ref<RumbleFile> activateLightBridge;
    engine::Ref<RumbleFile> activateBeacon;
    engine::Ref<RumbleFile> activateChime;
    engine::Ref<RumbleFile> placeLanternOnJumper;
    engine::Ref<RumbleFile> pickupLanternFromJumper;
    /// Looping, at the hold moment's hint amount.
    engine::Ref<RumbleFile> holdMomentFile;
    engine::Ref<RumbleFile> enableRumble;
    engine::Ref<RumbleFile> menuNavigate;
    engine::Ref<RumbleFile> menuCancel;
    engine::Ref<RumbleFile> menuSubmit;
    engine::Ref<RumbleFile> menuToggleOn;
    engine::Ref<RumbleFile> menuToggleOff;
    engine::Ref<RumbleFile> menuSliderUp;
    engine::Ref<RumbleFile> menuSliderDown;
    engine::Ref<RumbleFile> enterInteractionZone;
    engine::Ref<RumbleFile> exitInteractionZone;
    engine::Ref<RumbleFile> lanternPlacedOnLightBridge;
    engine::Ref<RumbleFile> lanternPlacedOnBeacon;
    engine::Ref<RumbleFile> lightReceive;
    engine::Ref<RumbleFile> lightArrive;
    engine::Ref<RumbleFile> lightAbsorb;
    /// Looping, by `PushbackRumble`.
    engine::Ref<RumbleFile> pushbackForwards;
    engine::Ref<RumbleFile> pushbackBackwards;
    /// Looping, at the snapshot resolve hold's progress.
    engine::Ref<RumbleFile> snapshotResolve;
    engine::Ref<RumbleFile> screenShake;

    Player holdMomentPlayer;
    Player snapshotResolvePlayer;
    /// Never set: a shake plays a one-shot.
    Player screenShakePlayer;

private:
    void SendToPads();
    void ClearLoops();

    void OnSaveDataReady(PlayerSaveData& data);
    void OnGameLoadingScreenShown(GameLoadingScreen* screen);
    void OnLoadSceneFinished(std::vector<AssetBundleSceneReference> scenes);
    void OnEnteredHoldMomentArea();
    void OnHoldMomentHintAmountChanged(float amount, float progress);
    void OnExitedHoldMomentArea();
    void OnFoundHoldMoment(HoldMomentSplineMarker* marker);
    void OnBeganCharacterInteractionAnimation(InteractiveObject* object, Character* character);
    void OnEndBeaconSequenceStarted();
    void OnLightBridgeActivated();
    void OnDisabledGlitchTime(float glitchTime, float& endTime);
    void OnSnapshotResolutionChanged(float resolution);
    void OnSnapshotResolve();
    void OnShakeStarted(ShakeCameraSettings settings);
    void OnMenuRumbleRequested(MenuRumble::Kind kind);
    void StopHoldMoment();
    void StopSnapshotResolve();

    VibrationSample _vibrationSample;
    std::vector<Player> _oneShotRumbles;
    std::vector<Player> _loopingRumbles;
};

}  // namespace holms
