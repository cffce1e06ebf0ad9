/*
 * Keeps the layer names in one list, where a name's position is its identifier. Names are only
 * appended, so an identifier stays good for the whole process.
 */
#include "engine/render/SortingLayer.h"

#include <vector>

namespace engine
{
namespace
{
std::vector<std::string>& Names()
{
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

int SortingLayer::Add(std::string_view name)
{
    auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
    {
        // A known name gives back its existing identifier, so adding it twice is harmless.
        if (names[i] == name)
            return static_cast<int>(i);
    }
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

std::string SortingLayer::IDToName(int id)
{
    const auto& names = Names();
    return id >= 0 && id < static_cast<int>(names.size()) ? names[static_cast<size_t>(id)] : std::string();
}

int SortingLayer::NameToID(std::string_view name)
{
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i] == name)
            return static_cast<int>(i);
    }
    // The same answer as for "Default" itself, so callers cannot tell the two apart.
    return 0;
}

}  // namespace engine
