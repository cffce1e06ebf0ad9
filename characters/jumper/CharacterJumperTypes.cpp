/*
 * Enters five components and one data asset in the engine's type registry with a single call.
 * JumperData goes through the asset macro because it is character data and not a behaviour on an
 * object.
 */
#include "characters/jumper/CharacterJumperTypes.h"

#include "characters/jumper/JumperData.h"
#include "characters/jumper/JumperSplashControl.h"
#include "characters/jumper/LoopingRealtimeSTOC.h"
#include "characters/jumper/SplineJumpHelper.h"
#include "characters/jumper/SplineJumpLandingPoint.h"
#include "characters/jumper/StageTimeHoldToggle.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterCharacterJumperTypes()
{
    REGISTER_COMPONENT(StageTimeHoldToggle);
    REGISTER_COMPONENT(LoopingRealtimeSTOC);
    REGISTER_DATA_ASSET(JumperData);
    REGISTER_COMPONENT(SplineJumpLandingPoint);
    REGISTER_COMPONENT(SplineJumpHelper);
    REGISTER_COMPONENT(JumperSplashControl);
}

}  // namespace holms
