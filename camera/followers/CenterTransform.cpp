/*
 * Rewrites the local position every frame, so a move made by other code lasts only until the next
 * update.
 */
#include "camera/followers/CenterTransform.h"

#include "engine/core/Transform.h"

namespace holms
{
namespace
{
void Pin(engine::Transform* transform)
{
    transform->SetLocalPosition(engine::Vector3(CenterTransform::kPinnedCoordinate));
}
}  // namespace

void CenterTransform::Start()
{
    Pin(GetTransform());
}

void CenterTransform::Update()
{
    Pin(GetTransform());
}

}  // namespace holms
