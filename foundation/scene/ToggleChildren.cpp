/*
 * Compares the wanted state with the last applied one at each update and touches the children only
 * when they differ; a child added in between keeps its own state until the next change.
 */
#include "foundation/scene/ToggleChildren.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace holms
{
void ToggleChildren::Update()
{
    if (isEnabled == _isEnabled)
        return;
    _isEnabled = isEnabled;
    engine::Transform* transform = GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        transform->GetChild(i)->GetGameObject()->SetActive(isEnabled);
}

}  // namespace holms
