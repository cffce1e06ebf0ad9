#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class IActivated;

/// Mirrors the activation state of the `IActivated` on its own scene object in an animator bool.
class ActivatedObjectAnimation : public engine::Behaviour
{
public:
    /// Finds the activation component, listens to it and writes the current state once.
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolActive", boolActive);
    }

    /// Found when it starts; none when its object has no activation component.
    engine::Ref<IActivated> activatedObject;
    engine::Ref<engine::Animator> animator;
    /// `engine::Animator::StringToHash` of the bool parameter.
    int32_t boolActive = 0;

private:
    void WriteState();
};

}  // namespace holms
