/*
 * Enters stage-time components, recorded data assets and a few engine components in the type
 * registry. Project types go through the macros, while engine types are registered by a direct
 * call that spells out the name. The types are declared by way of the two stagetime headers
 * included here, so a new one must be reachable through them as well as listed below.
 */
#include "stagetime/StageTimeTypes.h"
#include "stagetime/StageTimeTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterMoreStageTimeTypes()
{
    REGISTER_COMPONENT(StageTimeSFX);
    REGISTER_COMPONENT(PlayRandomStageTimeClip);
    REGISTER_COMPONENT(SpecialSyncMarker);
    REGISTER_COMPONENT(LoopingStageTimeAudio);
    REGISTER_COMPONENT(LoopingStageTimeAudioSplineMarker);
    REGISTER_COMPONENT(StageTimeAudioEventSyncTrigger);
    REGISTER_COMPONENT(PlaySoundAtTime);
    // The engine type is registered under its bare name, without the namespace. The string is
    // separate from the C++ type, so renaming one does not change the other.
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
    // Data assets have their own macro and are listed here among the components rather than in a
    // block at the end.
    REGISTER_DATA_ASSET(RecordedParticleLoop);
    REGISTER_DATA_ASSET(RecordedStageTimePhysicsData);
    REGISTER_DATA_ASSET(MultiRecordedStageTimePhysicsData);
    REGISTER_COMPONENT(StageTimePhysics);
    // Recorded bodies drop their joints; cloth is recorded and played back.
    engine::TypeRegistry::RegisterComponent<engine::FixedJoint>("FixedJoint");
    engine::TypeRegistry::RegisterComponent<engine::HingeJoint>("HingeJoint");
    engine::TypeRegistry::RegisterComponent<engine::ConfigurableJoint>("ConfigurableJoint");
    // Cloth is an engine component too, so it takes the direct call like the joints before it.
    engine::TypeRegistry::RegisterComponent<engine::Cloth>("Cloth");
    REGISTER_COMPONENT(StageTimeClothPhysics);
    // Played-back cloth meshes are stored as mesh data.
    REGISTER_COMPONENT(StageTimePhysicsEvent);
    // From here to the end the list holds project components only, all registered through the
    // macro.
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
