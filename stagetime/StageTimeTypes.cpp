#include "stagetime/StageTimeTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "rendering/MeshData.h"
#include "stagetime/AltTimeManager.h"
#include "stagetime/AnimateSpriteSheetStageTime.h"
#include "stagetime/AnimationAccumulator.h"
#include "stagetime/ChangeInputSpeedMultiplier.h"
#include "stagetime/ColorGradeStageTimeBlock.h"
#include "stagetime/ColorGradeStageTimeDelta.h"
#include "stagetime/ColorGradeStageTimeSpeed.h"
#include "stagetime/CurveSpinBuildup.h"
#include "stagetime/DisableBeforeStartTime.h"
#include "stagetime/EmissionToggleTimeParticles.h"
#include "stagetime/EmptyStageTimeDirection.h"
#include "stagetime/EnableBehaviourBetweenTimes.h"
#include "stagetime/GlitchTimeZones.h"
#include "stagetime/HoldMomentAudioPlayer.h"
#include "stagetime/HoldMomentSplineMarker.h"
#include "stagetime/KeyFramedSpin.h"
#include "stagetime/LoopingParticlesSyncTimeHack.h"
#include "stagetime/LoopingRealtimeSTOC.h"
#include "stagetime/LoopingStageTimeAudio.h"
#include "stagetime/LoopingStageTimeAudioSplineMarker.h"
#include "stagetime/LoopingStageTimeParticles.h"
#include "stagetime/LoopingStageTimeParticlesVariableSpeed.h"
#include "stagetime/ManualAnimation.h"
#include "stagetime/MoveOnSplineInTime.h"
#include "stagetime/MultiRecordedStageTimePhysicsData.h"
#include "stagetime/ParticleTimeToggle.h"
#include "stagetime/PlayRandomStageTimeClip.h"
#include "stagetime/PlaySoundAtTime.h"
#include "stagetime/RadialTimeShimmerEffect.h"
#include "stagetime/RecordedLoopingStageTimeParticles.h"
#include "stagetime/RecordedParticleLoop.h"
#include "stagetime/RecordedStageTimePhysicsData.h"
#include "stagetime/STManualAnimatorArray.h"
#include "stagetime/STOCManualTime.h"
#include "stagetime/STOCManualTimePlayer.h"
#include "stagetime/STOCManualTimePlayerLooped.h"
#include "stagetime/ScaleParticleSpeedOverStageTime.h"
#include "stagetime/SceneStageTimeController.h"
#include "stagetime/SceneTriggerParticles.h"
#include "stagetime/SendFsmEventOnEnterMarker.h"
#include "stagetime/ShiftStageTimeOnInteract.h"
#include "stagetime/SimpleStageTimeAnimator.h"
#include "stagetime/SimpleStageTimeStateAnimator.h"
#include "stagetime/SpecialSyncMarker.h"
#include "stagetime/SpeedBoostedAnimator.h"
#include "stagetime/SplineSlowMotionControl.h"
#include "stagetime/StageTimeAnimatedSplineMesh.h"
#include "stagetime/StageTimeAudioEvent.h"
#include "stagetime/StageTimeAudioEventPlayer.h"
#include "stagetime/StageTimeAudioEventRangePlayer.h"
#include "stagetime/StageTimeAudioEventSplineMarker.h"
#include "stagetime/StageTimeAudioEventSyncTrigger.h"
#include "stagetime/StageTimeBlocker.h"
#include "stagetime/StageTimeBlockers.h"
#include "stagetime/StageTimeClothPhysics.h"
#include "stagetime/StageTimeCurveSpin.h"
#include "stagetime/StageTimeHold.h"
#include "stagetime/StageTimeHoldSyncronisation.h"
#include "stagetime/StageTimeHoldToggle.h"
#include "stagetime/StageTimeLayerAnimator.h"
#include "stagetime/StageTimeLerpMarker.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/StageTimeObjectActivationArea.h"
#include "stagetime/StageTimeObjectController.h"
#include "stagetime/StageTimeParticles.h"
#include "stagetime/StageTimePhysics.h"
#include "stagetime/StageTimePhysicsEvent.h"
#include "stagetime/StageTimeRotator.h"
#include "stagetime/StageTimeSFX.h"
#include "stagetime/StageTimeSpeedControl.h"
#include "stagetime/StageTimeSpin.h"
#include "stagetime/StageTimeSplineMovement.h"
#include "stagetime/StageTimeSyncMarker.h"
#include "stagetime/StageTimeTrailRenderer.h"
#include "stagetime/StageTimeTransition.h"
#include "stagetime/StageTimeTranslate.h"
#include "stagetime/StageTimeTriggerVolume.h"
#include "stagetime/StartAnimationFromSyncMarker.h"
#include "stagetime/StartObjectsFromSyncMarker.h"
#include "stagetime/SyncFudgersFromMarkers.h"
#include "stagetime/TimeAccumulator.h"
#include "stagetime/TimePauseDistortEffect.h"
#include "stagetime/TrailerInputManager.h"
#include "stagetime/TrailerMusicControls.h"
#include "stagetime/TrailerTimeManager.h"
#include "stagetime/UITimeTextDisplay.h"
#include "stagetime/VHSEffectOnRewind.h"

