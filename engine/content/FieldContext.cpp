/*
 * Keeps the stack of names and indexes that leads to the current field and stores its text with
 * each error.
 */
#include "engine/content/FieldContext.h"

#include <cassert>

#include <fmt/format.h>

#include "engine/content/FieldErrors.h"

namespace engine
{
FieldContext::FieldContext(FieldErrors& errors) : errors(&errors) {}

void FieldContext::Error(std::string message)
{
    // The path is turned into text now, so later pops don't change a recorded error.
    errors->Add(Path(), std::move(message));
}

std::string FieldContext::Path() const
{
    std::string text;
    for (const Segment& segment : path)
    {
        if (segment.isIndex)
        {
            text += fmt::format("[{}]", segment.index);
            continue;
        }
        // No dot at the start or before an index: "items", 3, "id" gives "items[3].id".
        if (!text.empty())
            text += '.';
        text += segment.name;
    }
    return text;
}

void FieldContext::PushName(std::string_view name)
{
    path.push_back(Segment{name, 0, false});
}

void FieldContext::PushIndex(std::size_t index)
{
    path.push_back(Segment{{}, index, true});
}

void FieldContext::Pop()
{
    assert(!path.empty());
    path.pop_back();
}

}  // namespace engine
