#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// A screen that swaps two lists of objects when a light is collected. `LightCollected` is called from
/// an animation event or an editor-wired event.
class ConsoleTV : public engine::Behaviour
{
public:
    /// Shows the before state: the first list off, the second on.
    void Awake() override;
    /// The first list on, the second off.
    void LightCollected();

    template <class V>
    void Fields(V& v)
    {
        v("enableOnLightCollected", enableOnLightCollected);
        v("disableOnLightCollected", disableOnLightCollected);
    }

    std::vector<engine::Ref<engine::GameObject>> enableOnLightCollected;
    std::vector<engine::Ref<engine::GameObject>> disableOnLightCollected;

private:
    void Switch(bool collected);
};

}  // namespace holms
