#include "foundation/CreateSceneObjectOnTransform.h"

#include "foundation/SceneObjectUtils.h"

namespace holms
{
void CreateSceneObjectOnTransform::Creator::Create() const
{
    // A missing blueprint is reported by the creation itself; a missing transform leaves a root object.
    SceneObjectUtils::CreateFromBlueprint<engine::GameObject>(blueprint.Get(), tx.Get());
}

void CreateSceneObjectOnTransform::Start()
{
    for (const Creator& creator : createBlueprints)
        creator.Create();
    engine::Object::Destroy(this);
}

}  // namespace holms
