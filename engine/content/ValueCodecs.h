#pragma once

// Stored-field kinds of the engine's value types beyond FieldKinds.h. Each has one written form;
// readers also take the forms listed, and report anything else (the field keeps its value).
//
// | kind           | written as                                   | also read from                     |
// |----------------|----------------------------------------------|------------------------------------|
// | Color          | [r, g, b, a]                                 | [r, g, b] (alpha 1); {"r","g","b", |
// |                |                                              | "a"} ("a" optional); "#RRGGBB(AA)" |
// | Color32        | "#RRGGBBAA" (hex digits, either case)        | "#RRGGBB" (alpha FF);              |
// |                |                                              | [r, g, b, a] bytes 0..255          |
// | Rect           | [x, y, width, height]                        | {"x","y","width","height"}         |
// | Bounds         | {"center": [x, y, z], "extents": [x, y, z]}  |                                    |
// | AnimationCurve | {"keys": [key, ...], "preWrapMode": "Clamp", | members may be left out (they keep |
// |                |  "postWrapMode": "Clamp"}                    | their values); wrap modes by       |
// |                | key: [time, value, inTangent, outTangent]    | number 0..2; a key [time, value]   |
// |                | or, when a tangent mode is not Free,         | (flat tangents)                    |
// |                | [time, value, in, out, leftMode, rightMode]  |                                    |
// |                | wrap modes: "Clamp", "Loop", "PingPong";     |                                    |
// |                | tangent modes 0 Free, 1 Smooth, 2 Linear,    |                                    |
// |                | 3 Stepped                                    |                                    |
// | Gradient       | {"colorKeys": [[time, r, g, b], ...],        | members may be left out; mode by   |
// |                |  "alphaKeys": [[time, alpha], ...],          | number 0..1                        |
// |                |  "mode": "Blend" | "Fixed"}                  |                                    |
//
// Colours, rectangles and bounds change wholly or not at all. A curve key that cannot be read, or
// whose time is not finite, is reported and left out; so is a gradient key. Curve keys are sorted by
// time after reading (equal times keep their order), gradient key times clamped into 0..1.

#include "engine/content/FieldKinds.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/curve/Gradient.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace engine
{
template <>
struct FieldCodec<Color>
{
    static void Write(const Color& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Color& value, FieldContext& context);
};

template <>
struct FieldCodec<Color32>
{
    static void Write(const Color32& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Color32& value, FieldContext& context);
};

template <>
struct FieldCodec<Rect>
{
    static void Write(const Rect& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Rect& value, FieldContext& context);
};

template <>
struct FieldCodec<Bounds>
{
    static void Write(const Bounds& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Bounds& value, FieldContext& context);
};

template <>
struct FieldCodec<AnimationCurve>
{
    static void Write(const AnimationCurve& value, Json& out, FieldContext& context);
    static void Read(const Json& in, AnimationCurve& value, FieldContext& context);
};

template <>
struct FieldCodec<Gradient>
{
    static void Write(const Gradient& value, Json& out, FieldContext& context);
    static void Read(const Json& in, Gradient& value, FieldContext& context);
};

}  // namespace engine
