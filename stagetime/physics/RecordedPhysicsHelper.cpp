/*
 * Holds the stateless arithmetic shared by the single-body and multi-body recordings: blending
 * neighbouring samples and cutting lists. The fraction form of `Trim` converts to indexes and
 * hands over to the index form.
 */
#include "stagetime/physics/RecordedPhysicsHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace holms
{
QuantTx RecordedPhysicsHelper::CalculateAtTime(std::span<const QuantTx> array, float step, float time,
                                               bool looped)
{
    if (array.empty())
        return {};
    // The negated comparison also catches a step that is NaN.
    if (!(step > 0.0f) || !std::isfinite(time))
        return array.front();
    const double scaled = static_cast<double>(time) / step;
    // The clamp keeps the cast to a 64-bit integer in range when a tiny step makes the quotient
    // huge.
    const double whole = std::clamp(std::floor(scaled), -1e15, 1e15);
    // With step 0.1, time 0.25 scales to 2.5, so samples 2 and 3 are blended half and half.
    const auto ratio = static_cast<float>(scaled - whole);
    const auto i = static_cast<int64_t>(whole);
    const auto n = static_cast<int64_t>(array.size());
    // The remainder keeps the sign of `k`, hence the second step: with 4 samples, -1 gives -1 + 4
    // = 3.
    const auto index = [&](int64_t k)
    { return static_cast<size_t>(looped ? ((k % n) + n) % n : std::clamp<int64_t>(k, 0, n - 1)); };
    return QuantTx::Lerp(array[index(i)], array[index(i + 1)], ratio);
}

std::vector<QuantTx> RecordedPhysicsHelper::Trim(std::span<const QuantTx> transformHistory,
                                                 const FloatRange& range)
{
    const auto length = static_cast<float>(transformHistory.size());
    const auto keepCount = engine::Mathf::CeilToInt((range.to - range.from) * length);
    const auto fromIndex = engine::Mathf::FloorToInt(length * range.from);
    return Trim(transformHistory, fromIndex, keepCount);
}

std::vector<QuantTx> RecordedPhysicsHelper::Trim(std::span<const QuantTx> transformHistory, int fromIndex,
                                                 int keepCount)
{
    const auto length = static_cast<int>(transformHistory.size());
    if (fromIndex < 0 || fromIndex >= length || keepCount <= 0)
        return {};
    // Shortens the count at the list's end: 5 poses from index 8 of 10 become 2.
    const int count = std::min(keepCount, length - fromIndex);
    return {transformHistory.begin() + fromIndex, transformHistory.begin() + fromIndex + count};
}

}  // namespace holms
