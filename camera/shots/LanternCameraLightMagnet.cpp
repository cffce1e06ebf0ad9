/*
 * Moves its own transform each update to a point between the lantern and the closest interactable,
 * so that shots can track it like any other marker. Without a lantern it stays where it is.
 */
#include "camera/shots/LanternCameraLightMagnet.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/clock/TimeTypeUtils.h"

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
        // The pull is applied before the easing, so a change of closest object is smoothed too
        // when `lerpTime` is above 0.
        if (InteractiveObject* closest = holder->GetClosestObject(weight))
            target = engine::Lerp(target, closest->GetTransform()->GetPosition(),
                                  nearLightResponse.Evaluate(weight));
    }
    engine::Transform* self = GetTransform();
    // The current position is the only easing state, so each frame covers a share of what is left:
    // 0.1 s with a `lerpTime` of 0.5 closes a fifth of the distance.
    if (lerpTime > 0.0f)
        target = engine::Lerp(self->GetPosition(), target,
                              engine::Mathf::Clamp01(TimeTypeUtils::GetDeltaTime(lerpTimeType) / lerpTime));
    self->SetPosition(target);
}

}  // namespace holms
