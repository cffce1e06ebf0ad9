#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/MemorySequenceData.h"

namespace holms
{
/// Keeps level and memory assets referenced by a scene, so that they load with it. No behaviour.
class BigOldListOfSceneRefrences : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("holms", holms);
        v("memories", memories);
    }

    std::vector<engine::Ref<HolmData>> holms;
    std::vector<engine::Ref<MemorySequenceData>> memories;
};

}  // namespace holms
