#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// Keeps the UI usable: a scene that lost its event system, or whose input module went inactive,
/// falls back on the checker's own event system and module.
class EventSystemChecker : public SingletonBehaviour<EventSystemChecker>
{
public:
    /// The singleton set-up; gives its object a UI input module when it has none, active.
    void Awake() override;

    /// Makes the checker's event system current when there is none, then activates the checker's input
    /// module when the current event system has no active one. Nothing without a checker.
    static void CheckEventSystem();

    template <class V>
    void Fields(V& v)
    {
        v("eventSystem", eventSystem);
    }

    engine::Ref<engine::EventSystem> eventSystem;
};

}  // namespace holms
