/*
 * Hands old state, new value and both events to `StoreActivation`.
 */
#include "interaction/triggers/TriggerObject.h"

namespace holms
{
void TriggerObject::SetIsActivated(bool value)
{
    StoreActivation(_isActivated, value, OnActivated, OnDeactivated);
}

}  // namespace holms
