#include "engine/text/Format.h"

#include <algorithm>
#include <cstring>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
// Bounds on an item's index and width, so that a damaged format string cannot ask for a huge padding.
constexpr size_t kMaxIndex = 1000000;
constexpr size_t kMaxWidth = 100000;

struct Item
{
    size_t index = 0;
    size_t width = 0;
    bool leftAlign = false;
    std::string_view specifier;
    /// One past the closing brace.
    size_t end = 0;
};

bool ReadNumber(std::string_view format, size_t& pos, size_t limit, size_t& value)
{
    const size_t start = pos;
    value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9')
    {
        value = value * 10 + static_cast<size_t>(format[pos] - '0');
        if (value >= limit)
            return false;
        ++pos;
    }
    return pos > start;
}

/// The first '{' or '}' at or after `from`, or npos. (`find_first_of` searches its set once per character
/// of the text, which made it the formatter's single largest cost.) Short runs of text between items are
/// read a character at a time; longer ones, as in a statistics line, by `memchr` for each brace.
size_t FindBrace(std::string_view format, size_t from)
{
    constexpr size_t kShortRun = 16;
    const size_t shortEnd = std::min(format.size(), from + kShortRun);
    for (size_t i = from; i < shortEnd; ++i)
    {
        if (format[i] == '{' || format[i] == '}')
            return i;
    }
    if (shortEnd >= format.size())
        return std::string_view::npos;
    const char* const start = format.data() + shortEnd;
    const size_t rest = format.size() - shortEnd;
    const void* open = std::memchr(start, '{', rest);
    // A closing brace beyond the next opening one does not matter: search only up to that.
    const size_t openAt = open ? static_cast<size_t>(static_cast<const char*>(open) - start) : rest;
    if (const void* close = std::memchr(start, '}', openAt))
        return shortEnd + static_cast<size_t>(static_cast<const char*>(close) - start);
    return open ? shortEnd + openAt : std::string_view::npos;
}

void SkipSpaces(std::string_view format, size_t& pos)
{
    while (pos < format.size() && format[pos] == ' ')
        ++pos;
}

/// Reads "{index[,width][:specifier]}" starting at the opening brace at `start`.
bool ReadItem(std::string_view format, size_t start, Item& item)
{
    size_t pos = start + 1;
    if (!ReadNumber(format, pos, kMaxIndex, item.index))
        return false;
    SkipSpaces(format, pos);
    if (pos < format.size() && format[pos] == ',')
    {
        ++pos;
        SkipSpaces(format, pos);
        if (pos < format.size() && format[pos] == '-')
        {
            item.leftAlign = true;
            ++pos;
        }
        if (!ReadNumber(format, pos, kMaxWidth, item.width))
            return false;
        SkipSpaces(format, pos);
    }
    if (pos < format.size() && format[pos] == ':')
    {
        const size_t specStart = pos + 1;
        const size_t close = FindBrace(format, specStart);
        if (close == std::string_view::npos || format[close] != '}')
            return false;
        item.specifier = format.substr(specStart, close - specStart);
        pos = close;
    }
    if (pos >= format.size() || format[pos] != '}')
        return false;
    item.end = pos + 1;
    return true;
}

/// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text)
{
    size_t count = 0;
    for (char c : text)
    {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

void NoteProblem(std::string& problem, std::string text)
{
    if (problem.empty())
        problem = std::move(text);
}

}  // namespace

void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args)
{
    std::string problem;
    std::string padded;
    size_t i = 0;
    while (i < format.size())
    {
        const size_t brace = FindBrace(format, i);
        if (brace == std::string_view::npos)
        {
            out.append(format.substr(i));
            break;
        }
        out.append(format.substr(i, brace - i));
        i = brace;
        const char c = format[i];
        if (i + 1 < format.size() && format[i + 1] == c)
        {
            out.push_back(c);
            i += 2;
            continue;
        }
        Item item;
        if (c == '}' || !ReadItem(format, i, item))
        {
            NoteProblem(problem, "is malformed at character " + std::to_string(i) +
                                     "; the text there is kept as written");
            out.push_back(c);
            ++i;
            continue;
        }
        i = item.end;

        std::string* target = item.width > 0 ? &padded : &out;
        const size_t startSize = target->size();
        if (item.index >= args.size())
        {
            NoteProblem(problem, "has no argument for item {" + std::to_string(item.index) + "} (" +
                                     std::to_string(args.size()) + " given); the item is left empty");
        }
        else
        {
            std::string specifierProblem;
            if (!args[item.index].AppendTo(*target, item.specifier, &specifierProblem))
                NoteProblem(problem, "at item {" + std::to_string(item.index) + "}: " + specifierProblem);
        }
        if (item.width > 0)
        {
            const size_t length = CharacterCount(std::string_view(padded).substr(startSize));
            const size_t fill = length < item.width ? item.width - length : 0;
            if (!item.leftAlign)
                out.append(fill, ' ');
            out.append(padded);
            if (item.leftAlign)
                out.append(fill, ' ');
            padded.clear();
        }
    }
    if (!problem.empty())
        LogWarning("Format string \"" + std::string(format) + "\" " + problem);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    AppendFormatList(out, format, args);
    return out;
}

}  // namespace engine
