#pragma once

#include <cstdint>
#include <string>

#include "engine/content/EnumNames.h"

namespace engine
{
class Transform;
}

namespace holms
{
enum class SFXEventType : int32_t
{
    Play = 0,
    Pause = 1,
    Stop = 2,
    FadeOut = 3,
};
ENUM_NAMES(SFXEventType, Play, Pause, Stop, FadeOut)

/// A sound group and what to do with it, set in the scene. Nothing happens while there is no audio
/// manager, and nothing plays while sound effects are muted.
struct SFXGroupTrigger
{
    /// On the group as a whole: plays it in 2D, or pauses, stops or fades out all its voices.
    void Fire() const;
    /// On the group's voices at `transform`: plays it in 3D following the transform, or pauses, stops
    /// or fades out only the voices played for it.
    void FireWithTransform(engine::Transform* transform) const;

    template <class V>
    void Fields(V& v)
    {
        v("groupname", groupname);
        v("action", action);
        v("playVolume", playVolume);
        v("timeToUseForFade", timeToUseForFade);
    }

    std::string groupname;
    SFXEventType action = SFXEventType::Play;
    float playVolume = 1.0f;
    /// Seconds.
    float timeToUseForFade = 0.0f;
};

}  // namespace holms
