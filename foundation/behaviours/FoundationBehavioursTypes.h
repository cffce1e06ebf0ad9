#pragma once

namespace holms
{
/// Registers the types of foundation/behaviours/ that content files name.
void RegisterFoundationBehavioursTypes();

}  // namespace holms
