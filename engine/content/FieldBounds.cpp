/*
 * Holds floating-point fields within their bounds and words the reports of all the bound checks. A
 * report takes its location from the context's path, so the field or item has to be on the path
 * when the error is raised and off it afterwards.
 */
#include "engine/content/FieldBounds.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/content/FieldContext.h"
#include "engine/text/NumberText.h"

namespace engine
{
template <std::floating_point T>
void FieldBounds::operator()(std::string_view name, T& value, T min, T max)
{
    // NaN fails both comparisons, so it goes on to be replaced.
    if (value >= min && value <= max)
        return;
    // Clamping NaN would return NaN, so zero is clamped instead: bounds 1 to 5 give 1, and -5 to
    // -1 give -1.
    const T used = std::isnan(value) ? std::clamp(T(0), min, max) : std::clamp(value, min, max);
    Report(name, ToString(value), ToString(min), ToString(max), ToString(used));
    value = used;
}

// The template's body is visible only here, so other files link against these two instantiations.
template void FieldBounds::operator()(std::string_view, float&, float, float);
template void FieldBounds::operator()(std::string_view, double&, double, double);

void FieldBounds::EnterItem(std::string_view name, std::size_t index)
{
    context.PushName(name);
    context.PushIndex(index);
}

void FieldBounds::LeaveItem()
{
    context.Pop();
    context.Pop();
}

void FieldBounds::Report(std::string_view name, const std::string& value, const std::string& min,
                         const std::string& max, const std::string& used)
{
    // An empty name is the item already on the path (see `Each`).
    if (!name.empty())
        context.PushName(name);
    context.Error(
        fmt::format("{} is outside the bounds of this field ({} to {}); {} is used", value, min, max, used));
    if (!name.empty())
        context.Pop();
}

void FieldBounds::ReportCount(std::string_view name, std::size_t count, std::size_t max)
{
    FieldPathScope scope(context, name);
    context.Error(fmt::format(
        "{} items are more than this field may hold ({}); the items past it are dropped", count, max));
}

}  // namespace engine
