/*
 * Hands activation changes to StoreActivation together with the two events it may raise.
 */
#include "interaction/interactives/SimpleInteractiveObject.h"

namespace holms
{
void SimpleInteractiveObject::SetIsActivated(bool value)
{
    StoreActivation(_isActivated, value, OnActivated, OnDeactivated);
}

}  // namespace holms
