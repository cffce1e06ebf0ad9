#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine
{
/// A settings set of the effect stack (content); the stand-in knows it by name only.
class PostProcessProfile : public Object
{
public:
    PostProcessProfile() = default;
    explicit PostProcessProfile(std::string profileName) : Object(std::move(profileName)) {}
};

}  // namespace engine
