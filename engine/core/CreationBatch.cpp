/*
 * Keeps the ids of the objects created while a batch is open and, on closing, wakes those that are
 * still dormant and have no dormant parent.
 */
#include "engine/core/CreationBatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Lifecycle.h"

namespace engine
{
CreationBatch::CreationBatch()
{
    internal::State().openBatches.push_back(this);
}

CreationBatch::~CreationBatch()
{
    Close();
}

void CreationBatch::Record(GameObject* object)
{
    objects.push_back(object->GetObjectId());
}

void CreationBatch::Close()
{
    if (!open)
        return;
    // Cleared first, so the destructor does nothing after an explicit Close.
    open = false;
    auto& batches = internal::State().openBatches;
    batches.erase(std::remove(batches.begin(), batches.end(), this), batches.end());

    std::vector<GameObject*> roots;
    for (ObjectId id : objects)
    {
        auto* object = static_cast<GameObject*>(Object::Resolve(id));
        if (!object || !object->IsDormant() || !object->GetScene().IsLoaded())
            continue;
        Transform* parent = object->GetTransform()->GetParent();
        // The parent's waking covers this one: with A over B, both dormant, only A becomes a root.
        if (parent && parent->GetGameObject()->IsDormant())
            continue;
        roots.push_back(object);
    }
    objects.clear();
    internal::Lifecycle::Wake(roots);
}

}  // namespace engine
