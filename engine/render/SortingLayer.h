#pragma once

#include <string>
#include <string_view>

namespace engine
{
/// The project's sorting layers of sprite renderers, by identifier. "Default" (identifier 0) always
/// exists; content adds the others by name.
class SortingLayer
{
public:
    /// The layer's identifier; a new name gets the next free one.
    static int Add(std::string_view name);
    /// The name of the layer, or empty for an identifier no layer has.
    static std::string IDToName(int id);
    /// The identifier of the named layer, or 0 (the default layer) for an unknown name.
    static int NameToID(std::string_view name);
};

}  // namespace engine
