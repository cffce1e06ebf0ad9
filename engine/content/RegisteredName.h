#pragma once

// The registered name of a type, for headers that need only that of the type registry (TypeRegistry.h
// brings every stored-field kind, and the JSON library with them).

#include <string>
#include <typeindex>

namespace engine
{
/// The name `type` is registered under, or empty text (same as `TypeRegistry::NameOf`).
std::string RegisteredNameOf(std::type_index type);

}  // namespace engine
