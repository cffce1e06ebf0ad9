#include "splines/ISplineRange.h"

#include "engine/spline/Spline.h"

namespace holms
{
std::int32_t ISplineRange::HashOf(const engine::Spline* spline, const FloatRange& params)
{
    // A range without a spline hashes its spline as 0.
    const auto splineHash = static_cast<std::uint32_t>(spline ? spline->GetHashCode() : 0);
    return static_cast<std::int32_t>(splineHash + 31u * static_cast<std::uint32_t>(params.GetHashCode()));
}

}  // namespace holms
