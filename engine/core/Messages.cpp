/*
 * Maps a method name to a list of type-erased receivers and, on a send, offers each component of
 * the target to them until one accepts. The table is static state shared by all callers, and a
 * name must be added before a send can find it. The float overload of Send wraps its number in a
 * MessageArgument and forwards it.
 */
#include "engine/core/Messages.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
struct Receiver
{
    std::type_index type;
    // Returns false when the component is not of the receiver's type, which tells Send to try the
    // next one.
    std::function<bool(Component*, const MessageArgument&)> call;
};

std::map<std::string, std::vector<Receiver>, std::less<>>& Receivers()
{
    static std::map<std::string, std::vector<Receiver>, std::less<>> receivers;
    return receivers;
}
}  // namespace

int Messages::RoundedArgument(float argument)
{
    // An animation event's parameter is content: a value past int's range must not overflow the cast.
    const float rounded = std::nearbyint(argument);
    // The test is negated so that NaN, which fails every comparison, also gives 0. The upper bound
    // is strict because int's maximum becomes 2147483648 as a float, one past the range.
    if (!(rounded >= static_cast<float>(std::numeric_limits<int>::min()) &&
          rounded < static_cast<float>(std::numeric_limits<int>::max())))
        return 0;
    return static_cast<int>(rounded);
}

void Messages::Add(std::string_view name, std::type_index type,
                   std::function<bool(Component*, const MessageArgument&)> call)
{
    std::vector<Receiver>& list = Receivers()[std::string(name)];
    for (Receiver& receiver : list)
    {
        // Replaced in place, so the type keeps its position, which decides who wins in Send.
        if (receiver.type == type)
        {
            receiver.call = std::move(call);
            return;
        }
    }
    list.push_back(Receiver{type, std::move(call)});
}

bool Messages::IsRegistered(std::string_view name)
{
    return Receivers().find(name) != Receivers().end();
}

int Messages::Send(GameObject* target, std::string_view name, float argument)
{
    MessageArgument message;
    message.number = argument;
    return Send(target, name, message);
}

int Messages::Send(GameObject* target, std::string_view name, const MessageArgument& argument)
{
    const auto found = Receivers().find(name);
    if (found == Receivers().end())
    {
        static std::set<std::string, std::less<>> reported;
        if (reported.insert(std::string(name)).second)
            LogError("No component type has a method '" + std::string(name) + "' to send to", target);
        return 0;
    }
    // Checked after the name, so an unregistered name is reported even without a target.
    if (!target)
        return 0;
    int called = 0;
    // A called method may add or remove components: walk a copy.
    const std::vector<Component*> components = target->GetComponents<Component>();
    for (Component* component : components)
    {
        for (const Receiver& receiver : found->second)
        {
            if (receiver.call(component, argument))
            {
                ++called;
                // A component can match both a base and a derived type's receiver; only the first
                // registered is called, and it counts once.
                break;
            }
        }
    }
    return called;
}

}  // namespace engine
