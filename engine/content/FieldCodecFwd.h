#pragma once

// What a header needs to declare the codec of its own value kind (see FieldCodec.h) without the JSON
// library's definitions: the codec's functions are defined in the type's source file.

#include "engine/json/JsonFwd.h"

namespace engine
{
class FieldContext;

template <class T>
struct FieldCodec;

}  // namespace engine
