#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// Lets each of several particle systems emit only while stage time lies inside its own window (both
/// ends included).
class ParticleTimeToggle : public engine::Behaviour
{
public:
    struct ParticleData
    {
        template <class V>
        void Fields(V& v)
        {
            v("particles", particles);
            v("timeRange", timeRange);
        }

        engine::Ref<engine::ParticleSystem> particles;
        /// Stage time.
        FloatRange timeRange;
    };

    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("particles", particles);
    }

    std::vector<ParticleData> particles;
};

}  // namespace holms
