#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"

namespace engine
{
/// Makes components of one type by a function (content files name component types; a registry maps
/// each name to one of these). Carries what `AddComponent<T>` would detect for the type: the phases it
/// joins and its default execution order. Build one with `MakeComponentFactory<T>()`.
struct ComponentFactory
{
    /// A plain function rather than a std::function: every registered type makes one, and the type
    /// erasure of a std::function cost a measurable share of compiling the type registrations.
    std::unique_ptr<Component> (*create)() = nullptr;
    PhaseMask phases = 0;
    int executionOrder = 0;
};

/// Makes one component of type T.
template <class T>
std::unique_ptr<Component> CreateComponent()
{
    return std::unique_ptr<Component>(new T());
}

template <class T>
ComponentFactory MakeComponentFactory()
{
    static_assert(std::is_base_of_v<Component, T>, "a component factory makes components");
    return ComponentFactory{&CreateComponent<T>, PhaseMaskOf<T>(), ExecutionOrderOf<T>()};
}

}  // namespace engine
