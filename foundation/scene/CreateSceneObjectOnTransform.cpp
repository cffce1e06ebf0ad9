#include "foundation/scene/CreateSceneObjectOnTransform.h"

#include <algorithm>

#include "engine/log/LogFormat.h"
#include "foundation/scene/SceneObjectUtils.h"

namespace holms
{
engine::GameObject* CreateSceneObjectOnTransform::Creator::Create() const
{
    // A missing blueprint is reported by the creation itself; a missing transform leaves a root object.
    return SceneObjectUtils::CreateFromBlueprint<engine::GameObject>(blueprint.Get(), tx.Get());
}

void CreateSceneObjectOnTransform::Start()
{
    for (const Creator& creator : createBlueprints)
    {
        const engine::Blueprint* blueprint = creator.blueprint.Get();
        // A blueprint that (through its own creators) lists itself would add a copy of itself every frame
        // for ever: the instantiate depth limit does not see copies made from `Start`.
        if (blueprint && std::find(createdBy.begin(), createdBy.end(), blueprint) != createdBy.end())
        {
            engine::LogErrorFormat(this, "{0}: blueprint {1} would create itself again; not created", this,
                                   blueprint->GetFileLabel());
            continue;
        }
        engine::GameObject* copy = creator.Create();
        if (!copy || !blueprint)
            continue;
        for (CreateSceneObjectOnTransform* inner :
             copy->GetComponentsInChildren<CreateSceneObjectOnTransform>(true))
        {
            inner->createdBy = createdBy;
            inner->createdBy.push_back(blueprint);
        }
    }
    engine::Object::Destroy(this);
}

}  // namespace holms
