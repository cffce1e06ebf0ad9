#include "foundation/FoundationTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "foundation/CentralUpdateManager.h"
#include "foundation/HashTagManager.h"
#include "foundation/ModalBehaviourManager.h"

namespace holms
{
void RegisterFoundationTypes()
{
    REGISTER_COMPONENT(CentralUpdateManager);
    REGISTER_COMPONENT(ModalBehaviourManager);
    REGISTER_COMPONENT(HashTagManager);
    REGISTER_COMPONENT(HashTag);
    REGISTER_COMPONENT(HashTagLevelData);
    REGISTER_COMPONENT(HashTagCleaner);
    // The engine's colliders are stored in levels like any component; trigger volumes are made of them.
    engine::TypeRegistry::RegisterComponent<engine::BoxCollider>("BoxCollider");
    engine::TypeRegistry::RegisterComponent<engine::SphereCollider>("SphereCollider");
}

}  // namespace holms
