/*
 * Finds the row's dropdown lazily; after a failed search the next call searches again.
 */
#include "ui/MenuDropdown.h"

#include "engine/core/GameObject.h"

namespace holms
{
engine::Dropdown* MenuDropdown::dropdown()
{
    if (!_dropdown)
        _dropdown.Reset(GetGameObject()->GetComponentInChildren<engine::Dropdown>(true));
    return _dropdown.Get();
}

}  // namespace holms
