#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class LanternHolder;

/// Shows on an animator whether a holder carries the lantern and whether it is lit.
class LanternHolderAnimator : public engine::Behaviour
{
public:
    /// Without a holder it reports the error and removes itself.
    void Start() override;
    void OnDestroy() override;

    /// Writes both bools from the holder.
    void UpdateAnimator();

    template <class V>
    void Fields(V& v)
    {
        v("holder", holder);
        v("animator", animator);
        v("boolHasLantern", boolHasLantern);
        v("boolHasLight", boolHasLight);
    }

    engine::Ref<LanternHolder> holder;
    engine::Ref<engine::Animator> animator;
    int32_t boolHasLantern = 0;
    int32_t boolHasLight = 0;

private:
    engine::Ref<LanternHolder> subscribed;
};

}  // namespace holms
