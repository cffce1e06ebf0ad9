/*
 * Connects this folder's component classes to the type registry, with one macro call per class
 * inside a single function. A further component that content should name needs its header included
 * here and its own line in that function.
 */
#include "stagetime/clock/StageTimeClockTypes.h"

#include "engine/content/TypeRegistry.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/clock/DisableBeforeStartTime.h"
#include "stagetime/clock/GlitchTimeZones.h"
#include "stagetime/clock/TimeAccumulator.h"
#include "stagetime/clock/UITimeTextDisplay.h"

namespace holms
{
void RegisterStageTimeClockTypes()
{
    REGISTER_COMPONENT(DisableBeforeStartTime);
    REGISTER_COMPONENT(InvalidGlitchTimeZone);
    REGISTER_COMPONENT(ValidGlitchTimeZone);
    REGISTER_COMPONENT(TweakToValidGlitchTime);
    REGISTER_COMPONENT(GlitchTimeLayerToggle);
    REGISTER_COMPONENT(JumpToGlitchTime);
    REGISTER_COMPONENT(UITimeTextDisplay);
    REGISTER_COMPONENT(AltTimeManager);
    REGISTER_COMPONENT(TimeAccumulator);
}

}  // namespace holms
