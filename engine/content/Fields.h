#pragma once

// The stored-field protocol. Every component, data asset and serialisable value type lists the fields
// it stores once, in declared order, in one member template:
//
//     struct GamePreferences
//     {
//         template <class V>
//         void Fields(V& v)
//         {
//             v("musicVolume", musicVolume);
//             v("soundVolume", soundVolume);
//             v("vibrationEnabled", vibrationEnabled);
//         }
//
//         float musicVolume = 1.0f;
//         float soundVolume = 1.0f;
//         bool vibrationEnabled = true;
//     };
//
// - The name given to `v` is the stored name (scene files, data assets and JSON records use it); it is
//   the member's own name unless the stored form says otherwise.
// - Defaults are the member initialisers: a reader only overwrites what its input holds.
// - A derived type lists its base's fields first: `Base::Fields(v);` then its own.
// - Fields not listed are not stored (events, caches, run-time state).
// - Every visitor calls `v(name, member)` with a mutable member and never keeps the reference. Writers
//   only read the member, but they may run the before-store hook, so writing needs a mutable record.
// - Optional hooks, found at compile time: `void OnBeforeSerialize()` runs before a writer visits the
//   fields, `void OnAfterDeserialize()` after a reader has visited them (nested records included, inner
//   ones first).
//
// This header is all a type needs to declare its fields; the readers, writers and value kinds live in
// FieldKinds.h and the JSON record functions in engine/json/JsonRecord.h.

#include <string_view>

namespace engine
{
namespace fields_detail
{
/// Stands in for any visitor when testing whether a type lists fields.
struct AnyVisitor
{
    template <class T>
    void operator()(std::string_view, T&)
    {
    }
};
}  // namespace fields_detail

/// A type that lists its stored fields through `template <class V> void Fields(V& v)`.
template <class T>
concept HasFields = requires(T& record, fields_detail::AnyVisitor& visitor)
{
    record.Fields(visitor);
};

template <class T>
concept HasBeforeSerialize = requires(T& record)
{
    record.OnBeforeSerialize();
};

template <class T>
concept HasAfterDeserialize = requires(T& record)
{
    record.OnAfterDeserialize();
};

/// Runs the before-store hook when the type has one.
template <class T>
void CallBeforeSerialize(T& record)
{
    if constexpr (HasBeforeSerialize<T>)
        record.OnBeforeSerialize();
}

/// Runs the after-load hook when the type has one.
template <class T>
void CallAfterDeserialize(T& record)
{
    if constexpr (HasAfterDeserialize<T>)
        record.OnAfterDeserialize();
}

}  // namespace engine
