#include "stagetime/StageTimeTypes.h"
#include "stagetime/StageTimeTypeHeaders.h"

#include "engine/content/TypeRegistry.h"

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
    RegisterMoreStageTimeTypes();
}

}  // namespace holms
