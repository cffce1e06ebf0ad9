#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine
{
/// `dynamic_cast<T*>(component)` for the interfaces a pass asks of many components every frame (the
/// camera callbacks of the objects drawn, the collision and trigger handlers of the objects touching).
/// A cast walks the component's class hierarchy, comparing type names, and a failed one walks all of it;
/// but whether a component is a T, and where in it the T lies, depends only on its class. So the cast
/// is made once per class and its answer kept, as the distance from the component to its T (fixed for a
/// given class), in a small table indexed by the class.
template <class T>
T* CastComponent(Component* component)
{
    if (!component)
        return nullptr;
    struct Answer
    {
        const std::type_info* type = nullptr;
        bool isOne = false;
        std::ptrdiff_t offset = 0;
    };
    // Classes are few; two that share an entry only take turns in it.
    static std::array<Answer, 256> answers{};
    const std::type_info* type = &typeid(*component);
    Answer& answer = answers[(reinterpret_cast<std::uintptr_t>(type) >> 4) % answers.size()];
    if (answer.type != type)
    {
        T* cast = dynamic_cast<T*>(component);
        answer.type = type;
        answer.isOne = cast != nullptr;
        answer.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0;
        return cast;
    }
    return answer.isOne ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset) : nullptr;
}

}  // namespace engine
