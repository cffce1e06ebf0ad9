/*
 * Start records which children are active and settles on one; Update then compares the children
 * with that record to spot a newly activated one. Both hand the choice to UpdateActivated, which
 * switches the children and rewrites the record together.
 */
#include "foundation/scene/OnlyOneActiveChild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace holms
{
void OnlyOneActiveChild::Start()
{
    engine::Transform* transform = GetTransform();
    const int count = transform->GetChildCount();
    wasActive.assign(static_cast<size_t>(count), false);
    hasWasActive = true;
    int active = 0;
    int first = -1;
    for (int i = 0; i < count; ++i)
    {
        const bool on = transform->GetChild(i)->GetGameObject()->GetActiveSelf();
        wasActive[static_cast<size_t>(i)] = on;
        if (on)
        {
            ++active;
            if (first < 0)
                first = i;
        }
    }
    // A single active child is left as found. For off, on, on, active is 2 and first is 1, so
    // child 1 stays; with none active, child 0 is chosen.
    if (active != 1)
        UpdateActivated(first < 0 ? 0 : first);
}

void OnlyOneActiveChild::UpdateActivated(int index)
{
    engine::Transform* transform = GetTransform();
    const int count = transform->GetChildCount();
    wasActive.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const bool on = i == index;
        wasActive[static_cast<size_t>(i)] = on;
        engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        if (child->GetActiveSelf() != on)
            child->SetActive(on);
    }
}

void OnlyOneActiveChild::Update()
{
    engine::Transform* transform = GetTransform();
    const int count = transform->GetChildCount();
    // Once the count changes, the old flags no longer line up with the children, so the last child
    // is chosen: growing from 3 to 4 picks index 3.
    if (!hasWasActive || static_cast<int>(wasActive.size()) != count)
    {
        wasActive.assign(static_cast<size_t>(count), false);
        hasWasActive = true;
        UpdateActivated(count - 1);
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        if (transform->GetChild(i)->GetGameObject()->GetActiveSelf() && !wasActive[static_cast<size_t>(i)])
        {
            UpdateActivated(i);
            return;
        }
    }
}

}  // namespace holms
