/*
 * Copies a transform's local placement once; later moves of the transform don't reach the copy.
 */
#include "foundation/scene/TRS.h"

#include "engine/core/Transform.h"

namespace holms
{
TRS::TRS(const engine::Transform& tx)
    : _position(tx.GetLocalPosition()), _rotation(tx.GetLocalRotation()), _scale(tx.GetLocalScale())
{
}

}  // namespace holms
