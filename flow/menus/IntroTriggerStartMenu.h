#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class IntroStartMenu;

/// The intro animation's hook to the start menu: its menu frame calls `TriggerStartMenu`.
class IntroTriggerStartMenu : public engine::Behaviour
{
public:
    /// Takes the start menu among its children when none is set.
    void Start() override;

    /// Shows the start menu; an error without one.
    void TriggerStartMenu();

    template <class V>
    void Fields(V& v)
    {
        v("startMenu", startMenu);
    }

    engine::Ref<IntroStartMenu> startMenu;
};

}  // namespace holms
