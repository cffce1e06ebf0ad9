/*
 * Creates and destroys the description here, where `Json` is complete.
 */
#include "engine/content/Blueprint.h"

#include "engine/json/Json.h"

namespace engine
{
Blueprint::Blueprint() : root(std::make_unique<Json>()) {}

Blueprint::~Blueprint() = default;

}  // namespace engine
