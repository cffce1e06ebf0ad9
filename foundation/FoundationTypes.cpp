#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "foundation/CentralUpdateManager.h"
#include "foundation/ModalBehaviourManager.h"

namespace holms
{
void RegisterFoundationTypes()
{
    REGISTER_COMPONENT(CentralUpdateManager);
    REGISTER_COMPONENT(ModalBehaviourManager);
}

}  // namespace holms
