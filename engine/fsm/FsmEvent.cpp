/*
 * Stores an event input as its bare name; null reads as unset, while a value of another kind is
 * reported and leaves the old name in place.
 */
#include "engine/fsm/FsmEvent.h"

#include "engine/content/FieldKinds.h"

namespace engine
{
void FieldCodec<FsmEvent>::Write(const FsmEvent& value, Json& out, FieldContext&)
{
    out = value.name;
}

void FieldCodec<FsmEvent>::Read(const Json& in, FsmEvent& value, FieldContext& context)
{
    if (in.is_null())
    {
        value.name.clear();
        return;
    }
    if (!in.is_string())
    {
        field_kinds::ReportWrongKind(in, "an event name (a string)", context);
        return;
    }
    value.name = in.get<std::string>();
}

}  // namespace engine
