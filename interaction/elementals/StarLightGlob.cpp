/*
 * Mirrors a glob's state into animator parameters. Each setter stores the value in a field before
 * writing it out, so the getters answer from the field even when the animator takes nothing.
 */
#include "interaction/elementals/StarLightGlob.h"

#include "foundation/scene/AnimationUtils.h"

namespace holms
{
void StarLightGlob::holder(LightHolder value)
{
    _holder = value;
    AnimationUtils::SafeSetInteger(animator, intLightHolder, static_cast<int32_t>(value));
    // Derived from the holder rather than set separately: `FlowerClosed` (-1) writes false, while
    // `FlowerOpen` (0) and `Vizizi` (4) write true.
    AnimationUtils::SafeSetBool(animator, boolFlowerOpen, value != LightHolder::FlowerClosed);
}

void StarLightGlob::lightState(LightState value)
{
    _lightState = value;
    AnimationUtils::SafeSetInteger(animator, intLightState, static_cast<int32_t>(value));
}

void StarLightGlob::excitementLevel(float value)
{
    _excitementLevel = value;
    AnimationUtils::SafeSetFloat(animator, floatExcitementLevel, value);
}

void StarLightGlob::affectingLightPhobic(bool value)
{
    _affectingLightPhobic = value;
    AnimationUtils::SafeSetBool(animator, boolAffectingLightPhobic, value);
}

void StarLightGlob::isTransferring(bool value)
{
    _isTransferring = value;
    AnimationUtils::SafeSetBool(animator, boolIsTransferring, value);
}

void StarLightGlob::TriggerFlowerToLantern()
{
    // Leaves the holder alone, unlike the other triggers: the lantern has more than one holder
    // value, and this call is not told which applies.
    AnimationUtils::SafeSetTrigger(animator, triggerFlowerToLantern);
}

void StarLightGlob::TriggerLanternToVizizi()
{
    // The holder goes first so that its integer is already in place when the trigger fires.
    holder(LightHolder::Vizizi);
    AnimationUtils::SafeSetTrigger(animator, triggerLanternToVizizi);
}

void StarLightGlob::TriggerLanternToBridge()
{
    holder(LightHolder::LightBridge);
    AnimationUtils::SafeSetTrigger(animator, triggerLanternToBridge);
}

void StarLightGlob::TriggerLanternToBeacon()
{
    holder(LightHolder::Beacon);
    AnimationUtils::SafeSetTrigger(animator, triggerLanternToBeacon);
}

}  // namespace holms
