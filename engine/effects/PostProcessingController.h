#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/effects/DepthOfFieldSettings.h"
#include "engine/render/PostProcessProfile.h"

namespace engine
{
/// The effect stack's per-camera controller: the values it overrides in play on top of its profile.
/// The stand-in keeps them for tests to read.
class PostProcessingController : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("profile", profile);
    }

    /// The settings edited outside play; may be none.
    Ref<PostProcessProfile> profile;
    DepthOfFieldSettings depthOfField;
};

}  // namespace engine
