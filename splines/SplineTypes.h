#pragma once

namespace holms
{
/// Registers the spline layer's components and data assets with the type registry, so that content
/// files can name them.
void RegisterSplineTypes();

}  // namespace holms
