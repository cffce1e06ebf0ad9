#pragma once

#include <string_view>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/content/FieldCodec.h"

namespace engine
{
/// The visitor that reads one record's fields from a JSON object. A member present overwrites its
/// field through the field's codec; an absent one leaves the field alone.
class FieldJsonReader
{
public:
    /// `object` must be a JSON object and outlive the reader.
    FieldJsonReader(const Json& object, FieldContext& context);

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        const Json* member = Take(name);
        if (!member)
            return;
        FieldPathScope scope(context, name);
        ReadValue(*member, value, context);
    }

    /// Reports every member of the object that no field asked for (when the context wants them).
    void FinishRecord();

private:
    /// The member of that name, remembering that it was asked for; null when absent.
    const Json* Take(std::string_view name);

    const Json& object;
    FieldContext& context;
    std::vector<std::string_view> taken;
};

template <HasFields T>
void ReadRecord(const Json& in, T& record, FieldContext& context)
{
    if (!in.is_object())
    {
        context.Error(std::string("expected an object, found ") + std::string(JsonKindName(in)));
        return;
    }
    FieldJsonReader reader(in, context);
    record.Fields(reader);
    reader.FinishRecord();
    if constexpr (HasFieldBounds<T>)
    {
        FieldBounds bounds(context);
        record.BoundFields(bounds);
    }
    CallAfterDeserialize(record);
}

}  // namespace engine
