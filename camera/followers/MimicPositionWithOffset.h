#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// Stands at a point given in the target's own space, from its start and then every frame.
class MimicPositionWithOffset : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("offset", offset);
    }

    engine::Ref<engine::Transform> target;
    /// Local to the target: scaled and turned with it.
    engine::Vector3 offset{0.0f};

private:
    void Mimic();
};

}  // namespace holms
