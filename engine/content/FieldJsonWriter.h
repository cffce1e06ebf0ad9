#pragma once

#include <string_view>

#include "engine/content/FieldCodec.h"

namespace engine
{
/// The visitor that writes one record's fields into a JSON object, in the order they are listed.
class FieldJsonWriter
{
public:
    /// `object` must be a JSON object and outlive the writer.
    FieldJsonWriter(Json& object, FieldContext& context);

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        FieldPathScope scope(context, name);
        Json* slot = Add(name);
        if (slot)
            WriteValue(value, *slot, context);
    }

private:
    /// A new member at the end; null (with an error) when a field of that name was already written.
    Json* Add(std::string_view name);

    Json& object;
    FieldContext& context;
};

template <HasFields T>
void WriteRecord(T& record, Json& out, FieldContext& context)
{
    CallBeforeSerialize(record);
    out = Json::object();
    FieldJsonWriter writer(out, context);
    record.Fields(writer);
}

}  // namespace engine
