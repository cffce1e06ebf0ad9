/*
 * Backs the list templates with plain functions for error logging, random draws and text
 * comparison, plus two searches over text. The report functions only log and return, so the
 * calling operation still has to give its own fallback result. IndexOf decides equality through
 * detail::TextEquals.
 */
#include "foundation/collections/ListUtils.h"

#include <string>

#include "engine/log/LogFormat.h"
#include "engine/random/Random.h"
#include "engine/text/TextUtils.h"

namespace holms
{
namespace ListUtils
{
void detail::ReportIndexOutOfRange(std::string_view operation, std::int64_t index, std::int64_t count)
{
    engine::LogErrorFormat("{0}: index {1} is out of range for a list of {2} items", operation, index, count);
}

int detail::RandomRange(int min, int max)
{
    // `max` is exclusive: ShuffledList::Shuffle passes (i, count), so with i = 2 and count = 3 the
    // draw can only be 2, a valid index.
    return engine::Random::Range(min, max);
}

bool detail::TextEquals(std::string_view a, std::string_view b, StringComparison comparison)
{
    // Culture and ordinal variants are not told apart; the comparison mode only decides whether
    // case counts.
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase)
        return a == b;
    return engine::EqualsIgnoreCase(a, b);
}

void detail::ReportAbsentHashItem(int index)
{
    engine::LogError("GetListHash: the item at index " + std::to_string(index) +
                     " is absent and has no hash code");
}

void detail::ReportNegativeBatchSize(int batchSize)
{
    engine::LogErrorFormat("Batch: the batch size {0} is negative", batchSize);
}

int IndexOf(const std::vector<std::string>& list, std::string_view text, StringComparison comparison)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (detail::TextEquals(list[i], text, comparison))
            return static_cast<int>(i);
    }
    // Reached for an empty list too; with duplicates the first index has already been returned.
    return -1;
}

int Count(std::string_view text, char character)
{
    int count = 0;
    for (char c : text)
    {
        if (c == character)
            ++count;
    }
    return count;
}

}  // namespace ListUtils
}  // namespace holms
