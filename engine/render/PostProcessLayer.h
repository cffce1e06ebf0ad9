#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/PostProcessProfile.h"

namespace engine
{
/// The effect stack's camera component: runs the effects of its profile over the camera's image. The
/// stand-in keeps the profile it was given.
class PostProcessLayer : public Behaviour
{
public:
    Ref<PostProcessProfile> profile;
};

}  // namespace engine
