#pragma once

namespace holms
{
/// Registers the types of flow/menus/ that content files name.
void RegisterFlowMenusTypes();

}  // namespace holms
