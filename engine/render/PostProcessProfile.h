#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/effects/DepthOfFieldSettings.h"

namespace engine
{
/// A settings set of the effect stack (content); the stand-in knows it by name and keeps the
/// depth-of-field settings written into it.
class PostProcessProfile : public Object
{
public:
    PostProcessProfile() = default;
    explicit PostProcessProfile(std::string profileName) : Object(std::move(profileName)) {}

    DepthOfFieldSettings depthOfField;
};

}  // namespace engine
