#include "camera/followers/SmoothMimicRotation.h"

#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"

namespace holms
{
void SmoothMimicRotation::Update()
{
    const engine::Transform* goal = _targetRotation.Get();
    // Without a target there is nothing to turn towards; blending alone would drag the object to the
    // stored rotation.
    if (!goal)
        return;
    engine::Transform* own = GetTransform();
    own->SetRotation(engine::Lerp(_rotation, own->GetRotation(), 0.5f));
    _rotation = engine::RotateTowards(own->GetRotation(), goal->GetRotation(),
                                      turningRate * engine::Time::GetDeltaTime());
}

}  // namespace holms
