#pragma once

// Records (types with a Fields member, see engine/content/Fields.h) to and from JSON text, by field
// name. This is the form of the save document and of the stored graphics settings.
//
// - `ToJson` writes every stored field under its name, in declared order, compact unless asked to
//   pretty-print. Nested records are objects; see FieldKinds.h for the form of every value kind.
// - `FromJsonOverwrite` parses the whole text first; when it is not a JSON object it reports why and
//   changes nothing. Otherwise members present overwrite their fields, absent ones leave them, unknown
//   ones are ignored. Empty text (nothing stored yet) is no error and changes nothing.
// - A member of the wrong kind keeps its field's value. These are not parse failures: they go to the
//   caller's error collector, or are logged as errors when the caller gives none.

#include <optional>
#include <string>
#include <string_view>

// Every stored-field kind, so that any record can be written and read where these are called.
#include "engine/content/ContentFields.h"

namespace engine
{
struct JsonWriteOptions
{
    /// Line breaks and four-space indentation instead of compact text (development builds).
    bool pretty = false;
};

namespace json_record
{
/// Parses record text: an object, or null for empty text. False with `error` set otherwise.
bool ParseRecordText(std::string_view text, Json& out, std::string& error);
/// Sends the field errors of a read to the log, one error line each.
void LogFieldErrors(const FieldErrors& errors);
}  // namespace json_record

/// The record's stored fields as JSON text. Runs the before-store hooks, hence the mutable record.
template <HasFields T>
std::string ToJson(T& record, const JsonWriteOptions& options = {})
{
    FieldErrors errors;
    FieldContext context(errors);
    Json document;
    WriteRecord(record, document, context);
    if (!errors.Empty())
        json_record::LogFieldErrors(errors);
    return DumpJson(document, options.pretty);
}

/// Overwrites the fields whose members the text holds. Returns false, with `error` (when given) saying
/// why, when the text is not a JSON object; the record is then untouched. `fieldErrors` (when given)
/// collects the members of the wrong kind instead of the log.
template <HasFields T>
bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr,
                       FieldErrors* fieldErrors = nullptr)
{
    Json document;
    std::string parseError;
    if (!json_record::ParseRecordText(text, document, parseError))
    {
        if (error)
            *error = std::move(parseError);
        return false;
    }
    if (document.is_null())
        return true;
    FieldErrors ownErrors;
    FieldErrors& errors = fieldErrors ? *fieldErrors : ownErrors;
    FieldContext context(errors);
    ReadRecord(document, record, context);
    if (!fieldErrors && !ownErrors.Empty())
        json_record::LogFieldErrors(ownErrors);
    return true;
}

/// A new record (from its defaults) overwritten from the text; none when the text is not a JSON object.
template <HasFields T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr,
                          FieldErrors* fieldErrors = nullptr)
{
    std::optional<T> record(std::in_place);
    if (!FromJsonOverwrite(text, *record, error, fieldErrors))
        return std::nullopt;
    return record;
}

}  // namespace engine
