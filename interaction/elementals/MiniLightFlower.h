#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"

namespace holms
{
/// A decorative flower that opens near light; each one takes a random size and yaw when created.
class MiniLightFlower : public engine::Behaviour
{
public:
    void Awake() override;

    bool open() const;
    void open(bool value);

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("scaleVariation", scaleVariation);
        v("boolNearLight", boolNearLight);
    }

    engine::Ref<engine::Animator> animator;
    FloatRange scaleVariation{1.0f, 1.0f};
    int32_t boolNearLight = 0;
};

}  // namespace holms
