/*
 * Moves its own object towards the tracked lantern on every update, pulled aside to the closest
 * object of the lantern's holder by as much as the response curve gives for that object's weight.
 * Without a lantern the object stays where it is.
 */
#include "camera/LanternCameraLightMagnet.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "interaction/InteractiveObject.h"
#include "interaction/Lantern.h"
#include "interaction/LanternHolder.h"
#include "stagetime/TimeTypeUtils.h"

namespace holms
{
void LanternCameraLightMagnet::Update()
{
    const Lantern* tracked = lantern.Get();
    if (!tracked)
        return;
    engine::Vector3 target = tracked->transform()->GetPosition();
    if (const LanternHolder* holder = tracked->lanternHolder())
    {
        float weight = 0.0f;
        if (InteractiveObject* closest = holder->GetClosestObject(weight))
            target = engine::Lerp(target, closest->GetTransform()->GetPosition(),
                                  nearLightResponse.Evaluate(weight));
    }
    engine::Transform* self = GetTransform();
    // Covers a share of the remaining distance: with lerpTime 0.5 and a 0.1 second step, a fifth
    // of it. A lerpTime of 0 jumps straight there.
    if (lerpTime > 0.0f)
        target = engine::Lerp(self->GetPosition(), target,
                              engine::Mathf::Clamp01(TimeTypeUtils::GetDeltaTime(lerpTimeType) / lerpTime));
    self->SetPosition(target);
}

}  // namespace holms
