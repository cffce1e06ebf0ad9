#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace holms
{
/// Hides a scene object until the clock of a start-time configurable component reaches its start time,
/// in both directions of time; shows it again when switched off.
class DisableBeforeStartTime : public engine::Behaviour
{
public:
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v)
    {
        v("setStartTime", setStartTime);
        v("sceneObjectToDisable", sceneObjectToDisable);
    }

    /// Must implement `IConfigurableStartTime`.
    engine::Ref<engine::Component> setStartTime;
    engine::Ref<engine::GameObject> sceneObjectToDisable;

private:
    /// Each misconfiguration is reported once, not every frame.
    bool reportedWrongType = false;
    bool reportedSelf = false;
};

}  // namespace holms
