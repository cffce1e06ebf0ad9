/*
 * Copies a transform's position and rotation into a plain value, which doesn't follow the
 * transform afterwards, and blends two such values.
 */
#include "stagetime/physics/QuantTx.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

namespace holms
{
QuantTx::QuantTx(const engine::Transform& transform)
    : pos(transform.GetPosition()), rot(transform.GetRotation())
{
}

QuantTx::QuantTx(const engine::Transform* transform)
{
    if (transform)
        *this = QuantTx(*transform);
}

QuantTx QuantTx::Lerp(const QuantTx& a, const QuantTx& b, float ratio)
{
    // Slerp clamps too; the position is clamped here to match.
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    // Heights 2 and 4 give 2.5 at ratio 0.25, and 4 at ratio 1.5.
    return QuantTx(engine::Lerp(a.pos, b.pos, t), engine::Slerp(a.rot, b.rot, t));
}

}  // namespace holms
