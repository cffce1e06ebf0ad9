#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine
{
/// The engine's static batching of a hierarchy. Nothing is drawn here, so nothing is merged: the
/// stand-in records the roots it was asked to batch (cleared at `Engine::Reset`).
class StaticBatchingUtility
{
public:
    static void Combine(GameObject* staticBatchRoot);
    static const std::vector<Ref<GameObject>>& GetCombinedRoots();
};

}  // namespace engine
