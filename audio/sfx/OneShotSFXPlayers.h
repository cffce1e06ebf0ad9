#pragma once

// The one-shot sound players: components whose public operations, called by animation events and scene
// events, each play one named sound group once. They keep no state and do not consult the audio
// manager; muting reaches them through the sound bank's group mute.
//
//   BeaconSFXPlayer             the end beacon's build-up and its light forming, flying and entering
//   CarOutroSFXPlayer           the outro car's doors and engine, following the car
//   LanternForgeOutroSFXPlayer  the lantern forge breaking and pushing apart
//   LanternForgeSFXEventPlayer  the forge's two tones
//   MainframeSFXPlayer          the mainframe's hatch
//   DrawbridgeSFXPlayer         the drawbridge falling
//   ConstellationOrbSFX         a constellation revealing itself
//   OutroMapSceneSFXPlayer      the outro map's snapshot pop, shimmers and burst

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// How a one-shot sounds.
enum class OneShotPlacement
{
    /// In 2D; the play result is not needed.
    TwoD,
    /// In 3D, starting at a transform's position and staying there.
    AtTransform,
    /// In 3D, moving with a transform while it plays.
    FollowingTransform,
};

/// Plays `group` once at volume 1 as `placement` says (`at` for the 3D forms).
void PlayOneShot(const std::string& group, OneShotPlacement placement, engine::Transform* at = nullptr);

class BeaconSFXPlayer : public engine::Behaviour
{
public:
    void PlayBuildupSFX();
    void PlayLightFormSFX();
    void PlayLightFlySFX();
    void PlayLightEnterSFX();

    template <class V>
    void Fields(V& v)
    {
        v("buildupSound", buildupSound);
        v("lightFormSound", lightFormSound);
        v("lightFlySound", lightFlySound);
        v("lightEnterSound", lightEnterSound);
        v("lightTransform", lightTransform);
    }

    std::string buildupSound = "Beacon_Buildup";
    std::string lightFormSound = "Beacon_LightForm";
    std::string lightFlySound = "Beacon_LightFly";
    std::string lightEnterSound = "Beacon_LightEnter";
    /// Where the beacon's light sounds play.
    engine::Ref<engine::Transform> lightTransform;
};

class CarOutroSFXPlayer : public engine::Behaviour
{
public:
    void PlayDoorOpenSFX();
    void PlayDoorCloseSFX();
    void PlayCarStartSFX();

    template <class V>
    void Fields(V& v)
    {
        v("doorOpenSound", doorOpenSound);
        v("doorCloseSound", doorCloseSound);
        v("startSound", startSound);
    }

    std::string doorOpenSound = "Car_DoorOpen";
    std::string doorCloseSound = "Car_DoorClose";
    std::string startSound = "Car_Start";
};

class LanternForgeOutroSFXPlayer : public engine::Behaviour
{
public:
    void PlayBreakSFX();
    void PlayPushApartSFX();

    template <class V>
    void Fields(V& v)
    {
        v("breakSound", breakSound);
        v("pushApartSound", pushApartSound);
    }

    std::string breakSound = "Beacon_Break";
    std::string pushApartSound = "Beacon_PushApart";
};

class LanternForgeSFXEventPlayer : public engine::Behaviour
{
public:
    void Tone1SFX();
    void Tone2SFX();

    template <class V>
    void Fields(V& v)
    {
        v("tone1", tone1);
        v("tone2", tone2);
    }

    /// Scene data.
    std::string tone1;
    std::string tone2;
};

class MainframeSFXPlayer : public engine::Behaviour
{
public:
    void HatchOpen();

    template <class V>
    void Fields(V& v)
    {
        v("hatchOpenSound", hatchOpenSound);
    }

    std::string hatchOpenSound = "MainFrame_HatchOpen";
};

class DrawbridgeSFXPlayer : public engine::Behaviour
{
public:
    void BridgeFall();

    template <class V>
    void Fields(V& v)
    {
        v("bridgeFallSound", bridgeFallSound);
        v("target", target);
    }

    std::string bridgeFallSound = "Drawbridge_Fall";
    engine::Ref<engine::Transform> target;
};

class ConstellationOrbSFX : public engine::Behaviour
{
public:
    void SFXConstellationReveal();

    template <class V>
    void Fields(V& v)
    {
        v("constellationReveal", constellationReveal);
    }

    std::string constellationReveal = "Constellation_Reveal";
};

class OutroMapSceneSFXPlayer : public engine::Behaviour
{
public:
    void PopSFX();
    void Shimmer1SFX();
    void Shimmer2SFX();
    void Shimmer3SFX();
    void BurstSFX();

    template <class V>
    void Fields(V& v)
    {
        v("popSound", popSound);
        v("shimmer1Sound", shimmer1Sound);
        v("shimmer2Sound", shimmer2Sound);
        v("shimmer3Sound", shimmer3Sound);
        v("burstSound", burstSound);
    }

    std::string popSound = "Snapshot_Pop";
    std::string shimmer1Sound = "Snapshot_Shimmer1";
    std::string shimmer2Sound = "Snapshot_Shimmer2";
    std::string shimmer3Sound = "Snapshot_Shimmer3";
    std::string burstSound = "Snapshot_Burst";
};

}  // namespace holms
