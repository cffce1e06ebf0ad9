#pragma once

// The extension point of the value kinds. A stored field of type T is read and written by
// `FieldCodec<T>`; FieldKinds.h gives the built-in kinds, and any other type gets its codec by
// specialising the template in namespace engine, next to the type:
//
//     template <>
//     struct engine::FieldCodec<Color>
//     {
//         static void Write(const Color& value, Json& out, FieldContext& context);
//         static void Read(const Json& in, Color& value, FieldContext& context);
//     };
//
// Contract of a codec:
// - `Write` replaces `out` with the value's one textual form. It may report through `context.Error`
//   (a reference the file cannot express, say) and must still leave a readable value in `out`.
// - `Read` overwrites `value` from `in` when `in` has the right form. When it has not, it reports
//   through `context.Error` (the context knows the path) and leaves `value` as it was. It never throws.
// - Codecs of compound values call `ReadValue` / `WriteValue` for their parts, putting each part on
//   the path with a `FieldPathScope`.
//
// A type with a `Fields` member needs no codec: it is a nested record (an object, one member per field).

#include <type_traits>

#include "engine/content/FieldContext.h"
#include "engine/content/Fields.h"
#include "engine/json/Json.h"

namespace engine
{
template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct FieldCodec
{
    static_assert(
        kAlwaysFalse<T>,
        "this type is not a stored-field kind: give it a Fields member or specialise engine::FieldCodec");
};

/// Reads a nested record from a JSON object: present members overwrite their fields, absent ones keep
/// them; then the after-load hook runs. Anything but an object is reported and changes nothing.
template <HasFields T>
void ReadRecord(const Json& in, T& record, FieldContext& context);

/// Writes a record as a JSON object, its fields in declared order, after running the before-store hook.
template <HasFields T>
void WriteRecord(T& record, Json& out, FieldContext& context);

template <class T>
void ReadValue(const Json& in, T& value, FieldContext& context)
{
    FieldCodec<std::remove_cv_t<T>>::Read(in, value, context);
}

template <class T>
void WriteValue(T& value, Json& out, FieldContext& context)
{
    FieldCodec<std::remove_cv_t<T>>::Write(value, out, context);
}

}  // namespace engine
