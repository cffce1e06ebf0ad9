/*
 * Appends the roots given to `Combine` to one list, which a reset hook empties. A root combined
 * twice is listed twice.
 */
#include "engine/render/StaticBatchingUtility.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
std::vector<Ref<GameObject>>& Roots()
{
    static auto* roots = []
    {
        auto* created = new std::vector<Ref<GameObject>>();
        Engine::AddResetHook([created] { created->clear(); });
        return created;
    }();
    return *roots;
}
}  // namespace

void StaticBatchingUtility::Combine(GameObject* staticBatchRoot)
{
    // Null is ignored and leaves no entry.
    if (staticBatchRoot)
        Roots().emplace_back(staticBatchRoot);
}

const std::vector<Ref<GameObject>>& StaticBatchingUtility::GetCombinedRoots()
{
    return Roots();
}

}  // namespace engine
