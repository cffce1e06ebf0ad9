#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Holds the animator of its object on one state at a play position set by hand (progress bars,
/// dials): every frame the state is played at `normalisedPlayTime` with the animator itself stopped.
class ManualAnimation : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("layer", layer);
        v("state", state);
        v("normalisedPlayTime", normalisedPlayTime);
    }

    engine::Ref<engine::Animator> _animator;
    int32_t layer = 0;
    /// The state's name hash.
    int32_t state = 0;
    /// 0 to 1.
    float normalisedPlayTime = 0.0f;

private:
    bool HasState(const engine::Animator& animator) const;
};

}  // namespace holms
