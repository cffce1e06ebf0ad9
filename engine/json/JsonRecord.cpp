/*
 * Puts the rules for record text on top of `ParseJson` and turns collected field errors into log
 * lines.
 */
#include "engine/json/JsonRecord.h"

#include "engine/log/Log.h"

namespace engine
{
namespace json_record
{
bool ParseRecordText(std::string_view text, Json& out, std::string& error)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    {
        // Null marks empty text for `FromJsonOverwrite`; the text "null" itself fails the object
        // check below.
        out = nullptr;
        return true;
    }
    Json parsed;
    if (!ParseJson(text, parsed, &error))
        return false;
    if (!parsed.is_object())
    {
        error = std::string("expected a JSON object, found ") + std::string(JsonKindName(parsed));
        return false;
    }
    out = std::move(parsed);
    return true;
}

void LogFieldErrors(const FieldErrors& errors)
{
    for (const FieldError& each : errors.Kept())
        LogError("JSON record: " + each.ToString());
    // With 50 errors counted and 20 kept, the last line says "30 more field errors".
    if (errors.Count() > errors.Kept().size())
        LogError("JSON record: " + std::to_string(errors.Count() - errors.Kept().size()) +
                 " more field errors");
}

}  // namespace json_record
}  // namespace engine
