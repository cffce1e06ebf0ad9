#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class AudioListener;
}

namespace holms
{
/// The listener of a scene: when created, the listener on its own object takes over from the last scene
/// listener (which is disabled). An object without a listener changes nothing while the last one lives.
class SceneAudioListener : public engine::Behaviour
{
public:
    void Awake() override;

    static engine::AudioListener* last() { return _last.Get(); }

private:
    static inline engine::Ref<engine::AudioListener> _last;
};

}  // namespace holms
