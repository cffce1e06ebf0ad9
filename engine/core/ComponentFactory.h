#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine
{
/// Makes components of one type by a function (content files name component types; a registry maps
/// each name to one of these). Carries what `AddComponent<T>` would detect for the type: the phases it
/// joins and its default execution order. Build one with `MakeComponentFactory<T>()`.
struct ComponentFactory
{
    std::function<std::unique_ptr<Component>()> create;
    PhaseMask phases = 0;
    int executionOrder = 0;
};

template <class T>
ComponentFactory MakeComponentFactory()
{
    static_assert(std::is_base_of_v<Component, T>, "a component factory makes components");
    return ComponentFactory{[] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                            PhaseMaskOf<T>(), ExecutionOrderOf<T>()};
}

}  // namespace engine
