#include "audio/AudioTypes.h"
#include "audio/ConstellationMusic.h"
#include "audio/MapBoatSFX.h"
#include "audio/MapMenuSFXPlayer.h"
#include "audio/MapMusic.h"
#include "camera/SmoothSplineFollowOffset.h"
#include "ui/PressAndHoldButton.h"

#include "audio/AudioListenerManager.h"
#include "audio/AudioManager.h"
#include "audio/BootAudio.h"
#include "audio/ButtonSFX.h"
#include "audio/CrossFadeAudioOnSceneChange.h"
#include "audio/ForwardsBackwardsAudioVolumeControl.h"
#include "audio/GadgetSFXPlayers.h"
#include "audio/HolmMusicAndAmbience.h"
#include "audio/HolmWithSnapshotMusicAndAmbience.h"
#include "audio/IntroMusicAndAmbience.h"
#include "audio/IntroSFXEventPlayer.h"
#include "audio/LanternSFXPlayer.h"
#include "audio/LowpassFilterOnPushback.h"
#include "audio/ModifyPitch.h"
#include "audio/OneShotSFXPlayers.h"
#include "audio/OscilloscopeSFXPlayer.h"
#include "audio/OutroMapMusicAndAmbience.h"
#include "audio/OutroMusicAndAmbience.h"
#include "audio/OutroStartSnapshotMusic.h"
#include "audio/PanelSelectionSFX.h"
#include "audio/PlayLoopingSoundWithManualAnimation.h"
#include "audio/PlaySoundSFX.h"
#include "audio/RadioHolmMusicAndAmbience.h"
#include "audio/RegisteredAudioListener.h"
#include "audio/SceneAudioListener.h"
#include "camera/MimicTransform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundBankPlaylists.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/physics/PhysicMaterial.h"
#include "interaction/Lantern.h"
#include "interaction/LightPhobicControlArea.h"
#include "stagetime/ManualAnimation.h"
#include "stagetime/StageTimeAudioEventPlayer.h"

