#pragma once

#include <string_view>

namespace engine::internal
{
/// The JSON text of `InputMappingData::Default()`.
std::string_view DefaultMappingJson();

}  // namespace engine::internal
