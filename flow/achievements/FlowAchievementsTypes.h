#pragma once

namespace holms
{
/// Registers the types of flow/achievements/ that content files name.
void RegisterFlowAchievementsTypes();

}  // namespace holms
