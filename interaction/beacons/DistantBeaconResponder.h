#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// A far-off beacon that answers with an animation when asked (by animation or scene events).
class DistantBeaconResponder : public engine::Behaviour
{
public:
    /// Fires the response trigger.
    void Pulse();

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("triggerBeaconResponse", triggerBeaconResponse);
    }

    engine::Ref<engine::Animator> animator;
    int32_t triggerBeaconResponse = 0;
};

}  // namespace holms
