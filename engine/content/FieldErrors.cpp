/*
 * Keeps a capped list of field errors beside a full count, and formats both as text.
 */
#include "engine/content/FieldErrors.h"

#include <fmt/format.h>

namespace engine
{
std::string FieldError::ToString() const
{
    return path.empty() ? message : fmt::format("{}: {}", path, message);
}

void FieldErrors::Add(std::string path, std::string message)
{
    ++total;
    if (kept.size() < kMaxKept)
        kept.push_back(FieldError{std::move(path), std::move(message)});
}

void FieldErrors::Clear()
{
    kept.clear();
    total = 0;
}

std::string FieldErrors::ToString() const
{
    std::string text;
    for (const FieldError& error : kept)
    {
        if (!text.empty())
            text += '\n';
        text += error.ToString();
    }
    // `total` counts on past the cap: after 103 errors `kept` holds 100, and this adds "... and 3
    // more errors".
    if (total > kept.size())
        text += fmt::format("\n... and {} more errors", total - kept.size());
    return text;
}

}  // namespace engine
