/*
 * Makes the sound components known to the engine in two steps: first the component types, then the
 * methods that are called by string. A message entry ties a component type, a name and a member
 * function together, so two types can use the same name. The strings are a contract with content:
 * a C++ method can be renamed while its string stays, but changing a string cuts off whoever calls
 * it. A component that is driven from code, or that polls in its own Update, needs only the first
 * kind of entry.
 */
#include "audio/sfx/AudioSfxTypes.h"

#include "audio/sfx/ButtonSFX.h"
#include "audio/sfx/GadgetSFXPlayers.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "audio/sfx/MapBoatSFX.h"
#include "audio/sfx/MapMenuSFXPlayer.h"
#include "audio/sfx/ModifyPitch.h"
#include "audio/sfx/OneShotSFXPlayers.h"
#include "audio/sfx/OscilloscopeSFXPlayer.h"
#include "audio/sfx/PlayLoopingSoundWithManualAnimation.h"
#include "audio/sfx/PlaySoundSFX.h"
#include "camera/followers/SmoothSplineFollowOffset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lightphobic/LightPhobicControlArea.h"
#include "stagetime/animation/ManualAnimation.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"

namespace holms
{
// Content that names one of these types or messages depends on this having run first. A new
// component needs a line in the first block, and a line in the second for each method that is to
// be called by name.
void RegisterAudioSfxTypes()
{
    REGISTER_COMPONENT(OscilloscopeSFXPlayer);
    REGISTER_COMPONENT(PlayLoopingSoundWithManualAnimation);
    REGISTER_COMPONENT(PlaySoundSFX);
    // Has no message entry, because it hooks itself to its button's click event in Start.
    REGISTER_COMPONENT(ButtonSFX);
    REGISTER_COMPONENT(BeaconSFXPlayer);
    REGISTER_COMPONENT(CarOutroSFXPlayer);
    REGISTER_COMPONENT(LanternForgeOutroSFXPlayer);
    REGISTER_COMPONENT(LanternForgeSFXEventPlayer);
    REGISTER_COMPONENT(MainframeSFXPlayer);
    REGISTER_COMPONENT(DrawbridgeSFXPlayer);
    REGISTER_COMPONENT(ConstellationOrbSFX);
    REGISTER_COMPONENT(OutroMapSceneSFXPlayer);
    REGISTER_COMPONENT(ModifyPitch);
    REGISTER_COMPONENT(LanternSFXPlayer);
    // Has no message entry either: SetIsActivated presses and releases the key.
    REGISTER_COMPONENT(KeyboardSFXPlayer);
    REGISTER_COMPONENT(LampSFXPlayer);
    REGISTER_COMPONENT(WireSpark);
    REGISTER_COMPONENT(ComputerSFXPlayer);
    REGISTER_COMPONENT(SawSFXPlayer);
    REGISTER_COMPONENT(HoseFinaleSFXPlayer);
    // Compares the vines' strength with its last state in Update, so nothing has to call it by
    // name.
    REGISTER_COMPONENT(LightPhobicSFXPlayer);
    REGISTER_COMPONENT(MapMenuSFXPlayer);
    REGISTER_COMPONENT(MapBoatSFX);
    // What animation events and scene state machines call by name.
    engine::Messages::Register<PlaySoundSFX>("PlaySFX", &PlaySoundSFX::PlaySFX);
    engine::Messages::Register<BeaconSFXPlayer>("PlayBuildupSFX", &BeaconSFXPlayer::PlayBuildupSFX);
    engine::Messages::Register<BeaconSFXPlayer>("PlayLightFormSFX", &BeaconSFXPlayer::PlayLightFormSFX);
    engine::Messages::Register<BeaconSFXPlayer>("PlayLightFlySFX", &BeaconSFXPlayer::PlayLightFlySFX);
    engine::Messages::Register<BeaconSFXPlayer>("PlayLightEnterSFX", &BeaconSFXPlayer::PlayLightEnterSFX);
    engine::Messages::Register<CarOutroSFXPlayer>("PlayDoorOpenSFX", &CarOutroSFXPlayer::PlayDoorOpenSFX);
    engine::Messages::Register<CarOutroSFXPlayer>("PlayDoorCloseSFX", &CarOutroSFXPlayer::PlayDoorCloseSFX);
    engine::Messages::Register<CarOutroSFXPlayer>("PlayCarStartSFX", &CarOutroSFXPlayer::PlayCarStartSFX);
    engine::Messages::Register<LanternForgeOutroSFXPlayer>("PlayBreakSFX",
                                                           &LanternForgeOutroSFXPlayer::PlayBreakSFX);
    engine::Messages::Register<LanternForgeOutroSFXPlayer>("PlayPushApartSFX",
                                                           &LanternForgeOutroSFXPlayer::PlayPushApartSFX);
    engine::Messages::Register<LanternForgeSFXEventPlayer>("Tone1SFX", &LanternForgeSFXEventPlayer::Tone1SFX);
    engine::Messages::Register<LanternForgeSFXEventPlayer>("Tone2SFX", &LanternForgeSFXEventPlayer::Tone2SFX);
    engine::Messages::Register<MainframeSFXPlayer>("HatchOpen", &MainframeSFXPlayer::HatchOpen);
    engine::Messages::Register<DrawbridgeSFXPlayer>("BridgeFall", &DrawbridgeSFXPlayer::BridgeFall);
    engine::Messages::Register<ConstellationOrbSFX>("SFXConstellationReveal",
                                                    &ConstellationOrbSFX::SFXConstellationReveal);
    engine::Messages::Register<OutroMapSceneSFXPlayer>("PopSFX", &OutroMapSceneSFXPlayer::PopSFX);
    engine::Messages::Register<OutroMapSceneSFXPlayer>("Shimmer1SFX", &OutroMapSceneSFXPlayer::Shimmer1SFX);
    engine::Messages::Register<OutroMapSceneSFXPlayer>("Shimmer2SFX", &OutroMapSceneSFXPlayer::Shimmer2SFX);
    engine::Messages::Register<OutroMapSceneSFXPlayer>("Shimmer3SFX", &OutroMapSceneSFXPlayer::Shimmer3SFX);
    engine::Messages::Register<OutroMapSceneSFXPlayer>("BurstSFX", &OutroMapSceneSFXPlayer::BurstSFX);
    // WireOn and WireOff are registered for WireSpark as well; the type argument keeps the two
    // pairs apart.
    engine::Messages::Register<LampSFXPlayer>("WireOn", &LampSFXPlayer::WireOn);
    engine::Messages::Register<LampSFXPlayer>("WireOff", &LampSFXPlayer::WireOff);
    // SparkStarted takes a float, the length of the charge in seconds, so a call by name has to
    // carry that value. WireOn and WireOff take no argument.
    engine::Messages::Register<WireSpark>("SparkStarted", &WireSpark::SparkStarted);
    engine::Messages::Register<WireSpark>("WireOn", &WireSpark::WireOn);
    engine::Messages::Register<WireSpark>("WireOff", &WireSpark::WireOff);
    // ApplicationLoad starts a held sound that ApplicationStart stops, so content should call them
    // in that order. ChangeSelection makes no sound in between.
    engine::Messages::Register<ComputerSFXPlayer>("ApplicationLoad", &ComputerSFXPlayer::ApplicationLoad);
    engine::Messages::Register<ComputerSFXPlayer>("ApplicationStart", &ComputerSFXPlayer::ApplicationStart);
    engine::Messages::Register<ComputerSFXPlayer>("ChangeSelection", &ComputerSFXPlayer::ChangeSelection);
    // These three only record which saw is wanted. The switch happens later in
    // SawSFXPlayer::Update, so a call during a running sound does not cut it off.
    engine::Messages::Register<SawSFXPlayer>("Saw1", &SawSFXPlayer::Saw1);
    engine::Messages::Register<SawSFXPlayer>("Saw2", &SawSFXPlayer::Saw2);
    engine::Messages::Register<SawSFXPlayer>("Saw3", &SawSFXPlayer::Saw3);
    // The start sound is played and forgotten, while the loop is held, so only StartWaterLoopSFX
    // needs a matching stop.
    engine::Messages::Register<HoseFinaleSFXPlayer>("PlayWaterStartSFX",
                                                    &HoseFinaleSFXPlayer::PlayWaterStartSFX);
    engine::Messages::Register<HoseFinaleSFXPlayer>("StartWaterLoopSFX",
                                                    &HoseFinaleSFXPlayer::StartWaterLoopSFX);
    engine::Messages::Register<HoseFinaleSFXPlayer>("StopWaterLoopSFX",
                                                    &HoseFinaleSFXPlayer::StopWaterLoopSFX);
}

}  // namespace holms
