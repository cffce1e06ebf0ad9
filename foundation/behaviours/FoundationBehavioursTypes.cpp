/*
 * Enters the central update manager and the modal behaviour manager in the type registry, under
 * their own class names.
 */
#include "foundation/behaviours/FoundationBehavioursTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/behaviours/CentralUpdateManager.h"
#include "foundation/behaviours/ModalBehaviourManager.h"

namespace holms
{
void RegisterFoundationBehavioursTypes()
{
    REGISTER_COMPONENT(CentralUpdateManager);
    REGISTER_COMPONENT(ModalBehaviourManager);
}

}  // namespace holms
