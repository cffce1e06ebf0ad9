/*
 * Captures a transform's world pose as a plain value and blends two such poses.
 */
#include "stagetime/QuantTx.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"

namespace holms
{
QuantTx::QuantTx(const engine::Transform* transform)
{
    // A null transform leaves the member defaults: position 0 and identity rotation.
    if (transform)
    {
        pos = transform->GetPosition();
        rot = transform->GetRotation();
    }
}

QuantTx QuantTx::Lerp(const QuantTx& a, const QuantTx& b, float ratio)
{
    // With ratio 0.25, x positions 0 and 8 give 2.
    return {engine::Lerp(a.pos, b.pos, ratio), engine::Slerp(a.rot, b.rot, ratio)};
}

}  // namespace holms
