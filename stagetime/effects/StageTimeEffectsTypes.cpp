/*
 * Registers the five stage-time effect components with the type registry through one function,
 * which has to run before content that names them is loaded; a new effect needs its own line
 * there.
 */
#include "stagetime/effects/StageTimeEffectsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/effects/ColorGradeStageTimeBlock.h"
#include "stagetime/effects/ColorGradeStageTimeDelta.h"
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"
#include "stagetime/effects/RadialTimeShimmerEffect.h"
#include "stagetime/effects/StageTimeTrailRenderer.h"

namespace holms
{
void RegisterStageTimeEffectsTypes()
{
    REGISTER_COMPONENT(ColorGradeStageTimeSpeed);
    REGISTER_COMPONENT(ColorGradeStageTimeBlock);
    REGISTER_COMPONENT(ColorGradeStageTimeDelta);
    REGISTER_COMPONENT(RadialTimeShimmerEffect);
    REGISTER_COMPONENT(StageTimeTrailRenderer);
}

}  // namespace holms
