/*
 * Searches the loaded scenes for the manager while the stored handle resolves to nothing; a failed
 * search repeats next call.
 */
#include "splines/NodedGeometryGroup.h"

#include "engine/core/SceneQueries.h"

namespace holms
{
NodedGeometryManager* NodedGeometryManager::instance()
{
    if (!_instance)
    {
        const std::vector<NodedGeometryManager*> found =
            engine::FindComponentsInLoadedScenes<NodedGeometryManager>();
        _instance = found.empty() ? nullptr : found.front();
    }
    return _instance.Get();
}

}  // namespace holms
