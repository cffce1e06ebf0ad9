#pragma once

namespace holms
{
/// Registers the types of splines/ that content files name.
void RegisterSplineTypes();

}  // namespace holms
