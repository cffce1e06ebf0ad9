#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "flow/levels/DemoBuildData.h"

namespace holms
{
/// Arranges scene objects for the build variant: this build is never a demo, so at start the objects
/// meant to be hidden in a demo are shown and the demo-only objects are hidden.
class DisableInDemoMode : public engine::Behaviour
{
public:
    static constexpr bool IsDemoBuild = DemoBuildData::IsDemoBuild;

    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("disableInDemoMode", disableInDemoMode);
        v("enableInDemoMode", enableInDemoMode);
    }

    std::vector<engine::Ref<engine::GameObject>> disableInDemoMode;
    std::vector<engine::Ref<engine::GameObject>> enableInDemoMode;
};

}  // namespace holms
