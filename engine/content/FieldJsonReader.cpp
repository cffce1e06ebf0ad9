/*
 * Looks up members for the field visitor and notes the names found, so that a final pass can
 * report members no field took.
 */
#include "engine/content/FieldJsonReader.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine
{
FieldJsonReader::FieldJsonReader(const Json& object, FieldContext& context) : object(object), context(context)
{
}

const Json* FieldJsonReader::Take(std::string_view name)
{
    const auto found = object.find(name);
    if (found == object.end())
        return nullptr;
    // Only a view is stored, so the characters behind `name` must stay alive until FinishRecord
    // has compared them.
    if (context.reportUnknownMembers)
        taken.push_back(name);
    return &found.value();
}

void FieldJsonReader::FinishRecord()
{
    if (!context.reportUnknownMembers)
        return;
    for (const auto& [key, value] : object.items())
    {
        if (std::find(taken.begin(), taken.end(), std::string_view(key)) != taken.end())
            continue;
        FieldPathScope scope(context, key);
        context.Error("not a stored field of this type");
    }
}

}  // namespace engine
