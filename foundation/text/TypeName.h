#pragma once

#include <string>
#include <typeinfo>

namespace holms
{
/// The name a game type goes by in logged texts and resource paths: the C++ name with the game's own
/// namespace (and any anonymous namespace) left out, so `holms::CentralUpdateManager` is
/// "CentralUpdateManager" and nested qualifiers stay ("StatusUpdates::UpdateStatusEvent").
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName()
{
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace holms
