#pragma once

// Calling a method of a scene object's components by its name, as an animation event or a state
// machine's "send message" does. The game registers each method content may name, with the component
// type it belongs to:
//
//     engine::Messages::Register<EndLevelFromAnimation>("TriggerEndLevelFromAnimation",
//                                                        &EndLevelFromAnimation::TriggerEndLevelFromAnimation);
//
// Registering the same name for another type adds a receiver; registering a type under a name twice
// replaces the first. A method may take one float, as an animation event's float parameter, one text,
// as its string parameter, or one object, as a scene event's object argument: it gets that part of the
// argument of `Send` (an object of another type arrives as none), which a method without one ignores. A
// method that takes an int (a foot's index, say) gets the float rounded to the nearest whole number, halves
// to even.

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace engine
{
class Component;
class GameObject;

/// What a message carries to the method it calls.
struct MessageArgument
{
    float number = 0.0f;
    Object* object = nullptr;
    /// Valid for the call only.
    std::string_view text;
};

class Messages
{
public:
    template <class T>
    static void Register(std::string_view name, void (T::*method)())
    {
        Add(name, typeid(T),
            [method](Component* component, const MessageArgument&)
            {
                if (T* typed = dynamic_cast<T*>(component))
                {
                    (typed->*method)();
                    return true;
                }
                return false;
            });
    }

    template <class T>
    static void Register(std::string_view name, void (T::*method)(float))
    {
        Add(name, typeid(T),
            [method](Component* component, const MessageArgument& argument)
            {
                if (T* typed = dynamic_cast<T*>(component))
                {
                    (typed->*method)(argument.number);
                    return true;
                }
                return false;
            });
    }

    template <class T>
    static void Register(std::string_view name, void (T::*method)(int))
    {
        Add(name, typeid(T),
            [method](Component* component, const MessageArgument& argument)
            {
                if (T* typed = dynamic_cast<T*>(component))
                {
                    (typed->*method)(RoundedArgument(argument.number));
                    return true;
                }
                return false;
            });
    }

    template <class T>
    static void Register(std::string_view name, void (T::*method)(std::string_view) const)
    {
        Add(name, typeid(T),
            [method](Component* component, const MessageArgument& argument)
            {
                if (T* typed = dynamic_cast<T*>(component))
                {
                    (typed->*method)(argument.text);
                    return true;
                }
                return false;
            });
    }

    template <class T, class U>
    requires std::is_base_of_v<Object, U>
    static void Register(std::string_view name, void (T::*method)(U*))
    {
        Add(name, typeid(T),
            [method](Component* component, const MessageArgument& argument)
            {
                if (T* typed = dynamic_cast<T*>(component))
                {
                    (typed->*method)(dynamic_cast<U*>(argument.object));
                    return true;
                }
                return false;
            });
    }

    /// Calls the named method on every component of the object that has it, in component order; the
    /// number of components called. A name nothing registered is logged once as an error.
    static int Send(GameObject* target, std::string_view name, float argument = 0.0f);
    static int Send(GameObject* target, std::string_view name, const MessageArgument& argument);
    static bool IsRegistered(std::string_view name);

private:
    /// The nearest whole number, halves to even; 0 for a value that is no number or lies outside int.
    static int RoundedArgument(float argument);
    static void Add(std::string_view name, std::type_index type,
                    std::function<bool(Component*, const MessageArgument&)> call);
};

}  // namespace engine
