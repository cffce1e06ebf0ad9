#include "engine/content/FieldJsonWriter.h"

#include <cassert>

namespace engine
{
FieldJsonWriter::FieldJsonWriter(Json& object, FieldContext& context) : object(object), context(context) {}

Json* FieldJsonWriter::Add(std::string_view name)
{
    const auto [where, added] = object.emplace(std::string(name), nullptr);
    if (!added)
    {
        // Two fields under one stored name: a mistake in the type's field list.
        assert(!"a field name is listed twice");
        context.Error("listed twice in the type's fields; only the first is written");
        return nullptr;
    }
    return &where.value();
}

}  // namespace engine
