/*
 * Registers the animation components with the engine's type registry from a single function. Each
 * line passes one class to REGISTER_COMPONENT, and the headers above supply those classes, so
 * adding a component takes both its include and a line here.
 */
#include "stagetime/animation/StageTimeAnimationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/animation/AnimationAccumulator.h"
#include "stagetime/animation/CurveSpinBuildup.h"
#include "stagetime/animation/DeprecatedTransformMimic.h"
#include "stagetime/animation/EditorAnimationPreview.h"
#include "stagetime/animation/KeyFramedSpin.h"
#include "stagetime/animation/ManualAnimation.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/animation/MoveOnSplineInTime.h"
#include "stagetime/animation/STManualAnimatorArray.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "stagetime/animation/SpeedBoostedAnimator.h"
#include "stagetime/animation/StageTimeAnimatedSplineMesh.h"
#include "stagetime/animation/StageTimeCurveSpin.h"
#include "stagetime/animation/StageTimeLayerAnimator.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "stagetime/animation/StageTimeSpin.h"
#include "stagetime/animation/StageTimeSplineMovement.h"
#include "stagetime/animation/StageTimeTranslate.h"
#include "stagetime/animation/TransformComponents.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
void RegisterStageTimeAnimationTypes()
{
    REGISTER_COMPONENT(FlipChild);
    REGISTER_COMPONENT(ScaleOverTimeCurve);
    REGISTER_COMPONENT(ProgressTranslate);
    REGISTER_COMPONENT(BakedMatchTransform);
    REGISTER_COMPONENT(EditModeMirrorTransform);
    REGISTER_COMPONENT(DeprecatedTransformMimic);
    REGISTER_COMPONENT(EditorAnimationPreview);
    REGISTER_COMPONENT(ManualAnimation);
    // Holds references to SimpleStageTimeAnimator and MimicTransform, which are both registered
    // further down: the list is not sorted by dependency.
    REGISTER_COMPONENT(StageTimeAnimatedSplineMesh);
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
    // Its RotationKeyFrame has no line here because it is a plain struct, not a component;
    // KeyFramedSpin's Fields visits the keys as part of the component.
    REGISTER_COMPONENT(KeyFramedSpin);
    REGISTER_COMPONENT(CurveSpinBuildup);
    REGISTER_COMPONENT(MoveOnSplineInTime);
    // LerpSettings is likewise visited through the Fields of MimicTransform, so a field added to
    // it belongs in its own Fields, not in this list.
    REGISTER_COMPONENT(MimicTransform);
}

}  // namespace holms
