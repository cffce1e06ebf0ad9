#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// The old form of a transform follower, kept so that levels holding it still load: at start it hands
/// its settings to a `MimicTransform` on its object and removes itself.
class DeprecatedTransformMimic : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("parentTransform", parentTransform);
        v("mimicInEditMode", mimicInEditMode);
        v("mimicPosition", mimicPosition);
        v("mimicRotation", mimicRotation);
    }

    engine::Ref<engine::Transform> parentTransform;
    bool mimicInEditMode = false;
    bool mimicPosition = true;
    bool mimicRotation = true;
};

}  // namespace holms
