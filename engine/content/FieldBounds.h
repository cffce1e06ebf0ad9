#pragma once

// Bounds of stored fields. A count, a size, a length, a duration or an iteration number read from a file
// drives a loop or an allocation: one too large made a frame take minutes or the memory run out. A
// record holds such fields within their bounds in one member, which the readers call after its fields
// are read (before the after-load hook):
//
//     void BoundFields(engine::FieldBounds& bounds)
//     {
//         bounds("_iterations", _iterations, 0, kMaxIterations);
//         bounds("deathTime", deathTime, 0.0f, kMaxSeconds);
//     }
//
// A value outside its bounds is a problem of that field (with the file and object where the reader
// knows them: `holms check-content` reports it), and the nearest bound takes its place. A float that is
// not a number takes the bound nearest zero.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class FieldContext;

class FieldBounds
{
public:
    /// `context` must outlive the object.
    explicit FieldBounds(FieldContext& context) : context(context) {}

    template <std::integral T>
    void operator()(std::string_view name, T& value, T min, T max)
    {
        if (value < min)
        {
            Report(name, std::to_string(value), std::to_string(min), std::to_string(max),
                   std::to_string(min));
            value = min;
        }
        else if (value > max)
        {
            Report(name, std::to_string(value), std::to_string(min), std::to_string(max),
                   std::to_string(max));
            value = max;
        }
    }
    /// Floats and doubles (instantiated in FieldBounds.cpp).
    template <std::floating_point T>
    void operator()(std::string_view name, T& value, T min, T max);
    /// Each number of a list within [min, max].
    template <class T>
    void Each(std::string_view name, std::vector<T>& list, T min, T max)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
        {
            if (list[i] >= min && list[i] <= max)
                continue;
            EnterItem(name, i);
            (*this)(std::string_view(), list[i], min, max);
            LeaveItem();
        }
    }
    /// A list of at most `max` items: the items past it are dropped.
    template <class T>
    void Count(std::string_view name, std::vector<T>& list, std::size_t max)
    {
        if (list.size() <= max)
            return;
        ReportCount(name, list.size(), max);
        list.resize(max);
    }

    FieldContext& Context() const { return context; }

private:
    void Report(std::string_view name, const std::string& value, const std::string& min,
                const std::string& max, const std::string& used);
    void ReportCount(std::string_view name, std::size_t count, std::size_t max);
    void EnterItem(std::string_view name, std::size_t index);
    void LeaveItem();

    FieldContext& context;
};

/// A record that bounds some of its fields (see above).
template <class T>
concept HasFieldBounds = requires(T& record, FieldBounds& bounds)
{
    record.BoundFields(bounds);
};

}  // namespace engine