namespace holms
{
void RegisterStageTimeTypes()
{
    REGISTER_COMPONENT(DisableBeforeStartTime);
    REGISTER_COMPONENT(ManualAnimation);
    REGISTER_COMPONENT(StageTimeManager);
    REGISTER_COMPONENT(InvalidGlitchTimeZone);
    REGISTER_COMPONENT(ValidGlitchTimeZone);
    REGISTER_COMPONENT(TweakToValidGlitchTime);
    REGISTER_COMPONENT(GlitchTimeLayerToggle);
    REGISTER_COMPONENT(JumpToGlitchTime);
    REGISTER_COMPONENT(StageTimeBlockers);
    REGISTER_COMPONENT(StageTimeSpeedControl);
    REGISTER_COMPONENT(SceneStageTimeController);
    REGISTER_COMPONENT(TrailerInputManager);
    REGISTER_COMPONENT(StageTimeObjectController);
    REGISTER_COMPONENT(EmptyStageTimeDirection);
    REGISTER_COMPONENT(StageTimeTransition);
    REGISTER_COMPONENT(StageTimeBlocker);
    REGISTER_COMPONENT(StageTimeHold);
    REGISTER_COMPONENT(StageTimeHoldToggle);
    REGISTER_COMPONENT(StageTimeSyncMarker);
    REGISTER_COMPONENT(StageTimeHoldSyncronisation);
    REGISTER_COMPONENT(StartAnimationFromSyncMarker);
    REGISTER_COMPONENT(StartObjectsFromSyncMarker);
    REGISTER_COMPONENT(SendFsmEventOnEnterMarker);
    REGISTER_COMPONENT(SyncFudgersFromMarkers);
    REGISTER_COMPONENT(StageTimeAnimatedSplineMesh);
    REGISTER_COMPONENT(AnimateSpriteSheetStageTime);
    REGISTER_COMPONENT(TrailerTimeManager);
    REGISTER_COMPONENT(TrailerMusicControls);
    REGISTER_COMPONENT(HoldMomentAudioPlayer);
    REGISTER_COMPONENT(TimePauseDistortEffect);
    REGISTER_COMPONENT(ColorGradeStageTimeSpeed);
    REGISTER_COMPONENT(ColorGradeStageTimeBlock);
    REGISTER_COMPONENT(ColorGradeStageTimeDelta);
    REGISTER_COMPONENT(VHSEffectOnRewind);
    REGISTER_COMPONENT(RadialTimeShimmerEffect);
    REGISTER_COMPONENT(UITimeTextDisplay);
    REGISTER_COMPONENT(ShiftStageTimeOnInteract);
    REGISTER_COMPONENT(StageTimeObjectActivationArea);
    REGISTER_COMPONENT(StageTimeTriggerVolume);
    REGISTER_COMPONENT(AltTimeManager);
    REGISTER_COMPONENT(StageTimeLerpMarker);
    REGISTER_COMPONENT(SplineSlowMotionControl);
    REGISTER_COMPONENT(ChangeInputSpeedMultiplier);
    REGISTER_COMPONENT(TimeAccumulator);
    REGISTER_COMPONENT(HoldMomentSplineMarker);
    REGISTER_COMPONENT(StageTimeAudioEvent);
    REGISTER_COMPONENT(StageTimeAudioEventPlayer);
    REGISTER_COMPONENT(StageTimeAudioEventRangePlayer);
    REGISTER_COMPONENT(StageTimeAudioEventSplineMarker);
    REGISTER_COMPONENT(StageTimeSFX);
    REGISTER_COMPONENT(PlayRandomStageTimeClip);
    REGISTER_COMPONENT(SpecialSyncMarker);
    REGISTER_COMPONENT(LoopingStageTimeAudio);
    REGISTER_COMPONENT(LoopingStageTimeAudioSplineMarker);
    REGISTER_COMPONENT(StageTimeAudioEventSyncTrigger);
    REGISTER_COMPONENT(PlaySoundAtTime);
    engine::TypeRegistry::RegisterComponent<engine::ParticleSystem>("ParticleSystem");
    REGISTER_COMPONENT(StageTimeParticles);
    REGISTER_COMPONENT(EmissionToggleTimeParticles);
    REGISTER_COMPONENT(ParticleTimeToggle);
    REGISTER_COMPONENT(SceneTriggerParticles);
    REGISTER_COMPONENT(LoopingStageTimeParticles);
    REGISTER_COMPONENT(LoopingStageTimeParticlesVariableSpeed);
    REGISTER_COMPONENT(ScaleParticleSpeedOverStageTime);
    REGISTER_COMPONENT(LoopingParticlesSyncTimeHack);
    REGISTER_COMPONENT(RecordedLoopingStageTimeParticles);
    REGISTER_DATA_ASSET(RecordedParticleLoop);
    REGISTER_DATA_ASSET(RecordedStageTimePhysicsData);
    REGISTER_DATA_ASSET(MultiRecordedStageTimePhysicsData);
    REGISTER_COMPONENT(StageTimePhysics);
    // Recorded bodies drop their joints; cloth is recorded and played back.
    engine::TypeRegistry::RegisterComponent<engine::FixedJoint>("FixedJoint");
    engine::TypeRegistry::RegisterComponent<engine::HingeJoint>("HingeJoint");
    engine::TypeRegistry::RegisterComponent<engine::ConfigurableJoint>("ConfigurableJoint");
    engine::TypeRegistry::RegisterComponent<engine::Cloth>("Cloth");
    REGISTER_COMPONENT(StageTimeClothPhysics);
    // Played-back cloth meshes are stored as mesh data.
    REGISTER_COMPONENT(StageTimePhysicsEvent);
    REGISTER_COMPONENT(SimpleStageTimeAnimator);
    REGISTER_COMPONENT(SimpleStageTimeStateAnimator);
    REGISTER_COMPONENT(StageTimeLayerAnimator);
    REGISTER_COMPONENT(AnimationAccumulator);
    REGISTER_COMPONENT(STManualAnimatorArray);
    REGISTER_COMPONENT(SpeedBoostedAnimator);
    REGISTER_COMPONENT(StageTimeRotator);
    REGISTER_COMPONENT(StageTimeTranslate);
    REGISTER_COMPONENT(StageTimeSplineMovement);
    REGISTER_COMPONENT(StageTimeSpin);
    REGISTER_COMPONENT(StageTimeCurveSpin);
    REGISTER_COMPONENT(KeyFramedSpin);
    REGISTER_COMPONENT(CurveSpinBuildup);
    REGISTER_COMPONENT(MoveOnSplineInTime);
    REGISTER_COMPONENT(STOCManualTime);
    REGISTER_COMPONENT(STOCManualTimePlayer);
    REGISTER_COMPONENT(STOCManualTimePlayerLooped);
    REGISTER_COMPONENT(EnableBehaviourBetweenTimes);
    REGISTER_COMPONENT(StageTimeTrailRenderer);
    REGISTER_COMPONENT(LoopingRealtimeSTOC);
}

}  // namespace holms
