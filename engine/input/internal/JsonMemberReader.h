#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/content/FieldErrors.h"
#include "engine/json/Json.h"

namespace engine::internal
{
/// Reads members of a parsed JSON document of the input formats by kind, reporting each problem with
/// its path ("events[3].value: expected a number, found a string") to a field-error collector. Never
/// throws.
class JsonMemberReader
{
public:
    explicit JsonMemberReader(FieldErrors& errors) : errors(errors) {}

    void Error(std::string path, std::string message) { errors.Add(std::move(path), std::move(message)); }

    /// Reports every member of `object` whose name is not in `allowed`.
    void CheckMembers(const Json& object, std::string_view path,
                      std::initializer_list<std::string_view> allowed);

    // Each reads `object[key]` into `out`: true when present and of the right kind. An absent member is
    // an error only when `required`; a member of the wrong kind always is, and leaves `out` alone.

    bool Int(const Json& object, std::string_view path, std::string_view key, int& out, bool required);
    /// Finite numbers only.
    bool Float(const Json& object, std::string_view path, std::string_view key, float& out, bool required);
    bool String(const Json& object, std::string_view path, std::string_view key, std::string& out,
                bool required);
    bool Bool(const Json& object, std::string_view path, std::string_view key, bool& out, bool required);
    /// The member when it is an array, else null (with an error when present or required).
    const Json* Array(const Json& object, std::string_view path, std::string_view key, bool required);

    /// Parses `text` into `root`; a syntax fault or a document that is not an object is reported at the
    /// empty path and returns false.
    static bool ParseObject(std::string_view text, Json& root, FieldErrors& errors);
    static std::string Member(std::string_view path, std::string_view key);
    static std::string Index(std::string_view path, std::size_t index);
    /// A JSON integer within 32 bits.
    static bool ToInt(const Json& value, int& out);

private:
    const Json* Find(const Json& object, std::string_view path, std::string_view key, bool required);

    FieldErrors& errors;
};

}  // namespace engine::internal
