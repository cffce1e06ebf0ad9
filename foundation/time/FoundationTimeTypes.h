#pragma once

namespace holms
{
/// Registers the types of foundation/time/ that content files name.
void RegisterFoundationTimeTypes();

}  // namespace holms
