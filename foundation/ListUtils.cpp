/*
 * Searches and counts in lists and text, and holds the error reports for bad list arguments. Text
 * matching goes through one comparison helper, which the list search calls for each item until one
 * matches. The report functions only log and return, so the caller still has to deal with the bad
 * value.
 */
#include "foundation/ListUtils.h"

#include <string>

#include "engine/log/Log.h"

namespace holms
{
namespace ListUtils
{
namespace
{
// Shifts A to Z only, so 'Q' becomes 'q'; every other byte, including those of accented letters,
// comes back unchanged.
char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

void detail::ReportIndexOutOfRange(std::string_view operation, std::int64_t index, std::int64_t count)
{
    engine::LogError(std::string(operation) + ": index " + std::to_string(index) +
                     " is out of range for a list of " + std::to_string(count) + " items");
}

int detail::RandomRange(int min, int max)
{
    // FIXME(fvalues): the engine's shared generator
    return max <= min ? min : min;
}

bool detail::TextEquals(std::string_view a, std::string_view b, StringComparison comparison)
{
    // The three case-blind modes behave alike here: no culture rules apply, only the ASCII
    // folding.
    const bool ignoreCase = comparison == StringComparison::CurrentCultureIgnoreCase ||
                            comparison == StringComparison::InvariantCultureIgnoreCase ||
                            comparison == StringComparison::OrdinalIgnoreCase;
    if (!ignoreCase)
        return a == b;
    // Folding maps one byte to one byte, so texts of different length can't match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

void detail::ReportAbsentHashItem(int index)
{
    engine::LogError("GetListHash: the item at index " + std::to_string(index) +
                     " is absent and has no hash code");
}

void detail::ReportNegativeBatchSize(int batchSize)
{
    engine::LogError("Batch: the batch size " + std::to_string(batchSize) + " is negative");
}

int IndexOf(const std::vector<std::string>& list, std::string_view text, StringComparison comparison)
{
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        if (detail::TextEquals(list[i], text, comparison))
            return static_cast<int>(i);
    }
    // Also the result for an empty list.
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
