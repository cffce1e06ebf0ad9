#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Sets its animator's "Resolve" trigger when the snapshot is resolved.
class TriggerAnimationOnSnapshotResolve : public engine::Behaviour
{
public:
    /// Takes the animator of its own object when none is set, and starts listening.
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
    }

    engine::Ref<engine::Animator> animator;
    int32_t resolveTrigger = engine::Animator::StringToHash("Resolve");

private:
    void OnResolve();

    bool subscribed = false;
};

}  // namespace holms
