/*
 * Creates the run-long objects in list order; without an initialised settings asset it creates
 * none, and a blueprint that yields no object is skipped.
 */
#include "flow/scenes/GlobalGameBlueprints.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"

namespace holms
{
void GlobalGameBlueprints::CreateBlueprintsOnLoad()
{
    if (!SafeInit())
        return;
    for (const engine::Ref<engine::Blueprint>& blueprint : instance()->createBlueprintOnLoad)
    {
        if (engine::GameObject* object = engine::Instantiate(blueprint.Get()))
            engine::Object::DontDestroyOnLoad(object);
    }
}

}  // namespace holms
