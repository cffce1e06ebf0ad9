/*
 * Recomputes the object's place from the target's transform on each call; without a target the
 * object stays put.
 */
#include "camera/followers/MimicPositionWithOffset.h"

namespace holms
{
void MimicPositionWithOffset::Start()
{
    Mimic();
}

void MimicPositionWithOffset::Update()
{
    Mimic();
}

void MimicPositionWithOffset::Mimic()
{
    if (const engine::Transform* from = target.Get())
        GetTransform()->SetPosition(from->TransformPoint(offset));
}

}  // namespace holms
