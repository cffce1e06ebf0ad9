/*
 * Looks up blueprints by kind or character index through one clamping helper, and builds the
 * default interaction curve.
 */
#include "interaction/GameBlueprintsManager.h"

#include <algorithm>

namespace holms
{
namespace
{
engine::Blueprint* Clamped(const std::vector<engine::Ref<engine::Blueprint>>& list, int32_t index)
{
    // An empty list would make `last` -1, and `std::clamp` requires an upper bound no lower than
    // the lower one.
    if (list.empty())
        return nullptr;
    const auto last = static_cast<int32_t>(list.size()) - 1;
    // With three entries, index 7 gives the third and index -2 the first.
    return list[static_cast<size_t>(std::clamp(index, 0, last))].Get();
}
}  // namespace

engine::Blueprint* GameBlueprintsManager::GetBlueprint(InteractiveElements kind) const
{
    return Clamped(interactables, static_cast<int32_t>(kind));
}

engine::Blueprint* GameBlueprintsManager::GetBlueprint(TriggerObjects kind) const
{
    return Clamped(triggers, static_cast<int32_t>(kind));
}

engine::Blueprint* GameBlueprintsManager::GetBlueprint(int32_t characterIndex) const
{
    return Clamped(characters, characterIndex);
}

engine::Blueprint* GameBlueprintsManager::GetBlueprint(GenericObjects kind) const
{
    return Clamped(genericBlueprints, static_cast<int32_t>(kind));
}

engine::AnimationCurve GameBlueprintsManager::DefaultInteractionCurve()
{
    // The keys 0.001 apart place a near step between 0.8 and 1 at each edge.
    return engine::AnimationCurve(
        {{-1.0f, 0.0f}, {-0.251f, 0.8f}, {-0.25f, 1.0f}, {0.25f, 1.0f}, {0.251f, 0.8f}, {1.0f, 0.0f}});
}

}  // namespace holms
