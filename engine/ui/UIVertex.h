#pragma once

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// One vertex of a UI mesh: its position in the graphic's own space, its tint and its texture
/// coordinate.
struct UIVertex
{
    Vector3 position{0.0f, 0.0f, 0.0f};
    Color color = Color::White();
    Vector2 uv0{0.0f, 0.0f};
};

}  // namespace engine
