#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
/// One problem met while reading or writing stored fields.
struct FieldError
{
    /// Where, as "settings.curve[2].time"; empty for the record itself.
    std::string path;
    /// What was wrong, e.g. "expected a number, found a string".
    std::string message;

    /// "path: message", or the message alone when the path is empty.
    std::string ToString() const;
};

/// The error collector a caller hands to a field reader or writer. It keeps the first `kMaxKept`
/// errors and counts the rest, so that a hostile input (a million wrong items) cannot make it grow
/// without bound.
class FieldErrors
{
public:
    static constexpr std::size_t kMaxKept = 100;

    void Add(std::string path, std::string message);
    void Clear();

    bool Empty() const { return total == 0; }
    /// Every error met, including those not kept.
    std::size_t Count() const { return total; }
    const std::vector<FieldError>& Kept() const { return kept; }

    /// One line per kept error, then "... and N more errors" when some were dropped.
    std::string ToString() const;

private:
    std::vector<FieldError> kept;
    std::size_t total = 0;
};

}  // namespace engine