namespace holms
{
void RegisterAudioTypes()
{
    REGISTER_DATA_ASSET(engine::AudioMixer);
    REGISTER_DATA_ASSET(engine::PhysicMaterial);
    REGISTER_COMPONENT(AudioManager);
    // The engine's listener, which the listener components switch and move.
    engine::TypeRegistry::RegisterComponent<engine::AudioListener>("AudioListener");
    // The sound content: groups of voices, each voice a source with its clip.
    REGISTER_DATA_ASSET(engine::AudioClip);
    REGISTER_COMPONENT(engine::AudioSource);
    REGISTER_COMPONENT(engine::SoundGroup);
    REGISTER_COMPONENT(engine::SoundGroupVariation);
    // Playlists and the controllers that play them, found by their objects' names.
    REGISTER_COMPONENT(engine::SoundBankPlaylists);
    REGISTER_COMPONENT(engine::PlaylistController);
    REGISTER_COMPONENT(AudioListenerManager);
    REGISTER_COMPONENT(RegisteredAudioListener);
    REGISTER_COMPONENT(SceneAudioListener);
    REGISTER_COMPONENT(ForwardsBackwardsAudioVolumeControl);
    REGISTER_COMPONENT(LowpassFilterOnPushback);
    REGISTER_COMPONENT(OscilloscopeSFXPlayer);
    REGISTER_COMPONENT(PlayLoopingSoundWithManualAnimation);
    REGISTER_COMPONENT(HolmMusicAndAmbience);
    REGISTER_COMPONENT(HolmWithSnapshotMusicAndAmbience);
    REGISTER_COMPONENT(RadioHolmMusicAndAmbience);
    REGISTER_COMPONENT(OutroStartSnapshotMusic);
    REGISTER_COMPONENT(BootAudio);
    REGISTER_COMPONENT(IntroMusicAndAmbience);
    REGISTER_COMPONENT(IntroSFXEventPlayer);
    REGISTER_COMPONENT(OutroMusicAndAmbience);
    REGISTER_COMPONENT(OutroMapMusicAndAmbience);
    REGISTER_COMPONENT(CrossFadeAudioOnSceneChange);
    REGISTER_COMPONENT(PlaySoundSFX);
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
    REGISTER_COMPONENT(PanelSelectionSFX);
    REGISTER_COMPONENT(KeyboardSFXPlayer);
    REGISTER_COMPONENT(LampSFXPlayer);
    REGISTER_COMPONENT(WireSpark);
    REGISTER_COMPONENT(ComputerSFXPlayer);
    REGISTER_COMPONENT(SawSFXPlayer);
    REGISTER_COMPONENT(HoseFinaleSFXPlayer);
    REGISTER_COMPONENT(LightPhobicSFXPlayer);
    REGISTER_COMPONENT(MapMusic);
    REGISTER_COMPONENT(MapAmbience);
    REGISTER_COMPONENT(MapMenuSFXPlayer);
    REGISTER_COMPONENT(MapBoatSFX);
    REGISTER_COMPONENT(ConstellationMusic);
    REGISTER_COMPONENT(ConstellationResolveSounds);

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
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightning1", &IntroSFXEventPlayer::SFXLightning1);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightning2", &IntroSFXEventPlayer::SFXLightning2);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightningPause",
                                                    &IntroSFXEventPlayer::SFXLightningPause);
    engine::Messages::Register<IntroSFXEventPlayer>("TrainLeftToRight",
                                                    &IntroSFXEventPlayer::TrainLeftToRight);
    engine::Messages::Register<IntroSFXEventPlayer>("TrainRightToLeft",
                                                    &IntroSFXEventPlayer::TrainRightToLeft);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightAppears", &IntroSFXEventPlayer::SFXLightAppears);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightSwitchOn",
                                                    &IntroSFXEventPlayer::SFXLightSwitchOn);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXBuildupBeforeFall",
                                                    &IntroSFXEventPlayer::SFXBuildupBeforeFall);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLeavesRustling",
                                                    &IntroSFXEventPlayer::SFXLeavesRustling);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXTrainSlowdown",
                                                    &IntroSFXEventPlayer::SFXTrainSlowdown);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXTrainBackwards",
                                                    &IntroSFXEventPlayer::SFXTrainBackwards);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightBurst", &IntroSFXEventPlayer::SFXLightBurst);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightGlobeForms",
                                                    &IntroSFXEventPlayer::SFXLightGlobeForms);
    engine::Messages::Register<LampSFXPlayer>("WireOn", &LampSFXPlayer::WireOn);
    engine::Messages::Register<LampSFXPlayer>("WireOff", &LampSFXPlayer::WireOff);
    engine::Messages::Register<WireSpark>("WireOn", &WireSpark::WireOn);
    engine::Messages::Register<WireSpark>("WireOff", &WireSpark::WireOff);
    engine::Messages::Register<ComputerSFXPlayer>("ApplicationLoad", &ComputerSFXPlayer::ApplicationLoad);
    engine::Messages::Register<ComputerSFXPlayer>("ApplicationStart", &ComputerSFXPlayer::ApplicationStart);
    engine::Messages::Register<ComputerSFXPlayer>("ChangeSelection", &ComputerSFXPlayer::ChangeSelection);
    engine::Messages::Register<SawSFXPlayer>("Saw1", &SawSFXPlayer::Saw1);
    engine::Messages::Register<SawSFXPlayer>("Saw2", &SawSFXPlayer::Saw2);
    engine::Messages::Register<SawSFXPlayer>("Saw3", &SawSFXPlayer::Saw3);
    engine::Messages::Register<HoseFinaleSFXPlayer>("PlayWaterStartSFX",
                                                    &HoseFinaleSFXPlayer::PlayWaterStartSFX);
    engine::Messages::Register<HoseFinaleSFXPlayer>("StartWaterLoopSFX",
                                                    &HoseFinaleSFXPlayer::StartWaterLoopSFX);
    engine::Messages::Register<HoseFinaleSFXPlayer>("StopWaterLoopSFX",
                                                    &HoseFinaleSFXPlayer::StopWaterLoopSFX);
    engine::Messages::Register<OutroStartSnapshotMusic>("StartSnapshotMusic",
                                                        &OutroStartSnapshotMusic::StartSnapshotMusic);
}

}  // namespace holms
