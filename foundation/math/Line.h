#pragma once

#include <string>

#include "engine/math/MathTypes.h"

namespace holms
{
/// A 2D segment from A to B.
struct Line
{
    Line() = default;
    Line(const engine::Vector2& a, const engine::Vector2& b) : A(a), B(b) {}

    /// "[Line (ax, ay)->(bx, by)]".
    std::string ToString() const;

    engine::Vector2 A{0.0f, 0.0f};
    engine::Vector2 B{0.0f, 0.0f};
};

}  // namespace holms
